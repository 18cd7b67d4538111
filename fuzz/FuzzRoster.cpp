// The class roster's readers: the same bytes as a CSV file and, decoded, as text
// pasted from a spreadsheet. Every name is clean, short, kept once and within the
// bounds; pasted names agree with a plain reference split; and the names read,
// written back as Excel would (a CSV in UTF-8 with its mark or in code page 949,
// or one a line), read again as the same names.
#include "FuzzCheck.h"
#include "data/CodePage.h"
#include "data/PlainName.h"
#include "data/record/RosterText.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

void checkNames(const rostertext::RosterNames &read)
{
    FUZZ_CHECK(read.names.size() <= rostertext::kMaxNames);
    FUZZ_CHECK(!read.cut || read.names.size() == rostertext::kMaxNames);
    FUZZ_CHECK(!read.tooLarge || read.names.isEmpty());
    QSet<QString> seen;
    for (const QString &name : read.names) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(rostertext::cleanName(name) == name);
        FUZZ_CHECK(plainname::length(name) <= rostertext::kMaxNameLength);
        FUZZ_CHECK(!name.contains(u'\n') && !name.contains(u'\r') && !name.contains(u'\t'));
        FUZZ_CHECK(!seen.contains(name));
        seen.insert(name);
    }
}

// One line for each cell, as simply as it can be said.
QStringList referencePaste(const QString &text)
{
    QStringList names;
    QSet<QString> seen;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    bool first = true;
    for (const QString &line : lines) {
        const QString cell = line.split(u'\t').front();
        const bool header = first && rostertext::isNameHeader(cell);
        if (!cell.trimmed().isEmpty())
            first = false;
        const QString name = rostertext::cleanName(cell);
        if (header || name.isEmpty() || seen.contains(name))
            continue;
        if (names.size() == rostertext::kMaxNames)
            break;
        seen.insert(name);
        names.append(name);
    }
    return names;
}

QString asCsv(const QStringList &names)
{
    QString text = QStringLiteral("번호,이름\r\n");
    for (qsizetype n = 0; n < names.size(); ++n) {
        QString quoted = names[n];
        quoted.replace(u'"', QStringLiteral("\"\""));
        text += QString::number(n + 1) + QStringLiteral(",\"") + quoted + QStringLiteral("\"\r\n");
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    const rostertext::RosterNames fromCsv = rostertext::fromCsv(bytes);
    checkNames(fromCsv);
    const QString text = codepage::decodeFile(bytes);
    const rostertext::RosterNames pasted = rostertext::fromPaste(text);
    checkNames(pasted);
    FUZZ_CHECK(pasted.names == referencePaste(text));

    for (const rostertext::RosterNames *read : {&fromCsv, &pasted}) {
        const QStringList &names = read->names;
        const QString csv = asCsv(names);
        FUZZ_CHECK(rostertext::fromCsv("\xEF\xBB\xBF" + csv.toUtf8()).names == names);
        const QByteArray cp949 = codepage::encode949(csv);
        if (codepage::decode949(cp949) == csv && !codepage::looksLikeUtf8(cp949))
            FUZZ_CHECK(rostertext::fromCsv(cp949).names == names);
        if (names.isEmpty() || !rostertext::isNameHeader(names.front()))
            FUZZ_CHECK(rostertext::fromPaste(names.join(u'\n')).names == names);
    }
    return 0;
}
