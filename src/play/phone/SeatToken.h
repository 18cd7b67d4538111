#pragma once

#include <QByteArray>
#include <QHash>
#include <functional>

// A fresh token for a seat: 128 random bits in hex, none of those `taken`. Should the
// random source repeat itself, `counted` (counted up each time) makes it unique.
QByteArray drawSeatToken(const std::function<quint32()> &random, const QHash<QByteArray, int> &taken, int &counted);
