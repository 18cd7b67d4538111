/*
 * Drives the Bible import dialog without its timer. Each test starts it on a file or on bytes,
 * then calls runSlice by hand until the phase leaves Reading or Importing. It then checks the
 * phase, message, book list and any versesImported emissions. The dialog goes from Reading to
 * Choosing, where the chosen books and chapters set the verse count, and confirming moves it to
 * Importing. Input that can't be read, including a folder and nested entities that would expand
 * without bound, ends in Failed with a message. A large input checks slicing, and that rejecting
 * mid-import emits nothing.
 */
#include "editor/BibleImportDialog.h"
#include "data/bible/KoreanBookNames.h"

#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// KORVANEL_FIXTURES is a string literal joined with "/bible/" at compile time, and the name is
// appended to that path.
QString fixturePath(const char *name)
{
    return QStringLiteral(KORVANEL_FIXTURES "/bible/") + name;
}

// Runs slices until the phase changes, as the dialog's timer would.
void runUntilNot(BibleImportDialog &dialog, BibleImportDialog::Phase phase, int *slices = nullptr)
{
    // The 100000 cap keeps a dialog stuck in one phase from hanging the test; the phase checks
    // that follow then fail. When slices is given, it receives the number of slices run.
    int n = 0;
    while (dialog.phase() == phase && n < 100000) {
        dialog.runSlice();
        ++n;
    }
    if (slices)
        *slices = n;
}
} // namespace

TEST(BibleImportDialog, ChoosingOneBooksChaptersAddsThoseVerses)
{
    BibleImportDialog dialog;
    // The spy records each emission's arguments: the verse list first, then a count read as
    // qsizetype.
    QSignalSpy imported(&dialog, &BibleImportDialog::versesImported);
    dialog.startWithFile(fixturePath("zefania.xml"));
    runUntilNot(dialog, BibleImportDialog::Phase::Reading);
    ASSERT_EQ(dialog.phase(), BibleImportDialog::Phase::Choosing);
    EXPECT_EQ(dialog.bookList()->count(), 2);

    // In this fixture the first book holds 3 verses, and its chapter 1 alone holds 1.
    dialog.selectBooks({0});
    EXPECT_EQ(dialog.chosenVerseCount(), 3);
    dialog.selectChapters(1, 1);
    EXPECT_EQ(dialog.chosenVerseCount(), 1);
    // Choosing books again drops the chapter range: 3 verses of the first book plus 1 of the
    // second give 4.
    dialog.selectBooks({0, 1});
    EXPECT_EQ(dialog.chosenVerseCount(), 4);

    dialog.confirmButton()->click();
    runUntilNot(dialog, BibleImportDialog::Phase::Importing);
    ASSERT_EQ(imported.size(), 1);
    const auto verses = imported.at(0).at(0).value<QList<VerseEntry>>();
    EXPECT_EQ(verses.size(), 4);
    // The second argument must be 1, matching the "1개 구절은" part of the message checked below.
    EXPECT_EQ(imported.at(0).at(1).value<qsizetype>(), 1);
    EXPECT_TRUE(dialog.message().contains(QStringLiteral("4개")));
    EXPECT_TRUE(dialog.message().contains(QStringLiteral("1개 구절은")));
}

TEST(BibleImportDialog, AFileThatIsNotABibleAddsNothing)
{
    for (const char *name :
         {"not-a-bible.html", "zefania-broken.xml", "osis-broken.xml", "bible-broken.csv", "missing.xml"}) {
        // A fresh dialog and spy for each file, so no state carries from one case to the next.
        BibleImportDialog dialog;
        QSignalSpy imported(&dialog, &BibleImportDialog::versesImported);
        dialog.startWithFile(fixturePath(name));
        runUntilNot(dialog, BibleImportDialog::Phase::Reading);
        EXPECT_EQ(dialog.phase(), BibleImportDialog::Phase::Failed) << name;
        EXPECT_FALSE(dialog.message().isEmpty()) << name;
        EXPECT_EQ(imported.size(), 0) << name;
    }
}

