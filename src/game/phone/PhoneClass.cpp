#include "game/phone/PhoneClass.h"

#include "game/GameScreen.h"
#include "game/phone/PhoneScreens.h"
#include "play/GameSession.h"
#include "services/phone/NetworkAddresses.h"
#include "services/phone/PhoneMode.h"

PhoneClass::PhoneClass(const QString &settingsPath)
    // Off until the operator turns them on from the class menu.
    : m_mode(std::make_unique<PhoneMode>(settingsPath, phoneNetworkAddresses))
{
}

PhoneClass::~PhoneClass() = default;

void PhoneClass::take(GameScreen &screen)
{
    m_mode->attach(screen.session());
    attachPhones(screen, *m_mode);
}

void PhoneClass::release(GameScreen &screen)
{
    if (m_mode->session() == &screen.session())
        m_mode->detach();
}
