/*
 * Loads the word time from the settings file into GamePlay once. On every wordSecondsChanged it
 * reads the file again, replaces only kSetting and saves, so the other keys read at that moment
 * stay as they are.
 */
#include "game/WordTimeKeeper.h"

#include "data/SettingsFile.h"
#include "play/GamePlay.h"
#include "play/WordTime.h"

WordTimeKeeper::WordTimeKeeper(GamePlay &play, QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
{
    play.setWordSeconds(wordTime::fromText(loadSettings(m_path).value(QString::fromLatin1(kSetting))));
    connect(&play, &GamePlay::wordSecondsChanged, this, &WordTimeKeeper::save);
}

void WordTimeKeeper::save(int seconds)
{
    Settings settings = loadSettings(m_path);
    settings.insert(QString::fromLatin1(kSetting), QString::number(seconds));
    saveSettings(m_path, settings);
}