TEST(BibleImportDialog, AHostileFileShowsWhatIsWrongAndAddsNothing)
{
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE XMLBIBLE [<!ENTITY a \"aaaaaaaaaa\">";
    for (char level = 'b'; level <= 'j'; ++level)
        laughs += QByteArray("<!ENTITY ") + level + " \"" +
                  QByteArray("&").append(char(level - 1)).append(";").repeated(10) + "\">";
    laughs += "]><XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">&j;</VERS></CHAPTER>"
              "</BIBLEBOOK></XMLBIBLE>";
    BibleImportDialog dialog;
    QSignalSpy imported(&dialog, &BibleImportDialog::versesImported);
    dialog.startWithBytes(laughs);
    runUntilNot(dialog, BibleImportDialog::Phase::Reading);
    EXPECT_EQ(dialog.phase(), BibleImportDialog::Phase::Failed);
    EXPECT_TRUE(dialog.message().startsWith(QStringLiteral("엔티티가 끝없이 불어나도록")))
        << dialog.message().toStdString();
    EXPECT_TRUE(dialog.message().contains(QStringLiteral("1번째 줄"))) << dialog.message().toStdString();
    EXPECT_EQ(imported.size(), 0);

    BibleImportDialog folder;
    // A folder fails inside startWithFile itself; no slice is run before the phase is checked.
    folder.startWithFile(QStringLiteral(KORVANEL_FIXTURES "/bible"));
    EXPECT_EQ(folder.phase(), BibleImportDialog::Phase::Failed);
    EXPECT_TRUE(folder.message().contains(QStringLiteral("폴더입니다"))) << folder.message().toStdString();
}

TEST(BibleImportDialog, AWholeBibleGoesInSlicesAndCancellingAddsNothing)
{
    // The same 31,102 verses as CSV and as OSIS with milestone verses.
    QByteArray csv = "book,chapter,verse,text\n";
    QByteArray osis = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><osis><osisText><div type=\"book\" osisID=\"Gen\">";
    // Book is 1 + i/500, so the verses fill books 1 to 63, the last holding 102. Chapter cycles 1
    // to 25 every 20 verses, and verse runs 1 to 20. For example, i=523 gives book 2, chapter 2,
    // verse 4.
    for (int i = 0; i < 31102; ++i) {
        const QByteArray chapter = QByteArray::number(1 + (i / 20) % 25);
        const QByteArray verse = QByteArray::number(1 + i % 20);
        csv += QByteArray::number(1 + i / 500) + "," + chapter + "," + verse + ",태초에 하나님이 천지를 창조하시니라\n";
        // Every 500th verse closes one book div and opens the next, so the OSIS books match the
        // CSV's book column.
        if (i > 0 && i % 500 == 0)
            osis += "</div><div type=\"book\" osisID=\"" + osisBookId(1 + i / 500).toUtf8() + "\">";
        const QByteArray id = osisBookId(1 + i / 500).toUtf8() + "." + chapter + "." + verse;
        osis += "<verse sID=\"" + id + "\"/>태초에 하나님이 천지를 창조하시니라<verse eID=\"" + id + "\"/>";
    }
    osis += "</div></osisText></osis>";

    for (const QByteArray &bytes : {csv, osis}) {
        BibleImportDialog dialog;
        QSignalSpy imported(&dialog, &BibleImportDialog::versesImported);
        // With a budget of 1000, reading 31102 verses needs at least 31 slices, which the check
        // below relies on.
        dialog.setSliceBudget(1000);
        dialog.startWithBytes(bytes);
        int slices = 0;
        runUntilNot(dialog, BibleImportDialog::Phase::Reading, &slices);
        EXPECT_GE(slices, 31);
        ASSERT_EQ(dialog.phase(), BibleImportDialog::Phase::Choosing);
        EXPECT_EQ(dialog.bookList()->count(), 63);
        QList<int> all;
        for (int i = 0; i < dialog.bookList()->count(); ++i)
            all.append(i);
        dialog.selectBooks(all);
        EXPECT_EQ(dialog.chosenVerseCount(), 31102);

        dialog.confirm();
        // A single slice after confirming must leave the import part done, with progress strictly
        // between 0 and 1000. Rejecting then cancels it, and running on must emit nothing.
        dialog.runSlice();
        EXPECT_EQ(dialog.phase(), BibleImportDialog::Phase::Importing);
        EXPECT_GT(dialog.progressBar()->value(), 0);
        EXPECT_LT(dialog.progressBar()->value(), 1000);
        dialog.reject();
        runUntilNot(dialog, BibleImportDialog::Phase::Importing);
        EXPECT_EQ(imported.size(), 0);
    }
}

TEST(BibleImportDialog, ABookNamedLikeAFormatIsListedAsTheFileNamesIt)
{
    QTemporaryDir dir;
    // The book name holds QString::arg style placeholders; the list must show them literally,
    // followed by the verse count.
    QFile file(dir.filePath(u"bible.xml"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<XMLBIBLE biblename="x"><BIBLEBOOK bnumber="1" bname="%1 %2"><CHAPTER cnumber="1">
<VERS vnumber="1">태초에 하나님이 천지를 창조하시니라</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>)");
    file.close();
    BibleImportDialog dialog;
    dialog.startWithFile(file.fileName());
    runUntilNot(dialog, BibleImportDialog::Phase::Reading);
    ASSERT_EQ(dialog.bookList()->count(), 1);
    EXPECT_EQ(dialog.bookList()->item(0)->text(), u"%1 %2 (1절)"_qs);
}
