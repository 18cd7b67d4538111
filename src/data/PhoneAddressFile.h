#pragma once

#include "data/AtomicFile.h"

#include <QString>
#include <QStringView>

// "Phone.KVD", beside the question files and written like them: the network address
// phones reach the laptop on, when it has several, as one line "Address;" with CR LF.
inline constexpr auto kPhoneAddressFileName = "Phone.KVD";

// The address of the first line, without checking it names a network of this
// computer; empty when there is none.
QString parsePhoneAddress(QStringView fileText);
QString phoneAddressText(const QString &address);

// A missing or unreadable file keeps no address.
QString loadPhoneAddress(const QString &path);
WriteResult savePhoneAddress(const QString &path, const QString &address);
