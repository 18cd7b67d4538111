#pragma once

#include "shell/CueSink.h"

#include <QHash>
#include <QObject>
#include <functional>

class QSoundEffect;

// Plays the sound cues from the program folder: asynchronous, one at a time (a
// newer cue stops the older), and the platform's alert sound when a cue's file is
// missing or cannot be played. Each cue is loaded once and kept ready.
class CuePlayer : public QObject, public CueSink {
    Q_OBJECT
public:
    explicit CuePlayer(QObject *parent = nullptr);

    void PlayCue(const QString &cue) override;

    // Seam for tests: what plays the alert sound.
    void setAlertForTesting(std::function<void()> alert) { m_alert = std::move(alert); }
    // The file of the cue started last (empty after an alert).
    QString lastStartedFile() const { return m_lastFile; }

private:
    QSoundEffect *effectFor(const QString &path);

    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
    std::function<void()> m_alert;
    QString m_lastFile;
};
