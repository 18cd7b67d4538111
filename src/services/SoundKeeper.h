#pragma once

#include <QObject>
#include <QString>

class CuePlayer;

// Keeps whether the cues sound between runs, in the settings file beside the
// question files: read when made, written whenever sound is switched on or off.
// A write that fails leaves the former file whole and the sound as chosen.
class SoundKeeper : public QObject {
    Q_OBJECT
  public:
    SoundKeeper(CuePlayer &cues, QString path, QObject *parent = nullptr);

  private:
    void save(bool on);

    QString m_path;
};
