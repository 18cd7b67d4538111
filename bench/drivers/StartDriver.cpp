// Start-up as the program does it (src/main.cpp), from the same library: the start
// screen shown and painted, then quit. The program folder comes as the first
// argument, so the driver can live outside it; the program itself reads no
// arguments. With "game" after it the driver goes on as an operator would: a click
// on 성경구절 once the start screen is painted, and the quit once the game screen is.
// Tells on standard output:
//   peak-kb          the process's peak resident memory at the end
//   sound-loaded     1 when the sound library was loaded when the start screen painted
//   network-loaded   1 when Qt Network was
//   game-ms          from the click to the game screen painted (with "game")
//   phones           1 when the class's phones were made with the game screen (with "game")
#include "PeakMemory.h"
#include "app/KorvanelApp.h"
#include "app/StartScreen.h"
#include "game/GameScreen.h"
#include "services/KoreanTranslations.h"
#include "services/PlatformCueOutput.h"
#include "services/ProgramFolder.h"
#include "toolkit/ClickLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <cstdio>
#include <cstring>

namespace {
// Whether a library whose name holds `name` is loaded into this process.
bool isLoaded(const char *name)
{
#ifdef _WIN32
    return GetModuleHandleA(name) != nullptr;
#else
    std::FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, maps))
        found = std::strstr(line, name) != nullptr;
    std::fclose(maps);
    return found;
#endif
}

#ifdef _WIN32
const char *const kSoundLibrary = "Qt6Multimedia.dll";
const char *const kNetworkLibrary = "Qt6Network.dll";
#else
const char *const kSoundLibrary = "libQt6Multimedia";
const char *const kNetworkLibrary = "libQt6Network";
#endif

void click(QWidget &target)
{
    const QPointF at = QRectF(target.rect()).center();
    const QPointF global = target.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QApplication::sendEvent(&target, &release);
}

// Follows the paints: the start screen's first, then (when asked) the game screen's.
// Each step is queued, so it runs after the window's whole paint and its flush.
class OperatorAtStart : public QObject {
  public:
    OperatorAtStart(KorvanelApp &korvanel, bool openGame) : m_korvanel(korvanel), m_openGame(openGame)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    double gameMs() const { return m_gameMs; }
    bool soundAtStart() const { return m_soundAtStart; }
    bool networkAtStart() const { return m_networkAtStart; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (m_step == Step::StartScreen && qobject_cast<StartScreen *>(window)) {
            m_step = Step::Waiting;
            QMetaObject::invokeMethod(
                this, [this] { startScreenPainted(); }, Qt::QueuedConnection);
        } else if (m_step == Step::GameScreen && qobject_cast<GameScreen *>(window)) {
            m_step = Step::Waiting;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_gameMs = double(m_clock.nsecsElapsed()) / 1e6;
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    enum class Step { StartScreen, GameScreen, Waiting };

    void startScreenPainted()
    {
        m_soundAtStart = isLoaded(kSoundLibrary);
        m_networkAtStart = isLoaded(kNetworkLibrary);
        StartScreen *start = m_korvanel.startScreen().ifExists();
        if (!m_openGame || !start) {
            QCoreApplication::quit();
            return;
        }
        m_step = Step::GameScreen;
        m_clock.start();
        click(*start->verseGameHotspot());
    }

    KorvanelApp &m_korvanel;
    bool m_openGame;
    Step m_step = Step::StartScreen;
    QElapsedTimer m_clock;
    double m_gameMs = -1;
    bool m_soundAtStart = false;
    bool m_networkAtStart = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const bool openGame = argc > 2 && std::strcmp(argv[2], "game") == 0;
    ProgramFolder::setPathForTesting(folder);
    // As src/main.cpp starts the program; the code modules come from the program folder.
    koreanTranslations::install();
#ifdef _WIN32
    KorvanelApp korvanel(CuePlayer::OutputFactory(makePlatformCueOutput), KorvanelApp::phonesFrom(folder));
#else
    KorvanelApp korvanel([folder] { return loadCueOutputModule(folder); }, KorvanelApp::phonesFrom(folder));
#endif
    korvanel.giveQtWindowsTheSystemFace();
    OperatorAtStart operatorAtStart(korvanel, openGame);
    korvanel.start();
    const int status = QApplication::exec();
    printPeakMemory();
    std::printf("sound-loaded %d\nnetwork-loaded %d\n", operatorAtStart.soundAtStart() ? 1 : 0,
                operatorAtStart.networkAtStart() ? 1 : 0);
    if (openGame)
        std::printf("game-ms %.3f\nphones %d\n", operatorAtStart.gameMs(), korvanel.classroom().phones() ? 1 : 0);
    return status;
}
