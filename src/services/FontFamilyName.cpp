#include "services/FontFamilyName.h"

#include <QtEndian>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {
// Names that say which family a face belongs to: family, full name, PostScript
// name, typographic family and subfamily, WWS family and subfamily.
constexpr quint16 kFamilyNames[] = {1, 4, 6, 16, 17, 21, 22};

struct NameRecord {
    quint16 platform = 0;
    quint16 encoding = 0;
    quint16 language = 0;
    quint16 nameId = 0;
    QByteArray text;

    auto key() const { return std::tie(platform, encoding, language, nameId); }
};

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

void put16(QByteArray &bytes, quint16 value)
{
    char be[2];
    qToBigEndian(value, be);
    bytes.append(be, 2);
}

void set32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

void padToFour(QByteArray &bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

quint32 checksum(QByteArray table)
{
    padToFour(table);
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4)
        sum += u32(table, at);
    return sum;
}

QByteArray utf16be(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text)
        put16(bytes, c.unicode());
    return bytes;
}

// The records of a naming table, without the ones that name the family; false
// when the table is cut short.
bool keptRecords(const QByteArray &table, std::vector<NameRecord> &records)
{
    if (table.size() < 6)
        return false;
    const quint16 count = u16(table, 2);
    const qsizetype storage = u16(table, 4);
    if (6 + 12 * qsizetype(count) > table.size())
        return false;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * qsizetype(i);
        NameRecord record{u16(table, at), u16(table, at + 2), u16(table, at + 4), u16(table, at + 6), {}};
        const qsizetype length = u16(table, at + 8);
        const qsizetype offset = storage + u16(table, at + 10);
        if (offset + length > table.size())
            return false;
        // Language-tag records belong to the newer table layout, which is not written.
        if (record.language >= 0x8000 || std::ranges::count(kFamilyNames, record.nameId) > 0)
            continue;
        record.text = table.mid(offset, length);
        records.push_back(std::move(record));
    }
    return true;
}

QByteArray namingTable(std::vector<NameRecord> records)
{
    std::ranges::sort(records, {}, &NameRecord::key);
    QByteArray table;
    put16(table, 0);
    put16(table, quint16(records.size()));
    put16(table, quint16(6 + 12 * records.size()));
    QByteArray strings;
    for (const NameRecord &record : records) {
        put16(table, record.platform);
        put16(table, record.encoding);
        put16(table, record.language);
        put16(table, record.nameId);
        put16(table, quint16(record.text.size()));
        put16(table, quint16(strings.size()));
        strings += record.text;
    }
    return table + strings;
}
} // namespace

bool renameFontFamilyInPlace(QByteArray &font, const QString &family)
{
    if (font.size() < 12 || family.isEmpty())
        return false;
    const quint32 version = u32(font, 0);
    if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565) // 1.0, 'OTTO', 'true'
        return false;
    const qsizetype tables = u16(font, 4);
    if (12 + 16 * tables > font.size())
        return false;
    qsizetype entry = -1;
    for (qsizetype i = 0; i < tables; ++i) {
        if (font.mid(12 + 16 * i, 4) == "name")
            entry = 12 + 16 * i;
    }
    if (entry < 0)
        return false;
    const qsizetype offset = u32(font, entry + 8);
    const qsizetype length = u32(font, entry + 12);
    if (offset + length > font.size())
        return false;

    std::vector<NameRecord> records;
    if (!keptRecords(font.mid(offset, length), records))
        return false;
    // The PostScript name must be printable ASCII without spaces.
    QString postScript;
    for (QChar c : family)
        postScript += (c.unicode() > 32 && c.unicode() < 127) ? c : QChar(u'-');
    const std::pair<quint16, QString> ours[] = {{1, family}, {4, family}, {6, postScript}};
    for (const auto &[nameId, text] : ours)
        records.push_back({3, 1, 0x0409, nameId, utf16be(text)});
    const QByteArray table = namingTable(std::move(records));
    if (table.size() > 0xFFFF)
        return false;

    // The new table goes after everything else; the old one is left unused. Nothing
    // above has changed the font, so a font refused there is as it was.
    font.reserve(font.size() + 3 + table.size() + 3);
    padToFour(font);
    set32(font, entry + 4, checksum(table));
    set32(font, entry + 8, quint32(font.size()));
    set32(font, entry + 12, quint32(table.size()));
    font += table;
    padToFour(font);
    return true;
}

QByteArray renameFontFamily(const QByteArray &font, const QString &family)
{
    // One copy, with room for the largest naming table, so the megabytes of a font
    // are not moved again as the table is added.
    QByteArray renamed;
    renamed.reserve(font.size() + 3 + 0xFFFF + 3);
    renamed.append(font.constData(), font.size());
    return renameFontFamilyInPlace(renamed, family) ? renamed : QByteArray();
}
