#pragma once

#include "services/CueOutput.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

// Plays cue files with Qt Multimedia: one QSoundEffect per file, loaded once and
// kept ready.
class SoundEffectOutput : public QObject, public CueOutput {
    Q_OBJECT
  public:
    explicit SoundEffectOutput(QObject *parent = nullptr);

    void preload(const QString &file) override;
    bool start(const QString &file) override;
    void stop() override;
    void setFailureHandler(std::function<void()> handler) override { m_failed = std::move(handler); }

  private:
    QSoundEffect *effectFor(const QString &file);

    QHash<QString, QSoundEffect *> m_effects;
    QPointer<QSoundEffect> m_playing;
    std::function<void()> m_failed;
};
