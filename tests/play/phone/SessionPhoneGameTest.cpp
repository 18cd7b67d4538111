/*
 * Tests SessionPhoneGame, which presents a DrivenSession's play to PhoneRoom as a PhoneGame, and
 * tests the two together. The FiveTiles fixture plays verse 0 of its own globals with a draw that
 * always takes the lowest covered tile, so tiles move in the order 0, 1, 2 and the test knows the
 * right tile. Tests drive the session with its own calls (start, ticks, clicks, typed numbers,
 * endPause). They check that the game's signals, the room's rounds and outcomes, the phones'
 * points, and the board's score and team totals agree.
 */
#include "play/phone/SessionPhoneGame.h"
#include "DrivenSession.h"
#include "FirstCoveredDraw.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "play/ScoreShares.h"
#include "play/phone/PhoneRoom.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// A verse game of five tiles on a hand-driven session whose draw always takes the
// first covered tile, phones over it, and a clock the test moves.
struct FiveTiles {
    // Members are built in declared order: cues, then the session over them, the game over the
    // session, the clock and counters, and last the room over the game.
    FiveTiles()
        : session(GameMode::Verse, globals(), cues), game(session),
          room(
              game, [this] { return now; }, [this] { return bits++; })
    {
        // Replaces the play's random draw so the next moving tile is always the first covered one.
        session.play().setRandom(firstCoveredDraw(session.play()));
        session.chooseQuestion(0);
    }
    static const QuizGlobals &globals()
    {
        // Built once on first use and kept for the whole run, so each session's reference to it
        // stays valid.
        static const QuizGlobals kept = [] {
            QuizGlobals g;
            g.verseTable[0] = {"가 나", "책", "1", "2"}; // two words and the reference: five tiles
            return g;
        }();
        return kept;
    }
    int join(const QString &name, int team = -1)
    {
        // Each player from a phone of its own.
        const PhoneRoom::Join joined = room.join(u"10.0.1."_qs + QString::number(++phones), room.code(), name, team);
        EXPECT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined) << name.toStdString();
        return joined.player;
    }
    int points(int player) const { return room.player(player)->points; }
    GamePlay &play() { return session.play(); }

    RecordedCues cues;
    DrivenSession session;
    SessionPhoneGame game;
    qint64 now = 0;
    int phones = 0;
    // The room's random source counts up from 1.
    quint32 bits = 1;
    PhoneRoom room;
};

using Outcome = PhoneRoom::AnswerOutcome;

} // namespace

TEST(SessionPhoneGame, TellsLaunchesAnswersThePauseAndTheEndFromTheSessionsSignals)
{
    FiveTiles t;
    QSignalSpy started(&t.game, &PhoneGame::started);
    QSignalSpy launched(&t.game, &PhoneGame::movingTileLaunched);
    QSignalSpy gone(&t.game, &PhoneGame::movingTileGone);
    QSignalSpy pauses(&t.game, &PhoneGame::pauseStarted);
    QSignalSpy pauseEnds(&t.game, &PhoneGame::pauseEnded);
    QSignalSpy finished(&t.game, &PhoneGame::finished);

    EXPECT_FALSE(t.game.running());
    EXPECT_TRUE(t.game.coveredTiles().isEmpty()) << "no tile is covered before the game";
    // start emits started once and launches tile 0 with all five tiles covered.
    ASSERT_TRUE(t.session.start());
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched.at(0).at(0).toInt(), 0);
    EXPECT_EQ(t.game.coveredTiles(), (QList<int>{0, 1, 2, 3, 4}));

    // Ticks that only move the tile along.
    for (int i = 0; i < 5; ++i)
        t.play().tickTrack();
    EXPECT_EQ(launched.size(), 1) << "ticks that only move the tile are no launch";

    EXPECT_FALSE(t.game.wouldBeRight(3));
    EXPECT_EQ(t.play().score(), 0);
    // Answered with kNoTeam; a wrong tile starts the board's pause, as a click would.
    EXPECT_EQ(t.game.answer(3, PhoneGame::kNoTeam), AnswerOutcome::Wrong);
    EXPECT_EQ(pauses.size(), 1);
    EXPECT_TRUE(t.game.paused());
    EXPECT_EQ(t.game.answer(0, PhoneGame::kNoTeam), AnswerOutcome::NotTaken) << "in the pause, as for a click";
    t.play().endPause();
    EXPECT_EQ(pauseEnds.size(), 1);

    EXPECT_TRUE(t.game.wouldBeRight(0));
    // Tile 0 is right: movingTileGone, then the draw launches tile 1.
    EXPECT_EQ(t.game.answer(0, PhoneGame::kNoTeam), AnswerOutcome::Right);
    EXPECT_EQ(gone.size(), 1);
    ASSERT_EQ(launched.size(), 2);
    EXPECT_EQ(launched.at(1).at(0).toInt(), 1);
    EXPECT_EQ(t.game.coveredTiles(), (QList<int>{1, 2, 3, 4}));

    // The tile runs off the end of the track and sets off again: a launch of the same tile.
    for (int i = 0; i < 10'000 && launched.size() == 2; ++i)
        t.play().tickTrack();
    // The loop stops at the relaunch, bounded at 10,000 ticks.
    ASSERT_EQ(launched.size(), 3);
    EXPECT_EQ(launched.at(2).at(0).toInt(), 1);

    // Clicking the current tile until the play leaves Ing ends the game, with finished heard once.
    while (t.play().state() == GameState::Ing)
        t.session.answer(t.play().currentTile());
    EXPECT_EQ(finished.size(), 1);
    // Afterwards no tile moves and none is covered.
    EXPECT_EQ(t.game.movingTile(), PhoneGame::kNoTile);
    EXPECT_TRUE(t.game.coveredTiles().isEmpty());
}

