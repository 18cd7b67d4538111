#include "DrivenSession.h"
#include "LaptopOnLoopback.h"
#include "RawPlayingPhone.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/phone/EachOnOwnRoom.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kPhones = 30;

// How a phone plays each word: a third answer right at once, a third wrong at once,
// and a third right halfway through the word's passage; the last phone keeps silent
// on every other word, so that those words run their whole passage while the others
// end as soon as everyone has answered. Those who answer at once try a second answer.
enum class Way { RightAtOnce, WrongAtOnce, RightHalfway };

Way wayOf(int phone)
{
    return static_cast<Way>(phone % 3);
}

bool silentOn(int phone, int word)
{
    return phone == kPhones - 1 && word % 2 == 1;
}

// The covered tile a wrong answer names: the first that is not the word's, or the
// word's own when it is the last covered (no wrong one is left to name).
int wrongTile(const QJsonObject &round, int wordTile)
{
    for (const QJsonValue tile : round.value("covered").toArray()) {
        if (tile.toInt() != wordTile)
            return tile.toInt();
    }
    return wordTile;
}

QList<QJsonObject> heardFor(const RawPlayingPhone &phone, const QString &type, int word)
{
    QList<QJsonObject> found;
    for (const QJsonObject &message : phone.heard(type)) {
        if (message.value("round").toInt() == word)
            found.append(message);
    }
    return found;
}

} // namespace

