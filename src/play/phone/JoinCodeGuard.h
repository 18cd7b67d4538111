#pragma once

#include <QHash>
#include <QString>
#include <functional>

// The join code and the guard against guessing it. An address that gives ten wrong
// codes (or unknown tokens) is shut out for a minute; and since a device can take
// many addresses on one network, wrong codes from all addresses together are
// counted too: after too many in a minute the code changes, so that whatever the
// guessers have ruled out is worth nothing.
class JoinCodeGuard {
  public:
    using Clock = std::function<qint64()>;
    using Random = std::function<quint32()>;

    static constexpr int kWrongCodesBeforeLockOut = 10;
    static constexpr qint64 kLockOutMs = 60'000;
    static constexpr int kWrongCodesOverall = 30;
    static constexpr qint64 kOverallWindowMs = 60'000;
    // Addresses remembered with wrong codes; beyond this the stale ones are dropped.
    static constexpr int kAddressesRemembered = 1024;

    JoinCodeGuard(Clock now, Random random);

    // A fresh four-digit code.
    void newCode();
    const QString &code() const { return m_code; }

    bool lockedOut(const QString &address);
    // A wrong code, or with `guessedCode` false an unknown token. True when this
    // guess changed the code.
    bool noteWrong(const QString &address, bool guessedCode);
    void noteRight(const QString &address) { m_attempts.remove(address); }

  private:
    struct Attempts {
        int wrong = 0;
        qint64 last = 0;
        qint64 lockedUntil = 0;
    };
    void forgetStaleAddresses(qint64 now);

    Clock m_now;
    Random m_random;
    QString m_code;
    QHash<QString, Attempts> m_attempts;
    qint64 m_windowStart = 0;
    int m_wrongInWindow = 0;
};