TEST(SessionPhoneGame, TheTurnFollowsTheTeamsAndIsAnnouncedOnlyWhenItChanges)
{
    FiveTiles t;
    QSignalSpy turns(&t.game, &PhoneGame::turnChanged);
    EXPECT_EQ(t.game.turnTeam(), PhoneGame::kNoTeam);
    // Setting teams puts the turn on team 0.
    t.session.teams().setTeams({u"사랑"_qs, u"소망"_qs, u"믿음"_qs});
    EXPECT_EQ(t.game.turnTeam(), 0);
    t.session.teams().showScoreboard(); // a change of the board that leaves the turn
    t.session.teams().pickTeam(2);
    t.session.teams().switchOff();
    // Three changes, to 0, 2 and kNoTeam; the scoreboard added none.
    ASSERT_EQ(turns.size(), 3);
    EXPECT_EQ(turns.at(0).at(0).toInt(), 0);
    EXPECT_EQ(turns.at(1).at(0).toInt(), 2);
    EXPECT_EQ(turns.at(2).at(0).toInt(), PhoneGame::kNoTeam);
}

// Each line: who answers (a phone by name, or "click" for the operator's mouse),
// which tile, and what must come of it, in the order the answers reach the laptop.
struct Step {
    const char *who;
    int tile;
    Outcome outcome;
};

struct ModeCase {
    const char *name;
    PhoneRoom::Mode mode;
    // The answers, in the order they are given.
    std::vector<Step> steps;
    // Points of a, b and c (team 1 has c) afterwards, and the board's running score.
    std::array<int, 3> points;
    int score;
    // Tiles still covered afterwards.
    QList<int> covered;
};

TEST(SessionPhoneGame, PhonesDriveTheSessionInBothModes)
{
    // Tile 0 moves first; the draw takes the first covered tile next.
    const std::vector<ModeCase> cases = {
        {"team turns: the first answer counts, a teammate's right tap after it comes late",
         PhoneRoom::Mode::TeamTurns,
         {{"c", 0, Outcome::NotYourTurn}, {"a", 0, Outcome::Right}, {"b", 0, Outcome::Late}, {"c", 0, Outcome::Stale}},
         {1, 0, 0},
         1,
         {1, 2, 3, 4}},
        {"team turns: a wrong answer holds the board, as a click does",
         PhoneRoom::Mode::TeamTurns,
         {{"a", 3, Outcome::Wrong}, {"b", 0, Outcome::Stale}, {"click", 0, Outcome::Stale}},
         {-1, 0, 0},
         -1,
         {0, 1, 2, 3, 4}},
        {"team turns: a click takes the tile first, the phones' answers for it come late",
         PhoneRoom::Mode::TeamTurns,
         {{"click", 0, Outcome::Right}, {"a", 0, Outcome::Late}},
         {0, 0, 0},
         1,
         {1, 2, 3, 4}},
        {"everyone: a wrong phone alone pauses, the board and other phones go on",
         PhoneRoom::Mode::Everyone,
         {{"a", 3, Outcome::Wrong},
          {"a", 0, Outcome::ShutOut},
          {"c", 2, Outcome::Wrong},
          {"c", 2, Outcome::Repeated},
          {"b", 0, Outcome::Right},
          {"c", 0, Outcome::Late},
          {"c", 3, Outcome::Stale}},
         {-1, 1, -1},
         1,
         {1, 2, 3, 4}},
        {"everyone: a tile already found is not counted",
         PhoneRoom::Mode::Everyone,
         {{"b", 0, Outcome::Right}, {"a", 0, Outcome::Late}, {"c", 0, Outcome::Late}},
         {0, 1, 0},
         1,
         {1, 2, 3, 4}},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(c.name);
        FiveTiles t;
        // The board and the room get the same two teams; a and b join team 0, c team 1.
        t.session.teams().setTeams({u"1팀"_qs, u"2팀"_qs});
        t.room.setTeams({u"1팀"_qs, u"2팀"_qs});
        t.room.setMode(c.mode);
        const std::map<std::string, int> players = {
            {"a", t.join(u"a"_qs, 0)}, {"b", t.join(u"b"_qs, 0)}, {"c", t.join(u"c"_qs, 1)}};
        ASSERT_TRUE(t.session.start());
        // Every phone answer in a case uses this first round, so after a pause or a found tile the
        // same number comes back Stale or Late.
        const int round = t.room.round();
        for (const Step &step : c.steps) {
            SCOPED_TRACE(std::string(step.who) + " answers " + std::to_string(step.tile));
            if (std::string(step.who) == "click") {
                const AnswerOutcome clicked = t.session.answer(step.tile);
                // A click is no phone: "stale" here means the board did not take it.
                const Outcome seen = clicked == AnswerOutcome::Right   ? Outcome::Right
                                     : clicked == AnswerOutcome::Wrong ? Outcome::Wrong
                                                                       : Outcome::Stale;
                EXPECT_EQ(seen, step.outcome);
                continue;
            }
            EXPECT_EQ(t.room.answer(players.at(step.who), round, step.tile), step.outcome);
        }
        EXPECT_EQ((std::array<int, 3>{t.points(players.at("a")), t.points(players.at("b")), t.points(players.at("c"))}),
                  c.points);
        // A phone's wrong answer reaches the board only in team turns, so the second case ends at
        // -1 and the everyone cases at 1.
        EXPECT_EQ(t.play().score(), c.score);
        EXPECT_EQ(t.game.coveredTiles(), c.covered);
    }
}

