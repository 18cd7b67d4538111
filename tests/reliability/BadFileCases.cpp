/*
 * Builds the shared list of damaged question-file cases used by the reliability tests. Each case
 * pairs a way to fill a TestFolder with a function that returns the lines loading must give. The
 * helpers make the raw content: seeded random bytes, one very long line, a generated bank of
 * lines, and linesOfRawBytes, which splits and decodes lines as the reference for what loading
 * should produce. badFileCases builds the vector once, in a function-local static, and returns it
 * by reference. Large expectations are recomputed when asked for rather than stored.
 */
#include "BadFileCases.h"

#include "TestFolder.h"
#include "data/CodePage.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <random>
#include <sys/stat.h>

namespace {

// The same bytes go under every question file name, so set loading and bank loading both meet the
// same damage.
void writeAll(const TestFolder &folder, const QByteArray &bytes)
{
    for (const QString &name : questionFileNames())
        folder.write(name, bytes);
}

// The lambdas capture bytes and lines by value, so the case owns them after the arguments are
// gone.
BadFileCase bytesCase(std::string name, QByteArray bytes, QStringList lines)
{
    return {std::move(name), [bytes](const TestFolder &folder) { writeAll(folder, bytes); }, [lines] { return lines; }};
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The seed is fixed, so the place and lines lambdas each call this and get identical bytes without
// the case holding 256 KiB.
QByteArray randomFileBytes()
{
    // Ends with a line end, so that the last line is whole in every reading.
    return randomBytes(256 * 1024, 20240607) + "\r\n";
}

} // namespace

const QStringList &questionFileNames()
{
    static const QStringList names{QStringLiteral("QST.KVD"), QStringLiteral("QST2.KVD"), QStringLiteral("Bible.KVD")};
    return names;
}

QByteArray randomBytes(qsizetype size, unsigned seed)
{
    // The fixed seed gives the same bytes on every run with the same standard library, so a
    // failing case can be replayed.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    // Uninitialized skips zero-filling, because the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = static_cast<char>(byte(generator));
    return bytes;
}

QStringList linesOfRawBytes(const QByteArray &bytes)
{
    // A fresh decoder for each line means a lead byte left at one line's end cannot join the next
    // line's first byte.
    const auto decodeLine = [](const QByteArray &line) {
        QStringDecoder decoder("windows-949");
        return QString(decoder.decode(line));
    };
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        // The line end is decoded with its line: a character cut off by it shows as
        // damaged. The end of the file cuts off a character in the same way.
        lines.append(decodeLine(bytes.mid(start, i - start + 1)).chopped(1));
        // CR LF counts as one line end, but LF CR counts as two, so "4;d;\n\r5;e;" gives an empty
        // line before "5;e;".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(decodeLine(bytes.mid(start) + '\n').chopped(1));
    return lines;
}

QByteArray longLine(qsizetype bytes)
{
    const QByteArray word = codepage::encode949(text("태초에 하나님이 천지를 창조하시니라 "));
    QByteArray line;
    line.reserve(bytes + word.size());
    // Only whole words are added, so the Hangul part never exceeds `bytes` or splits a two-byte
    // character; the reference is then appended after it.
    while (line.size() + word.size() <= bytes)
        line += word;
    return line + codepage::encode949(text(";창세기;1;1;"));
}

QString bankLine(qsizetype n)
{
    // For n = 70 this gives "말씀 70;책4;70;70;", since 70 % 66 is 4.
    return QStringLiteral("말씀 %1;책%2;%3;%4;").arg(n).arg(n % 66).arg(n % 150).arg(n % 176);
}

QByteArray bankOfLines(qsizetype count)
{
    QString all;
    all.reserve(count * 24);
    for (qsizetype n = 0; n < count; ++n) {
        all += bankLine(n);
        all += QStringLiteral("\r\n");
    }
    // The whole bank is encoded in one call, after the CR LF ends are added.
    return codepage::encode949(all);
}

const std::vector<BadFileCase> &badFileCases()
{
    // The static is built on the first call only; ValuesIn and every test then read the same
    // vector.
    static const std::vector<BadFileCase> cases = [] {
        std::vector<BadFileCase> all;
        all.push_back({"RandomBytes", [](const TestFolder &folder) { writeAll(folder, randomFileBytes()); },
                       [] { return linesOfRawBytes(randomFileBytes()); }});
        // The explicit length keeps the embedded NUL bytes, which the one-argument constructor
        // would stop at; the expected lines keep each NUL as a character.
        all.push_back(bytesCase(
            "NulBytes", QByteArray("a\0b;c\0;\r\n\0\0\0\r\n;\0;\r\n", 18),
            {QString("a") + QChar(0) + "b;c" + QChar(0) + ";", QString(3, QChar(0)), QString(";") + QChar(0) + ";"}));
        // 4096 NULs with no line end make a single line.
        all.push_back(bytesCase("OnlyNulBytes", QByteArray(4096, '\0'), {QString(4096, QChar(0))}));
        // A lead byte before a line end or a separator, bytes no character starts
        // with, and a character cut off by the end of the file.
        all.push_back(bytesCase("NotCodePage949", QByteArray("ab\x81\r\ncd;\xFF;\x80;\r\n\x81;x;\r\nend\xA1"),
                                {text("ab\uFFFD"), text("cd;\uF8F7;\u0080;"), text("\uFFFD;x;"), text("end\uFFFD")}));
        all.push_back(bytesCase("Utf8MarkWithBadBytes", QByteArray("\xEF\xBB\xBF\xEA\xB0\x80;\xFF;\xE0\x80\r\n"),
                                {text("가;\uFFFD;\uFFFD\uFFFD")}));
        // A lone CR ends a line just as LF does.
        all.push_back(bytesCase("LoneCr", "a;b\rc;d", {"a;b", "c;d"}));
        all.push_back(bytesCase("OnlyACr", "\r", {""}));
        all.push_back(bytesCase("MixedLineEnds", "1;a;\r\n2;b;\n3;c;\r4;d;\n\r5;e;",
                                {"1;a;", "2;b;", "3;c;", "4;d;", "", "5;e;"}));
        // The expected result decodes the whole 20 MiB in one piece, because it holds no line
        // ends.
        all.push_back({"SingleLineOf20MB",
                       [](const TestFolder &folder) { writeAll(folder, longLine(20 * 1024 * 1024)); },
                       [] { return QStringList{codepage::decode949(longLine(20 * 1024 * 1024))}; }});
        // The expected lines are rebuilt from bankLine, so they match bankOfLines without decoding
        // the encoded bytes.
        all.push_back({"BankOfOneMillionLines",
                       [](const TestFolder &folder) { writeAll(folder, bankOfLines(1000000)); },
                       [] {
                           QStringList lines;
                           lines.reserve(1000000);
                           for (qsizetype n = 0; n < 1000000; ++n)
                               lines.append(bankLine(n));
                           return lines;
                       }});
        // A folder stands under each file name, and nothing may load from it.
        all.push_back({"FilesAreFolders",
                       [](const TestFolder &folder) {
                           for (const QString &name : questionFileNames())
                               QDir(folder.path()).mkdir(name);
                       },
                       [] { return QStringList(); }});
        // Only owner write is left, so reading fails; the final true runs the load with
        // ordinary-user rights.
        all.push_back({"FilesAreUnreadable",
                       [](const TestFolder &folder) {
                           writeAll(folder, "a;b;1;2;\r\n");
                           for (const QString &name : questionFileNames())
                               QFile::setPermissions(folder.file(name), QFileDevice::WriteOwner);
                       },
                       [] { return QStringList(); }, true});
        // Opens, but every read fails (the first page of a process is never mapped).
        all.push_back({"ReadingFails",
                       [](const TestFolder &folder) {
                           // Each name becomes a symbolic link to the process's own memory file.
                           for (const QString &name : questionFileNames())
                               QFile::link(QStringLiteral("/proc/self/mem"), folder.file(name));
                       },
                       [] { return QStringList(); }});
        // A pipe would block the start for ever; it is no file and is not read.
        all.push_back({"FilesArePipes",
                       [](const TestFolder &folder) {
                           // Each name becomes a named pipe with mode 0644.
                           for (const QString &name : questionFileNames())
                               ::mkfifo(QFile::encodeName(folder.file(name)).constData(), 0644);
                       },
                       [] { return QStringList(); }});
        return all;
    }();
    return cases;
}
