/*
 * Tests EachPodiumView. The view takes EachStanding entries best first, a player-to-nickname
 * function and, optionally, team names, and always builds three steps, left to right for second,
 * first and third place. The cases expect players with equal points to share a step, players with
 * zero points to get no step, a tie to skip the places it fills, and a step to show at most three
 * names with a "외 N명" label for the rest. Team labels appear only when team names are given and
 * the player's team is not negative. The tests check the order, heights and common floor of the
 * steps, the text of every label, and that each drawn part stays in the view without overlapping
 * another. A scan of the grabbed image confirms the purple name ink lies within the name rects.
 */
#include "game/EachPodiumView.h"
#include "EachViewSizes.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class EachPodium : public EachViewTest {};

// Index i is the nickname of player i. Index 5 is used only by the case "no points, no step".
const QStringList kNicknames{"은혜", "다윗", "에스더", "요셉", "한나", "사무엘"};

QString nicknameOf(int player)
{
    return kNicknames.value(player);
}

// Fills an EachStanding in field order: player, team, the points as a double, the points as an
// int, then zero. A team of −1 means no team, as the later withTeam check treats every negative
// team.
EachStanding standing(int player, int points, int team = -1)
{
    return {player, team, double(points), points, 0};
}

// The names on a step, top to bottom, joined by ",".
QString namesOn(const EachPodiumView::Step &step)
{
    // The order of step.players is kept, so the expected names list players in the order the view
    // places them.
    QStringList names;
    for (const EachPodiumView::Player &player : step.players)
        names.append(player.name.text);
    return names.join(u',');
}

// Every label drawn on the podium, with the steps' blocks.
std::vector<QRectF> drawnRects(const QList<EachPodiumView::Step> &steps)
{
    std::vector<QRectF> rects;
    for (const EachPodiumView::Step &step : steps) {
        rects.push_back(step.block);
        // A points or "more" label counts as drawn only when it has text.
        for (const EachPodiumView::Label *label : {&step.points, &step.more})
            if (!label->text.isEmpty())
                rects.push_back(label->rect);
        for (const EachPodiumView::Player &player : step.players) {
            rects.push_back(player.name.rect);
            if (!player.team.text.isEmpty())
                rects.push_back(player.team.rect.adjusted(-1, 0, 1, 0));
        }
    }
    return rects;
}

} // namespace

TEST_F(EachPodium, EqualPointsShareAStepAndOnlyPointsStandOnIt)
{
    struct Case {
        const char *what;
        QList<EachStanding> bestFirst;
        // The steps from left to right (the second, the first, the third): their
        // names and points, empty for a step without a player.
        QStringList names;
        QStringList points;
        QStringList more;
    };
    // A tie takes the places it fills. In "two second: no third", 요셉 and 에스더 share second at 70,
    // so the 60-point player would be fourth and the third step stays empty. In the five-way tie
    // at 55, three names stand on the top step and the other two become "외 2명".
    const Case cases[] = {
        {"three apart",
         {standing(2, 96), standing(0, 91), standing(4, 88)},
         {"은혜", "에스더", "한나"},
         {"91점", "96점", "88점"},
         {"", "", ""}},
        {"more than three",
         {standing(1, 80), standing(2, 70), standing(3, 60), standing(4, 50), standing(0, 40)},
         {"에스더", "다윗", "요셉"},
         {"70점", "80점", "60점"},
         {"", "", ""}},
        {"one player", {standing(3, 100)}, {"", "요셉", ""}, {"", "100점", ""}, {"", "", ""}},
        {"two first share the top step: no second",
         {standing(0, 68), standing(1, 68), standing(2, 50)},
         {"", "은혜,다윗", "에스더"},
         {"", "68점", "50점"},
         {"", "", ""}},
        {"two second: no third",
         {standing(4, 90), standing(3, 70), standing(2, 70), standing(1, 60)},
         {"요셉,에스더", "한나", ""},
         {"70점", "90점", ""},
         {"", "", ""}},
        {"more at one place than a step names",
         {standing(0, 55), standing(1, 55), standing(2, 55), standing(3, 55), standing(4, 55)},
         {"", "은혜,다윗,에스더", ""},
         {"", "55점", ""},
         {"", "외 2명", ""}},
        {"nobody scored: no podium", {standing(0, 0), standing(1, 0)}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
        {"no points, no step",
         {standing(5, 20), standing(0, 0), standing(1, 0)},
         {"", "사무엘", ""},
         {"", "20점", ""},
         {"", "", ""}},
        {"nobody", {}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    };
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachPodium))
        for (const Case &c : cases) {
            SCOPED_TRACE(size.what + ": " + c.what);
            EachPodiumView view;
            view.resize(size.size);
            // nicknameOf is passed with no team names, so no player gets a team label.
            view.setPodium(c.bestFirst, nicknameOf);
            const QList<EachPodiumView::Step> steps = view.steps();
            // Three steps are built even for no players or no points, which the cases "nobody" and
            // "nobody scored" cover.
            ASSERT_EQ(steps.size(), 3) << "the podium always has its three steps";
            EXPECT_EQ(steps[0].place, 2);
            EXPECT_EQ(steps[1].place, 1);
            EXPECT_EQ(steps[2].place, 3);
            // The blocks are left to right without touching. The first-place block is the tallest,
            // then second, then third.
            EXPECT_LT(steps[0].block.right(), steps[1].block.left());
            EXPECT_LT(steps[1].block.right(), steps[2].block.left());
            EXPECT_GT(steps[1].block.height(), steps[0].block.height());
            EXPECT_GT(steps[0].block.height(), steps[2].block.height());
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(steps[i].block.bottom(), steps[1].block.bottom()) << "the steps stand on one floor";
                // taken() is true exactly when the case expects names on that step.
                EXPECT_EQ(steps[i].taken(), !c.names[i].isEmpty());
                EXPECT_EQ(namesOn(steps[i]), c.names[i]);
                EXPECT_EQ(steps[i].points.text, c.points[i]);
                EXPECT_EQ(steps[i].more.text, c.more[i]);
                for (const EachPodiumView::Player &player : steps[i].players)
                    EXPECT_TRUE(player.team.text.isEmpty()) << "no teams";
            }
            const std::vector<QRectF> rects = drawnRects(steps);
            for (std::size_t a = 0; a < rects.size(); ++a) {
                EXPECT_TRUE(QRectF(view.rect()).contains(rects[a])) << "part " << a << " leaves the view";
                for (std::size_t b = a + 1; b < rects.size(); ++b) {
                    const QRectF common = rects[a].intersected(rects[b]);
                    EXPECT_FALSE(common.width() > 0.5 && common.height() > 0.5)
                        << "parts " << a << " and " << b << " overlap";
                }
            }
        }
}