// A class of thirty phones over raw frames (so that the Windows build plays it too)
// plays a whole verse game and a whole name game each on their own: every phone hears
// every word once, answers it once (a second answer is refused), and hears its verdict
// with the points the rules give; the game ends with every phone told.
TEST(PhonesPlayEachOnTheirOwn, ThirtyPhonesOverRawFramesPlayAWholeVerseGameAndAWholeNameGame)
{
    for (const GameMode mode : {GameMode::Verse, GameMode::Name}) {
        SCOPED_TRACE(mode == GameMode::Verse ? "verse" : "names");
        LaptopOnLoopback l(mode);
        l.room.setMode(PhoneRoom::Mode::EachOnOwn);
        EachOnOwnGame &game = l.room.eachOnOwn().game();
        EachOnOwnPlay driver(game, l.session);
        neverComesDue(driver.timer());

        std::vector<std::unique_ptr<RawPlayingPhone>> phones;
        for (int i = 0; i < kPhones; ++i) {
            phones.push_back(
                std::make_unique<RawPlayingPhone>(l.server.port(), QStringLiteral("폰%1").arg(i), -1, l.room.code()));
            ASSERT_TRUE(phones.back()->opened()) << i;
            phones.back()->onRound = [&game, i](const QJsonObject &round) {
                const int word = round.value("round").toInt();
                if (round.value("mode").toString() != u"each" || silentOn(i, word))
                    return -1;
                switch (wayOf(i)) {
                case Way::RightAtOnce:
                    return game.wordTile();
                case Way::WrongAtOnce:
                    return wrongTile(round, game.wordTile());
                case Way::RightHalfway:
                    break;
                }
                return -1;
            };
        }
        ASSERT_TRUE(waitUntil([&] { return l.link.seatedCount() == kPhones; }));

        // Long enough for every word to run its whole time, as the teacher sets it.
        for (int i = 0; i < 10; ++i)
            l.session.lengthen();
        ASSERT_TRUE(l.session.start());
        ASSERT_TRUE(game.running());
        const int words = game.wordCount();
        ASSERT_EQ(words, l.play.tileCount());
        std::vector<double> fractions(kPhones, 0.0);
        for (int word = 0; word < words; ++word) {
            SCOPED_TRACE(word);
            ASSERT_EQ(game.word(), word);
            const int tile = game.wordTile();
            const auto everyPhone = [&](const QString &type, int count) {
                return std::all_of(phones.begin(), phones.end(),
                                   [&](const auto &phone) { return heardFor(*phone, type, word).size() >= count; });
            };
            ASSERT_TRUE(everyPhone(u"round"_qs, 1) || waitUntil([&] { return everyPhone(u"round"_qs, 1); }));
            const QJsonObject round = heardFor(*phones.front(), u"round"_qs, word).first();
            EXPECT_EQ(round.value("of").toInt(), words);
            const qint64 passage = round.value("ms").toInteger();
            ASSERT_GT(passage, 0);

            // Those who answer at once are taken; each then tries a second answer.
            const auto answeredAtOnce = [&](int i) { return wayOf(i) != Way::RightHalfway && !silentOn(i, word); };
            ASSERT_TRUE(waitUntil([&] {
                for (int i = 0; i < kPhones; ++i) {
                    if (answeredAtOnce(i) && heardFor(*phones[i], u"taken"_qs, word).isEmpty())
                        return false;
                }
                return true;
            }));
            const auto refusedAgain = [&](int i) {
                const QList<QJsonObject> refused = phones[i]->heard(u"ignored"_qs);
                return std::count_if(refused.begin(), refused.end(),
                                     [](const QJsonObject &m) { return m.value("reason").toString() == u"again"; });
            };
            for (int i = 0; i < kPhones; ++i) {
                if (answeredAtOnce(i))
                    phones[i]->answer(word, tile);
            }
            ASSERT_TRUE(waitUntil([&] {
                for (int i = 0; i < kPhones; ++i) {
                    if (answeredAtOnce(i) && refusedAgain(i) < word + 1)
                        return false;
                }
                return true;
            })) << "a second answer is refused";
            // Halfway through the passage the rest answer, right.
            l.now += passage / 2;
            for (int i = 0; i < kPhones; ++i) {
                if (wayOf(i) == Way::RightHalfway && !silentOn(i, word))
                    phones[i]->answer(word, tile);
            }
            if (silentOn(kPhones - 1, word)) {
                // Nobody's answer ends this word early: it runs its whole passage.
                ASSERT_TRUE(waitUntil([&] {
                    return std::all_of(phones.begin(), phones.end() - 1, [&](const auto &phone) {
                        return !heardFor(*phone, u"taken"_qs, word).isEmpty();
                    });
                }));
                EXPECT_EQ(game.word(), word) << "a word waits for every seated phone";
                l.now += passage - passage / 2;
                driver.tick();
            }
            ASSERT_TRUE(waitUntil([&] { return everyPhone(u"verdict"_qs, 1); }));

            for (int i = 0; i < kPhones; ++i) {
                SCOPED_TRACE(i);
                const QList<QJsonObject> verdicts = heardFor(*phones[i], u"verdict"_qs, word);
                ASSERT_EQ(verdicts.size(), 1);
                const QJsonObject &verdict = verdicts.first();
                int answer = -1;
                if (!silentOn(i, word))
                    answer = wayOf(i) == Way::WrongAtOnce ? wrongTile(round, tile) : tile;
                if (answer == tile)
                    fractions[i] +=
                        wayOf(i) != Way::RightHalfway ? 1.0 : 1.0 - 0.5 * double(passage / 2) / double(passage);
                EXPECT_EQ(verdict.value("tile").toInt(), tile);
                EXPECT_EQ(verdict.value("answer").toInt(), answer);
                EXPECT_EQ(verdict.value("right").toBool(), answer == tile);
                // A game is worth 100, each word its share: in full at once, half at the end.
                EXPECT_EQ(verdict.value("points").toInt(), int(std::floor(100.0 * fractions[i] / words + 0.5)));
                EXPECT_EQ(heardFor(*phones[i], u"round"_qs, word).size(), 1) << "every word is heard once";
            }
            // The result is shown, then the next word sets off (or the game ends).
            l.now += EachOnOwnGame::kResultShownMs;
            driver.tick();
        }

        // The game ends after its last word, and every phone is told.
        EXPECT_FALSE(game.running());
        EXPECT_EQ(l.play.state(), GameState::Finish);
        const auto told = [&] {
            return std::all_of(phones.begin(), phones.end(), [](const auto &phone) {
                return !phone->heard(u"closed"_qs).isEmpty() && !phone->heard(u"scores"_qs).isEmpty();
            });
        };
        ASSERT_TRUE(waitUntil(told));
        for (int i = 0; i < kPhones; ++i) {
            const QJsonArray lines = phones[i]->heard(u"scores"_qs).last().value("lines").toArray();
            for (const QJsonValue line : lines) {
                if (line.toObject().value("me").toBool()) {
                    EXPECT_EQ(line.toObject().value("points").toInt(),
                              int(std::floor(100.0 * fractions[i] / words + 0.5)))
                        << i;
                }
            }
        }
    }
}
