/*
 * Plays a cue by resolving its name through ProgramFolder::file, stopping the effect played
 * before, and playing a cached QSoundEffect. A missing or failed file calls m_alert instead.
 */
#include "shell/CuePlayer.h"

#include "shell/ProgramFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

CuePlayer::CuePlayer(QObject *parent) : QObject(parent), m_alert([] { QApplication::beep(); }) {}

void CuePlayer::PlayCue(const QString &cue)
{
    if (m_playing) {
        m_playing->stop();
        m_playing = nullptr;
    }
    const QString path = ProgramFolder::file(cue);
    QSoundEffect *effect = QFileInfo(path).isFile() ? effectFor(path) : nullptr;
    // A path that is not a regular file, or an effect already in error, clears the last file and
    // sounds the alert.
    if (!effect || effect->status() == QSoundEffect::Error) {
        m_lastFile.clear();
        m_alert();
        return;
    }
    m_lastFile = path;
    m_playing = effect;
    effect->play();
}

QSoundEffect *CuePlayer::effectFor(const QString &path)
{
    if (QSoundEffect *effect = m_effects.value(path))
        return effect;
    // Parented to the player, which deletes it; each path gets one effect, kept for reuse.
    auto *effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    m_effects.insert(path, effect);
    return effect;
}
