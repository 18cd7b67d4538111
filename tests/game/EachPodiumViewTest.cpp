#include "game/EachPodiumView.h"
#include "EachViewSizes.h"

#include <gtest/gtest.h>

namespace {

class EachPodium : public EachViewTest {};

const QStringList kNicknames{"은혜", "다윗", "에스더", "요셉", "한나"};

QString nicknameOf(int player)
{
    return kNicknames.value(player);
}

EachStanding standing(int player, int points, int team = -1)
{
    return {player, team, double(points), points, 0};
}

} // namespace

TEST_F(EachPodium, TheBestStandsInTheMiddleTheSecondLeftTheThirdRight)
{
    struct Case {
        const char *what;
        QList<EachStanding> bestFirst;
        // The names on the steps from left to right; empty for a step without a player.
        QStringList names;
        QStringList points;
    };
    const Case cases[] = {
        {"three",
         {standing(2, 96), standing(0, 91), standing(4, 88)},
         {"은혜", "에스더", "한나"},
         {"91점", "96점", "88점"}},
        {"more than three",
         {standing(1, 80), standing(2, 70), standing(3, 60), standing(4, 50), standing(0, 40)},
         {"에스더", "다윗", "요셉"},
         {"70점", "80점", "60점"}},
        {"one player", {standing(3, 100)}, {"", "요셉", ""}, {"", "100점", ""}},
        {"two players", {standing(0, 55), standing(1, 12)}, {"다윗", "은혜", ""}, {"12점", "55점", ""}},
        {"a tie keeps the order given",
         {standing(4, 90), standing(3, 90), standing(2, 90)},
         {"요셉", "한나", "에스더"},
         {"90점", "90점", "90점"}},
        {"no points at all", {standing(0, 0), standing(1, 0)}, {"다윗", "은혜", ""}, {"0점", "0점", ""}},
        {"nobody", {}, {"", "", ""}, {"", "", ""}},
    };
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachPodium))
        for (const Case &c : cases) {
            SCOPED_TRACE(size.what + ": " + c.what);
            EachPodiumView view;
            view.resize(size.size);
            view.setPodium(c.bestFirst, nicknameOf);
            const QList<EachPodiumView::Step> steps = view.steps();
            ASSERT_EQ(steps.size(), 3) << "the podium always has its three steps";
            EXPECT_EQ(steps[0].place, 2);
            EXPECT_EQ(steps[1].place, 1);
            EXPECT_EQ(steps[2].place, 3);
            EXPECT_LT(steps[0].block.right(), steps[1].block.left());
            EXPECT_LT(steps[1].block.right(), steps[2].block.left());
            EXPECT_GT(steps[1].block.height(), steps[0].block.height());
            EXPECT_GT(steps[0].block.height(), steps[2].block.height());
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(steps[i].block.bottom(), steps[1].block.bottom()) << "the steps stand on one floor";
                EXPECT_EQ(steps[i].taken, !c.names[i].isEmpty());
                EXPECT_EQ(steps[i].name.text, c.names[i]);
                EXPECT_EQ(steps[i].points.text, c.points[i]);
                EXPECT_TRUE(steps[i].team.text.isEmpty()) << "no teams";
            }
        }
}

TEST_F(EachPodium, NamesPointsAndTeamsStayApartAndInsideTheView)
{
    const QStringList longNames{"가나다라마바사아자차카타파하가나다라", "WWWWWWWWWWWWWWWWWWWWWWWWWW",
                                QStringLiteral("👨‍👩‍👧‍👦").repeated(9)};
    const QStringList teams{"사랑팀", "아주아주아주아주긴이름의믿음팀", "소망팀"};
    struct Case {
        const char *what;
        QStringList teamNames;
        QList<EachStanding> bestFirst;
    };
    const Case cases[] = {
        {"teams", teams, {standing(0, 100, 1), standing(1, 99, 0), standing(2, 98, 2)}},
        {"a player without a team", teams, {standing(0, 100, 1), standing(1, 99, -1), standing(2, 98, 2)}},
        {"no teams", {}, {standing(0, 100, 1), standing(1, 99, 0), standing(2, 98, 2)}},
    };
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachPodium))
        for (const Case &c : cases) {
            SCOPED_TRACE(size.what + ": " + c.what);
            EachPodiumView view;
            view.resize(size.size);
            view.setPodium(
                c.bestFirst, [&longNames](int player) { return longNames.value(player); }, c.teamNames);
            std::vector<QRectF> parts;
            for (const EachPodiumView::Step &step : view.steps()) {
                const EachStanding &s = c.bestFirst[step.place - 1];
                EXPECT_TRUE(isWholeOrCut(step.name.text, longNames[s.player])) << step.name.text.toStdString();
                EXPECT_GT(step.name.text.size(), 1);
                const bool withTeam = s.team >= 0 && !c.teamNames.isEmpty();
                EXPECT_EQ(step.team.text.isEmpty(), !withTeam);
                if (withTeam) {
                    EXPECT_TRUE(isWholeOrCut(step.team.text, c.teamNames[s.team])) << step.team.text.toStdString();
                    EXPECT_EQ(step.teamNumber, s.team);
                }
                for (const EachPodiumView::Label *label : {&step.name, &step.points, &step.team})
                    if (!label->text.isEmpty()) {
                        EXPECT_LE(QFontMetricsF(label->font).horizontalAdvance(label->text), label->rect.width() + 0.5);
                        parts.push_back(label->rect);
                    }
                parts.push_back(step.block);
            }
            for (std::size_t a = 0; a < parts.size(); ++a) {
                EXPECT_TRUE(QRectF(view.rect()).contains(parts[a])) << "part " << a << " leaves the view";
                for (std::size_t b = a + 1; b < parts.size(); ++b) {
                    const QRectF common = parts[a].intersected(parts[b]);
                    EXPECT_FALSE(common.width() > 0.5 && common.height() > 0.5)
                        << "parts " << a << " and " << b << " overlap";
                }
            }
        }
}
