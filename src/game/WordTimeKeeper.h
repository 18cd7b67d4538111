#pragma once

#include <QObject>
#include <QString>

class GamePlay;

// Keeps how long each word stays, when every player answers every word on their own,
// between runs in the settings file beside the question files: read when a game
// screen's play is made, written whenever the teacher chooses another time. A file
// without it, or with a time that is not offered, gives the usual 8 seconds; the
// other settings in the file stay as they are, and a write that fails leaves the
// former file whole and the time as chosen.
class WordTimeKeeper : public QObject {
    Q_OBJECT
  public:
    static constexpr auto kSetting = "WordSeconds";

    WordTimeKeeper(GamePlay &play, QString path, QObject *parent = nullptr);

  private:
    void save(int seconds);

    QString m_path;
};