TEST_F(EachPodium, LongNamesAndTeamsShowWholeApartAndInsideTheView)
{
    // Nicknames of the most characters a phone may take (16), and wider ones.
    const QStringList longNames{"세상에서제일귀여운우리반막내둥이", "WWWWWWWWWWWWWWWW",
                                QStringLiteral("👨‍👩‍👧‍👦").repeated(9),
                                "세상에서 제일 귀여운 우리반 막내"};
    // Team indices in the standings index this list. The second name is long, to test wrapping of
    // team labels.
    const QStringList teams{"사랑팀", "아주아주긴이름의팀", "소망팀"};
    struct Case {
        const char *what;
        QStringList teamNames;
        QList<EachStanding> bestFirst;
    };
    // "no teams" gives players team indices but passes an empty list, so no team label may appear.
    // "a player without a team" uses −1 for one player.
    const Case cases[] = {
        {"teams", teams, {standing(0, 100, 1), standing(1, 99, 0), standing(2, 98, 2)}},
        {"a player without a team", teams, {standing(0, 100, 1), standing(1, 99, -1), standing(2, 98, 2)}},
        {"no teams", {}, {standing(0, 100, 1), standing(1, 99, 0), standing(2, 98, 2)}},
        {"three long names share the top step", teams, {standing(0, 90, 1), standing(3, 90, 1), standing(1, 90, 2)}},
    };
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachPodium))
        for (const Case &c : cases) {
            SCOPED_TRACE(size.what + ": " + c.what);
            EachPodiumView view;
            view.resize(size.size);
            view.setPodium(
                c.bestFirst, [&longNames](int player) { return longNames.value(player); }, c.teamNames);
            const QList<EachPodiumView::Step> steps = view.steps();
            int named = 0;
            for (const EachPodiumView::Step &step : steps)
                for (const EachPodiumView::Player &player : step.players) {
                    // Each shown name is traced back to its standing by matching it whole against
                    // the full nickname. This also gives the standing whose team is expected.
                    const auto s = std::find_if(c.bestFirst.cbegin(), c.bestFirst.cend(), [&](const EachStanding &e) {
                        return isWholeOnLines(player.name.text, longNames[e.player]);
                    });
                    ASSERT_NE(s, c.bestFirst.cend()) << "whole: " << player.name.text.toStdString();
                    EXPECT_TRUE(linesInside(player.name.text, player.name.font, player.name.rect));
                    // A team label is expected only when the standing has a team index of 0 or
                    // more and team names were given.
                    const bool withTeam = s->team >= 0 && !c.teamNames.isEmpty();
                    EXPECT_EQ(player.team.text.isEmpty(), !withTeam);
                    if (withTeam) {
                        EXPECT_EQ(player.team.text, c.teamNames[s->team]) << "whole";
                        // teamNumber carries the team index itself, as given in the standing.
                        EXPECT_EQ(player.teamNumber, s->team);
                        EXPECT_TRUE(linesInside(player.team.text, player.team.font, player.team.rect));
                    }
                    ++named;
                }
            // Every standing here has points, so all of them, including three sharing the top
            // step, must appear on the podium.
            EXPECT_EQ(named, c.bestFirst.size()) << "everyone stands on a step";
            const std::vector<QRectF> rects = drawnRects(steps);
            for (std::size_t a = 0; a < rects.size(); ++a) {
                EXPECT_TRUE(QRectF(view.rect()).contains(rects[a])) << "part " << a << " leaves the view";
                for (std::size_t b = a + 1; b < rects.size(); ++b) {
                    const QRectF common = rects[a].intersected(rects[b]);
                    EXPECT_FALSE(common.width() > 0.5 && common.height() > 0.5)
                        << "parts " << a << " and " << b << " overlap";
                }
            }
            // The names' purple ink lies where they are placed.
            const QImage image = view.grab().toImage();
            // Only pixels of exactly this colour count as name ink.
            const QColor purple(128, 0, 128);
            int inside = 0;
            int outside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != purple)
                        continue;
                    bool within = false;
                    for (const EachPodiumView::Step &step : steps)
                        for (const EachPodiumView::Player &player : step.players)
                            within =
                                within || player.name.rect.adjusted(-2, -2, 2, 2).contains(QPointF(x + 0.5, y + 0.5));
                    (within ? inside : outside) += 1;
                }
            // At least one purple pixel must fall within a name, and none outside the names.
            EXPECT_GT(inside, 0) << "the names are drawn";
            EXPECT_EQ(outside, 0);
        }
}
