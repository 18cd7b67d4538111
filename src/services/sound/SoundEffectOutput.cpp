/*
 * Plays cue files through QSoundEffect, one effect per file, made on first use and kept for the
 * output's life. start() plays the cached effect and marks it as playing. A file that fails to
 * load afterwards clears that mark and calls the failure callback.
 */
#include "services/sound/SoundEffectOutput.h"

#include <QSoundEffect>
#include <QUrl>

SoundEffectOutput::SoundEffectOutput(QObject *parent) : QObject(parent) {}

void SoundEffectOutput::preload(const QString &file)
{
    effectFor(file);
}

bool SoundEffectOutput::start(const QString &file)
{
    QSoundEffect *effect = effectFor(file);
    // Only a file already known bad is refused here. One still loading is played, and its later
    // failure reaches the statusChanged handler.
    if (effect->status() == QSoundEffect::Error)
        return false;
    m_playing = effect;
    effect->play();
    return true;
}

void SoundEffectOutput::stop()
{
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
}

QSoundEffect *SoundEffectOutput::effectFor(const QString &file)
{
    if (QSoundEffect *effect = m_effects.value(file))
        return effect;
    auto *effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        // A cue started while its file was still loading, and the file is no good.
        if (effect->status() == QSoundEffect::Error && effect == m_playing) {
            m_playing = nullptr;
            // Called only when a callback has been set.
            if (m_failed)
                m_failed();
        }
    });
    effect->setSource(QUrl::fromLocalFile(file));
    m_effects.insert(file, effect);
    return effect;
}
