/*
 * Decides whether the join panel is wanted from two sources: phone mode switching on or off, and
 * the game reaching Ready or Ing, which closes it.
 */
#include "game/phone/JoinPanelRequest.h"

#include "play/GamePlay.h"
#include "services/phone/PhoneMode.h"

JoinPanelRequest::JoinPanelRequest(GamePlay &play, PhoneMode &phones, QObject *parent)
    : QObject(parent), m_phones(phones), m_phonesOn(phones.on()), m_wanted(phones.on())
{
    connect(&phones, &PhoneMode::changed, this, &JoinPanelRequest::followPhones);
    connect(&play, &GamePlay::stateChanged, this, &JoinPanelRequest::followPlay);
}

void JoinPanelRequest::followPhones()
{
    const bool on = m_phones.on();
    // Only a real switch of phone mode counts; other changes the mode signals leave the request
    // alone.
    if (on == m_phonesOn)
        return;
    m_phonesOn = on;
    // Just turned on, the class needs the code; turned off, nothing is there to show.
    setWanted(on);
}

void JoinPanelRequest::followPlay(GameState state)
{
    if (state == GameState::Ready || state == GameState::Ing)
        setWanted(false);
}

void JoinPanelRequest::setWanted(bool wanted)
{
    if (wanted == m_wanted)
        return;
    m_wanted = wanted;
    emit wantedChanged(wanted);
}
