#include "services/SoundKeeper.h"

#include "data/SettingsFile.h"
#include "services/CuePlayer.h"

namespace {
const QString kSound = QStringLiteral("Sound");
const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");
} // namespace

SoundKeeper::SoundKeeper(CuePlayer &cues, QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
{
    // Only an explicit "Off" silences: a missing or strange file leaves the sound on.
    if (loadSettings(m_path).value(kSound) == kOff)
        cues.setSoundOn(false);
    connect(&cues, &CuePlayer::soundOnChanged, this, &SoundKeeper::save);
}

void SoundKeeper::save(bool on)
{
    // Other settings in the file stay as they are.
    Settings settings = loadSettings(m_path);
    settings.insert(kSound, on ? kOn : kOff);
    saveSettings(m_path, settings);
}
