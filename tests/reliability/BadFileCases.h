#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class TestFolder;

// One kind of damaged or hostile question file. The same thing is put in place of
// all three question files ("QST.KVD", "QST2.KVD", "Bible.KVD"), and loading
// must give the lines in `lines`: the set files take the first ten (a verse line
// splits at ";" into its fields, a name line is kept whole), the bank takes every
// line that is not blank. A file that cannot be read gives no lines at all.
struct BadFileCase {
    std::string name;
    std::function<void(const TestFolder &)> place;
    std::function<QStringList()> lines;
    // The file is made unreadable by its permissions, which an administrator
    // ignores: the loading runs with the file system rights of an ordinary user.
    bool asOrdinaryUser = false;
};

const std::vector<BadFileCase> &badFileCases();

// Test names and messages show the case by its name.
inline void PrintTo(const BadFileCase &badFile, std::ostream *out)
{
    *out << badFile.name;
}

// The three question file names.
const QStringList &questionFileNames();

// Bytes from a fixed seed, so a failure can be replayed.
QByteArray randomBytes(qsizetype size, unsigned seed);

// The lines of a code page 949 file, found by splitting the raw bytes at CR, LF
// and CR LF and decoding each line on its own. Loading must agree with this:
// CR and LF are never part of a two-byte character, so no damage may swallow them.
QStringList linesOfRawBytes(const QByteArray &bytes);

// One line of about `bytes` bytes in code page 949: Hangul words, then a reference.
QByteArray longLine(qsizetype bytes);
// A bank of `count` lines, each "말씀 <n>;책<n % 66>;<n % 150>;<n % 176>;" with CR LF.
QByteArray bankOfLines(qsizetype count);
QString bankLine(qsizetype n);
