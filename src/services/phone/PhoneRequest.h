#pragma once

#include <QJsonObject>
#include <QString>

struct PhoneRequestKind;

// One message from a phone, read and checked against its request in the table:
// every field it needs is there and within its limits.
class PhoneRequest {
  public:
    PhoneRequest(const PhoneRequestKind &kind, QJsonObject message) : m_kind(&kind), m_message(std::move(message)) {}

    const PhoneRequestKind &kind() const { return *m_kind; }
    // A text field of the request.
    QString text(QLatin1StringView field) const;
    // A whole-number field of the request; an optional one that was absent reads
    // as the table says.
    int number(QLatin1StringView field) const;

  private:
    const PhoneRequestKind *m_kind;
    QJsonObject m_message;
};
