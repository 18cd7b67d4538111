/*
 * Drives the editor end to end inside the real application, once from the verse screen and once
 * from the name screen. A right click on the fifth question box opens the editor; a bank row and
 * twelve words are then saved, and a left click on the same box must lay the saved question on the
 * board. The global quiz state is reset before and after each run, because the application reads
 * it through quizGlobals().
 */
#include "EditorDriving.h"
#include "EditorFixture.h"
#include "TestFolder.h"
#include "app/KorvanelApp.h"
#include "app/StartScreen.h"
#include "data/QuizGlobals.h"
#include "editor/QuestionEditor.h"
#include "game/BoardView.h"
#include "game/GameScreen.h"
#include "game/Hotspots.h"
#include "geometry/EditorGeometry.h"
#include "geometry/StartGeometry.h"
#include "play/GamePlay.h"
#include "toolkit/ClickLabel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

namespace geo = editorGeometry;
using namespace editorDriving;

const QStringList kTwelve{"아브라함", "이삭", "야곱",   "요셉", "모세",   "아론",
                          "여호수아", "갈렙", "사무엘", "다윗", "솔로몬", "엘리야"};

// One run's settings: which start button to press and the tile captions expected on the board.
struct Mode {
    const char *name;
    bool verse;
    QStringList board; // the tiles of box 5 after the save
};

class EditorFromGameScreen : public ::testing::TestWithParam<Mode> {
  protected:
    void SetUp() override { quizGlobals() = QuizGlobals{}; }
    void TearDown() override
    {
        // Destroys whatever awaits deferred deletion before the globals are reset, so nothing from
        // this run outlives the reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quizGlobals() = QuizGlobals{};
    }
};

// The whole path: the right button on a question box of the real game screen
// opens the editor for that box; a verse picked from the bank and twelve typed
// words are saved; choosing the box then lays the new question out.
TEST_P(EditorFromGameScreen, SavedQuestionIsOnTheBoardWhenTheBoxIsChosen)
{
    const Mode &mode = GetParam();
    TestFolder folder;
    // Ten entries in each question file, one for each box, so the fifth box has an old entry to
    // replace.
    folder.write("QST.KVD", fileBytes(QStringList(10, "옛 말씀;옛 책;1;1;")));
    folder.write("QST2.KVD", fileBytes(QStringList(10, "옛;이름;")));
    folder.write("Bible.KVD",
                 fileBytes({"태초에 하나님이 천지를 창조하시니라;창세기;1;1;", "항상 기뻐하라;데살로니가전서;5;16;"}));

    KorvanelApp app;
    StartScreen &start = app.start();
    clickCentreOf(start, mode.verse ? startGeometry::kVerseButton : startGeometry::kNameButton);
    GameScreen *screen = mode.verse ? app.verseScreen().ifExists() : app.nameScreen().ifExists();
    ASSERT_NE(screen, nullptr);
    // questionBox(4) is the fifth box, which the editor's title numbers 5.
    const twips::Rect box = screen->layout().rectOf(screen->hotspots().questionBox(4));

    clickCentreOf(*screen, box, Qt::RightButton);
    QuestionEditor *editor = app.editor().ifExists();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "5번 데이타 설정창");
    // The game screen stays disabled while the editor is open and is enabled again after the save.
    EXPECT_FALSE(screen->isEnabled());

    clickRow(*editor, 1);
    for (int i = 0; i < 12; ++i) {
        editor->wordBox(i)->clear();
        typeInto(editor->wordBox(i), kTwelve[i]);
    }
    clickCentreOf(*editor, geo::kSaveButton);
    // The editor removes itself through deferred deletion, so pending deletions are flushed before
    // its absence is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app.editor().exists());
    EXPECT_TRUE(screen->isEnabled());

    clickCentreOf(*screen, box);
    QStringList board;
    for (int i = 0; i < screen->play().tileCount(); ++i)
        board.append(screen->board().caption(i)->text());
    EXPECT_EQ(board, mode.board);
    // Both files are written whichever screen opened the editor: one holds the picked verse, the
    // other the twelve words, each followed by a semicolon.
    EXPECT_TRUE(folder.read("QST.KVD").contains(cp949("항상 기뻐하라;데살로니가전서;5;16;\r\n")));
    EXPECT_TRUE(folder.read("QST2.KVD").contains(cp949(kTwelve.join(';') + ";\r\n")));
}

// The verse board splits the text into words, then adds the book, the chapter with 장 and the verse
// with 절; the name board shows the twelve words.
INSTANTIATE_TEST_SUITE_P(BothScreens, EditorFromGameScreen,
                         ::testing::Values(Mode{"Verse", true, {"항상", "기뻐하라", "데살로니가전서", "5장", "16절"}},
                                           Mode{"Name", false, kTwelve}),
                         [](const ::testing::TestParamInfo<Mode> &info) { return std::string(info.param.name); });

} // namespace
