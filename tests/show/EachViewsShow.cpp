// Shows one view of a game each on their own on a real game screen, to look at it
// and take its picture: korvanel-show-each-views count|podium|hardest|notice
// [verse|name] [long]. The game is played by hand up to a plausible moment; the view gets
// made-up players, one with a nickname of the most characters a phone takes and two
// with equal points. It stays open until it is closed, or with KORVANEL_SHOT set to a
// file name, saves the screen's picture there and ends.

#include "ScreenDriver.h"
#include "game/EachBoardNotice.h"
#include "game/EachCountView.h"
#include "game/EachHardestView.h"
#include "game/EachPodiumView.h"
#include "geometry/ScreenLook.h"
#include "play/ModeRules.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"
#include "toolkit/PictureBox.h"

#include <QApplication>
#include <QTextStream>

namespace {

const QStringList kNicknames{QStringLiteral("은혜"), QStringLiteral("세상에서제일귀여운우리반막내둥이"),
                             QStringLiteral("에스더"), QStringLiteral("요셉"), QStringLiteral("한나")};

QString nicknameOf(int player)
{
    return kNicknames.value(player);
}

// The tiles' texts as the board lays them out.
QStringList tileTexts(GamePlay &play)
{
    QStringList texts;
    for (int tile = 0; tile < play.tileCount(); ++tile)
        texts.append(play.tileText(tile));
    return texts;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString view = args.value(1);
    const bool names = args.value(2) == QStringLiteral("name");
    ProgramFolder::setPathForTesting(QStringLiteral(KORVANEL_PROGRAM_DIR));
    gameFont::loadGameFont();

    ScreenDriver driver(names ? GameMode::Name : GameMode::Verse);
    driver.globals.verseTable[0] = {QStringLiteral("하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니 이는 그를 믿는 "
                                                   "자마다 멸망하지 않고 영생을 얻게 하려 하심이라"),
                                    QStringLiteral("요한복음"), QStringLiteral("3"), QStringLiteral("16")};
    // A long verse of 21 tiles, a word repeated among them, to see that every word shows whole.
    if (args.value(3) == QStringLiteral("long"))
        driver.globals.verseTable[0] = {
            QStringLiteral("너희의 믿음의 역사와 사랑의 수고와 우리 주 예수 그리스도에 대한 "
                           "소망의 인내를 우리 하나님 아버지 앞에서 끊임없이 기억함이니"),
            QStringLiteral("데살로니가전서"), QStringLiteral("1"), QStringLiteral("3")};
    driver.globals.nameTable[0] =
        QStringLiteral("아브라함;이삭;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;");
    driver.chooseQuestion(0);
    GameScreen &screen = driver.screen();
    const ScreenGeometry &geometry = screen.screenGeometry();
    // The count and the notice come in the middle of a game, a few words already
    // placed; the podium and the list after it, with the track empty.
    if (view == QStringLiteral("count") || view == QStringLiteral("notice")) {
        driver.start();
        for (int i = 0; i < 4; ++i)
            driver.answerMovingTile();
    }

    QWidget *shown = nullptr;
    if (view == QStringLiteral("count")) {
        auto *count = new EachCountView(screen.surface(), screen.layout(), geometry);
        EachWordResult result;
        result.open = 20;
        result.answered = 18;
        result.right = 13;
        result.fastest = {0, 1, 2};
        count->setResult(result, nicknameOf);
        shown = count;
    } else if (view == QStringLiteral("podium")) {
        auto *podium = new EachPodiumView(screen.surface(), screen.layout(), geometry);
        podium->setPodium({{2, 1, 96.4, 96, 0}, {1, 0, 91, 91, 0}, {3, 1, 90.6, 91, 0}, {0, 2, 88, 88, 0}}, nicknameOf,
                          {QStringLiteral("사랑팀"), QStringLiteral("믿음팀"), QStringLiteral("소망팀")});
        shown = podium;
    } else if (view == QStringLiteral("hardest")) {
        auto *hardest = new EachHardestView(screen.surface(), screen.layout(), geometry);
        hardest->setTitle(driver.session().play().rules().look->hardestTitle.toString());
        const QStringList texts = tileTexts(driver.play());
        QList<WordTally> tallies;
        for (int tile = 0; tile < texts.size(); ++tile)
            tallies.append({tile, (tile * 7) % 19, 18 - tile % 3, 20});
        std::stable_sort(tallies.begin(), tallies.end(),
                         [](const WordTally &a, const WordTally &b) { return a.right < b.right; });
        hardest->setWords(tallies, texts);
        QObject::connect(hardest, &EachHardestView::closeRequested, hardest, &QWidget::hide);
        shown = hardest;
    } else if (view == QStringLiteral("notice")) {
        auto *notice = new EachBoardNotice(screen.surface(), screen.layout(), geometry);
        shown = notice;
    } else {
        QTextStream(stderr) << "usage: korvanel-show-each-views count|podium|hardest|notice [verse|name] [long]\n";
        return 2;
    }
    shown->show();
    shown->raise();
    if (qEnvironmentVariableIsSet("KORVANEL_SHOT"))
        return screen.grab().save(qEnvironmentVariable("KORVANEL_SHOT")) ? 0 : 1;
    return app.exec();
}
