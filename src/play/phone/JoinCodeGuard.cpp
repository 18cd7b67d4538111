#include "play/phone/JoinCodeGuard.h"

#include <utility>

JoinCodeGuard::JoinCodeGuard(Clock now, Random random) : m_now(std::move(now)), m_random(std::move(random))
{
    newCode();
}

void JoinCodeGuard::newCode()
{
    m_code = QString::number(m_random() % 10000).rightJustified(4, u'0');
}

bool JoinCodeGuard::lockedOut(const QString &address)
{
    const auto it = m_attempts.find(address);
    if (it == m_attempts.end() || it->lockedUntil == 0)
        return false;
    if (m_now() < it->lockedUntil)
        return true;
    m_attempts.erase(it); // the lock-out has run its time: a fresh count
    return false;
}

bool JoinCodeGuard::noteWrong(const QString &address, bool guessedCode)
{
    const qint64 now = m_now();
    if (!m_attempts.contains(address) && m_attempts.size() >= kAddressesRemembered)
        forgetStaleAddresses(now);
    // With every place taken by an address locked out, a new one is not remembered
    // alone; the overall count below still holds it.
    if (m_attempts.contains(address) || m_attempts.size() < kAddressesRemembered) {
        Attempts &attempts = m_attempts[address];
        attempts.last = now;
        if (++attempts.wrong >= kWrongCodesBeforeLockOut)
            attempts.lockedUntil = now + kLockOutMs;
    }
    // Tokens are too long to guess: only codes count toward the overall limit.
    if (!guessedCode)
        return false;
    if (now - m_windowStart >= kOverallWindowMs) {
        m_windowStart = now;
        m_wrongInWindow = 0;
    }
    if (++m_wrongInWindow < kWrongCodesOverall)
        return false;
    m_wrongInWindow = 0;
    m_windowStart = now;
    const QString before = m_code;
    // A new code, never the one just given up.
    for (int tries = 0; tries < 8 && m_code == before; ++tries)
        newCode();
    if (m_code == before)
        m_code = QString::number((before.toInt() + 1) % 10000).rightJustified(4, u'0');
    return true;
}

void JoinCodeGuard::forgetStaleAddresses(qint64 now)
{
    // An address quiet for as long as a lock-out lasts starts afresh anyway.
    for (auto it = m_attempts.begin(); it != m_attempts.end();) {
        const bool locked = it->lockedUntil != 0 && now < it->lockedUntil;
        it = !locked && now - it->last >= kLockOutMs ? m_attempts.erase(it) : std::next(it);
    }
    // Still full: many addresses guessing at once. Those not locked out are forgotten;
    // the overall limit keeps counting their guesses.
    if (m_attempts.size() >= kAddressesRemembered) {
        for (auto it = m_attempts.begin(); it != m_attempts.end();)
            it = it->lockedUntil == 0 ? m_attempts.erase(it) : std::next(it);
    }
}