TEST(SessionPhoneGame, InThePauseNoPhoneCountsAndAfterItANewRoundOpens)
{
    FiveTiles t;
    const int a = t.join(u"a"_qs);
    ASSERT_TRUE(t.session.start());
    const int first = t.room.round();
    EXPECT_EQ(t.session.answer(4), AnswerOutcome::Wrong) << "the operator's click holds the board";
    // The click's pause closed the round.
    EXPECT_FALSE(t.room.roundOpen());
    EXPECT_EQ(t.room.answer(a, first, 0), Outcome::Stale);
    t.play().endPause();
    ASSERT_TRUE(t.room.roundOpen());
    // The round after the pause has a higher number.
    EXPECT_GT(t.room.round(), first);
    EXPECT_EQ(t.room.answer(a, first, 0), Outcome::Stale) << "an answer given before the pause comes late";
    EXPECT_EQ(t.room.answer(a, t.room.round(), 0), Outcome::Right);
}

TEST(SessionPhoneGame, ARejoinedPhoneKeepsItsPointsAndCannotTryATileTwice)
{
    FiveTiles t;
    const int a = t.join(u"a"_qs);
    ASSERT_TRUE(t.session.start());
    // a is charged -1 and tile 2 is tried.
    EXPECT_EQ(t.room.answer(a, t.room.round(), 2), Outcome::Wrong);
    const QByteArray token = t.room.player(a)->token;
    // Waits out the shut-out from the wrong answer.
    t.now += PhoneRoom::kShutOutMs;

    const PhoneRoom::Join again = t.room.rejoin(u"10.0.0.10"_qs, token);
    ASSERT_EQ(again.outcome, PhoneRoom::JoinOutcome::Rejoined);
    EXPECT_EQ(again.player, a);
    EXPECT_EQ(t.points(a), -1);
    // The rejoined seat still has tile 2 as tried.
    EXPECT_EQ(t.room.answer(again.player, t.room.round(), 2), Outcome::Repeated);
    // -1 plus the right answer gives 0.
    EXPECT_EQ(t.room.answer(again.player, t.room.round(), 0), Outcome::Right);
    EXPECT_EQ(t.points(a), 0);
    // An unknown token gets no seat.
    EXPECT_EQ(t.room.rejoin(u"10.0.0.10"_qs, "0123").outcome, PhoneRoom::JoinOutcome::UnknownToken);
}

