// Takes the class book's pictures, and the start screen's with its 반 관리 button:
// korvanel-show-class-book <folder>. A made-up record of three classes, one taught,
// its roster with the day's attendance (seated, marked by hand, unmarked) and two
// visitors, is opened on a 1024 × 768 screen and on an 800 × 600 one, as the window
// first shows on each, and a damaged record with its message; every picture is saved
// as a PNG in <folder>.

#include "OffscreenScreens.h"
#include "app/StartScreen.h"
#include "classbook/ClassBookWindow.h"
#include "classbook/ClassPanel.h"
#include "data/record/RecordStore.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The marks, the game and the window's today all use this day, so the roster shows that day's
// attendance.
const QDate kSunday(2026, 12, 13);

// The record a teacher has after a few Sundays.
void makeRecord(const QString &path)
{
    // The store goes out of scope at the end of makeRecord, closing the file before any window
    // opens it.
    std::unique_ptr<RecordStore> store = RecordStore::open(path, kSunday.startOfDay()).store;
    store->addClass(QStringLiteral("유치부"));
    const qint64 taught = store->addClass(QStringLiteral("유년부 1반 (믿음)"));
    store->addClass(QStringLiteral("유년부 2반 (소망)"));
    // Makes the second class the taught one, whose roster the window shows.
    store->chooseClass(taught);
    const QStringList names{QStringLiteral("김하늘"),
                            QStringLiteral("이도윤"),
                            QStringLiteral("박서준"),
                            QStringLiteral("최지우"),
                            QStringLiteral("정민준"),
                            QStringLiteral("강하윤"),
                            QStringLiteral("조은서"),
                            QStringLiteral("윤시우"),
                            QStringLiteral("장서연"),
                            QStringLiteral("임하준"),
                            QStringLiteral("한지아"),
                            QStringLiteral("오예준"),
                            QStringLiteral("세상에서제일귀여운막내둥")};
    QList<qint64> children;
    for (const QString &name : names)
        children.append(store->addChild(taught, name));
    // Five children seated; with the hand marks below, the roster holds seated, hand-marked and
    // unmarked children.
    for (int i : {0, 1, 3, 5, 8})
        store->markSeated(taught, children[i], kSunday);
    store->markByHand(taught, children[2], kSunday, Presence::Present);
    store->markByHand(taught, children[4], kSunday, Presence::Absent);
    store->markByHand(taught, children[5], kSunday, Presence::Absent);
    // One child removed, so the roster has a child who no longer shows among the current ones.
    store->removeChild(children[11]);

    // Default-built; only class, day, start time and reference are set.
    GameStart start;
    start.classId = taught;
    start.day = kSunday;
    start.startedMs = kSunday.startOfDay().toMSecsSinceEpoch();
    start.reference = QStringLiteral("요 3:16");
    const qint64 game = store->beginGame(start);
    // Child id 0 makes 별님 and 사촌동생예은이 the two visitors.
    store->addSeats(game, {GameSeat{1, children[0], names[0], -1}, GameSeat{2, 0, QStringLiteral("별님"), -1},
                           GameSeat{3, 0, QStringLiteral("사촌동생예은이"), -1}});
    store->finishGame(game, {SeatPoints{1, 12}, SeatPoints{2, 9}, SeatPoints{3, 4}});
}

bool save(QWidget &window, const QString &file)
{
    // Waits until the window is exposed so the grab holds a painted picture; false if either step
    // fails.
    return QTest::qWaitForWindowExposed(&window) && window.grab().save(file);
}

bool showOn(const QSize &screen, const QString &record, const QString &folder)
{
    // One offscreen screen of the given size at scale 1.0, so the window first shows as it would
    // on that screen.
    setOffscreenScreens({{QStringLiteral("laptop"), QRect(QPoint(0, 0), screen), 1.0}});
    // 1024 × 768 gives "1024x768" and the file class-book-1024x768.png.
    const QString size = QString::number(screen.width()) + QLatin1Char('x') + QString::number(screen.height());
    ClassBookWindow::Seams seams;
    seams.today = kSunday;
    seams.now = kSunday.startOfDay();
    auto *book = new ClassBookWindow(record, seams);
    book->showForm();
    const bool saved = save(*book, folder + QStringLiteral("/class-book-") + size + QStringLiteral(".png"));
    book->close();
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication exists, as the platform plugin is picked when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The output folder defaults to the current one when no argument is given.
    const QString folder = app.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);
    ProgramFolder::setPathForTesting(QStringLiteral(KORVANEL_PROGRAM_DIR));
    gameFont::loadGameFont();
    gameFont::useSystemFaceForQtWindows();
    // The scratch folder and both records are removed when main returns.
    QTemporaryDir scratch;
    const QString record = scratch.filePath(QStringLiteral("Korvanel-record.db"));
    makeRecord(record);

    bool saved = true;
    // showOn comes first in the &&, so every screen is still shown after an earlier failure.
    for (const QSize &screen : {QSize(1024, 768), QSize(800, 600)})
        saved = showOn(screen, record, folder) && saved;

    // A damaged file, set aside with a message over the window.
    const QString damaged = scratch.filePath(QStringLiteral("damaged/Korvanel-record.db"));
    QDir().mkpath(QFileInfo(damaged).path());
    QFile junk(damaged);
    // 14 bytes repeated 500 times, 7000 bytes that are no SQLite file.
    saved = junk.open(QIODevice::WriteOnly) && junk.write(QByteArray("not a record; ").repeated(500)) > 0 && saved;
    junk.close();
    auto *faulty = new ClassBookWindow(damaged, ClassBookWindow::Seams{kSunday, kSunday.startOfDay(), {}});
    faulty->showForm();
    // faultBox is checked for null before it is grabbed.
    saved = QTest::qWaitForWindowExposed(faulty) && faulty->faultBox() &&
            save(*faulty->faultBox(), folder + QStringLiteral("/class-book-fault.png")) && saved;
    faulty->close();

    // The start screen is shown on the desktop's own screen, not on the last test size.
    setOffscreenScreens({desktopScreen()});
    auto *start = new StartScreen;
    start->showForm();
    saved = save(*start, folder + QStringLiteral("/start-screen.png")) && saved;
    start->close();
    // Exit status 0 only if every picture was saved.
    return saved ? 0 : 1;
}