TEST(SessionPhoneGame, TheRoundsEndWithTheGameWhetherFinishedOrTimedOut)
{
    for (const bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time out" : "all found");
        FiveTiles t;
        const int a = t.join(u"a"_qs);
        int finished = 0;
        QObject::connect(&t.room, &PhoneRoom::gameFinished, [&finished] { ++finished; });
        ASSERT_TRUE(t.session.start());
        if (timeOut) {
            // Up to 1000 clock ticks, until time runs out.
            for (int i = 0; i < 1000 && t.play().state() == GameState::Ing; ++i)
                t.play().tickClock();
        } else {
            // Five right answers in a row earn a 5 points.
            while (t.play().state() == GameState::Ing)
                ASSERT_EQ(t.room.answer(a, t.room.round(), t.play().currentTile()), Outcome::Right);
        }
        // gameFinished comes exactly once either way.
        ASSERT_EQ(finished, 1);
        EXPECT_FALSE(t.room.roundOpen());
        EXPECT_EQ(t.room.answer(a, t.room.round(), 0), Outcome::Stale);
        const QList<PlayerStanding> standings = t.room.standings();
        ASSERT_EQ(standings.size(), 1);
        EXPECT_EQ(standings.at(0).points, timeOut ? 0 : 5);
    }
}

TEST(SessionPhoneGame, EveryListAtTheEndCountsTheLastAnswerAndASharedGameGoesToTheTeamsByRightAnswers)
{
    enum class Teams { TakeTurns, AnswerTogether, None };
    enum class Last { Phone, Mouse, Keys };
    for (const Teams teams : {Teams::TakeTurns, Teams::AnswerTogether, Teams::None}) {
        for (const Last last : {Last::Phone, Last::Mouse, Last::Keys}) {
            SCOPED_TRACE("teams " + std::to_string(int(teams)) + ", last answer by " + std::to_string(int(last)));
            FiveTiles t;
            if (teams != Teams::None) {
                t.session.teams().setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
                t.room.setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
            }
            t.session.teams().setEveryoneAnswers(teams == Teams::AnswerTogether);
            // Teams that take turns use TeamTurns; shared answering and no teams use Everyone.
            t.room.setMode(teams == Teams::TakeTurns ? PhoneRoom::Mode::TeamTurns : PhoneRoom::Mode::Everyone);
            const int a = t.join(u"a"_qs, teams == Teams::None ? -1 : 0);
            const int c = t.join(u"c"_qs, teams == Teams::None ? -1 : 1);
            QList<PlayerStanding> told;
            QObject::connect(&t.room, &PhoneRoom::gameFinished,
                             [&told](const QList<PlayerStanding> &lines) { told = lines; });
            ASSERT_TRUE(t.session.start());
            // The turn is team 0 only when teams take turns.
            EXPECT_EQ(t.game.turnTeam(), teams == Teams::TakeTurns ? 0 : PhoneGame::kNoTeam);

            // Three tiles by a's phone, one by c's (a's again in team turns), the last by `last`.
            for (int i = 0; i < 4; ++i) {
                // In team turns team 0 holds the turn, so a answers the fourth tile too; otherwise
                // c does.
                const int player = i == 3 && teams != Teams::TakeTurns ? c : a;
                ASSERT_EQ(t.room.answer(player, t.room.round(), t.play().currentTile()), Outcome::Right);
            }
            const int tile = t.play().currentTile();
            if (last == Last::Phone) {
                ASSERT_EQ(t.room.answer(a, t.room.round(), tile), Outcome::Right);
            } else if (last == Last::Mouse) {
                ASSERT_EQ(t.session.answer(tile), AnswerOutcome::Right);
            } else {
                // The typed number is one-based: tile 4 is typed as 5.
                t.session.typeDigit(tile + 1);
                t.session.answerTypedNumber();
            }
            ASSERT_EQ(t.play().state(), GameState::Finish);

            // The list the phones and the join panel get is the room's as it stands now.
            ASSERT_EQ(told.size(), 2);
            // Both players' points in the list match the room's, so the last answer, however it
            // was given, counted before the list went out.
            for (const PlayerStanding &line : told)
                EXPECT_EQ(line.points, t.points(line.player)) << line.nickname.toStdString();
            // Outside team turns a took tiles 0 to 2, plus the last one when it came by phone.
            const int aRights = last == Last::Phone ? 4 : 3;
            // In team turns a also took tile 3.
            EXPECT_EQ(t.points(a), teams == Teams::TakeTurns ? aRights + 1 : aRights);

            const int score = t.play().score();
            // ::Teams names the global type that the local enum Teams hides.
            const ::Teams &board = t.session.teams().teams();
            if (teams == Teams::TakeTurns) {
                EXPECT_EQ(board.total(0), score);
                // After the game the turn has passed to team 1.
                EXPECT_EQ(board.turn(), 1);
            } else if (teams == Teams::AnswerTogether) {
                // The shared score goes to the teams by right answers, aRights for a's team and 1
                // for c's, as shareScore splits it.
                EXPECT_EQ(std::vector<int>({board.total(0), board.total(1)}), shareScore(score, {aRights, 1}));
                EXPECT_EQ(board.total(0) + board.total(1), score);
                EXPECT_EQ(board.turn(), 0) << "the turn does not pass";
            }
        }
    }
}
