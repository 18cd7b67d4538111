#include "DrivenSession.h"
#include "EventWait.h"
#include "LaptopOnLoopback.h"
#include "RawPhone.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/phone/EachOnOwnRoom.h"
#include "services/phone/PhoneRequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The laptop on loopback playing each on their own: the session's play follows the
// room's game, which runs on the test's clock; its timer never comes due.
struct EachLaptop : LaptopOnLoopback {
    EachLaptop()
    {
        room.setMode(PhoneRoom::Mode::EachOnOwn);
        neverComesDue(driver.timer());
    }
    EachOnOwnGame &each() { return room.eachOnOwn().game(); }
    // The clock moves on by `ms` and the game hears it.
    void wait(qint64 ms)
    {
        now += ms;
        driver.tick();
    }

    EachOnOwnPlay driver{room.eachOnOwn().game(), session};
};

// A phone over raw frames that keeps every message it hears, and joins or comes back
// as the test tells it.
struct HearingPhone {
    explicit HearingPhone(quint16 port) : phone(port)
    {
        phone.setOnData([this] { take(); });
        opened = phone.openWebSocket(port);
        take();
    }
    void take()
    {
        // The handshake's reply is read by the opening itself.
        if (!opened)
            return;
        while (const auto frame = phone.takeFrame()) {
            if ((frame->first & 0x0F) == 0x8)
                closed = true;
            else
                heard.append(QJsonDocument::fromJson(frame->second).object());
        }
    }
    // A request as the table writes it.
    void send(const char *type, const QJsonObject &fields)
    {
        const QByteArray text = writePhoneRequest(QLatin1StringView(type), fields);
        ASSERT_FALSE(text.isEmpty()) << type;
        phone.send(RawPhone::frame(0x81, text));
    }
    void join(const QString &code, const QString &name) { send("join", {{"code", code}, {"name", name}}); }
    void answer(int round, int tile) { send("answer", {{"round", round}, {"tile", tile}}); }
    QList<QJsonObject> of(const QString &type) const
    {
        QList<QJsonObject> matching;
        for (const QJsonObject &message : heard) {
            if (message.value("t").toString() == type)
                matching.append(message);
        }
        return matching;
    }
    bool hears(const QString &type, qsizetype count = 1)
    {
        return waitUntil([&] { return of(type).size() >= count || closed; }) && of(type).size() >= count;
    }
    QJsonObject last(const QString &type) const { return of(type).value(of(type).size() - 1); }

    RawPhone phone;
    bool opened = false;
    bool closed = false;
    QList<QJsonObject> heard;
};

} // namespace

// Every phone hears every word, answers it once, and hears its own verdict when the
// word closes; one that stays silent holds the word until its passage is over.
TEST(EachOnOwnLink, PhonesOverRawFramesPlayAWholeGameEachOnTheirOwn)
{
    EachLaptop l;
    enum Way { Right, Wrong, Silent };
    const std::vector<Way> ways{Right, Wrong, Silent, Right, Wrong, Right};
    std::vector<std::unique_ptr<HearingPhone>> phones;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        phones.push_back(std::make_unique<HearingPhone>(l.server.port()));
        ASSERT_TRUE(phones.back()->opened);
        ASSERT_TRUE(phones.back()->hears(u"hello"_qs));
        EXPECT_EQ(phones.back()->last(u"hello"_qs).value("mode").toString(), u"each"_qs);
        phones.back()->join(l.room.code(), u"폰"_qs + QString::number(i));
        ASSERT_TRUE(phones.back()->hears(u"welcome"_qs));
    }
    // Time enough for every word to run its whole passage.
    for (int i = 0; i < 8; ++i)
        l.session.lengthen();
    std::vector<EachWordResult> results; // as the projector is told
    QObject::connect(&l.each(), &EachOnOwnGame::wordClosed, &l.each(),
                     [&results](const EachWordResult &result) { results.push_back(result); });
    ASSERT_TRUE(l.session.start());
    const int words = l.play.tileCount();
    for (int word = 0; word < words; ++word) {
        SCOPED_TRACE(word);
        ASSERT_EQ(l.each().word(), word);
        const int own = l.each().wordTile();
        for (std::size_t i = 0; i < phones.size(); ++i) {
            HearingPhone &phone = *phones[i];
            ASSERT_TRUE(phone.hears(u"round"_qs, word + 1)) << i;
            const QJsonObject round = phone.last(u"round"_qs);
            EXPECT_EQ(round.value("round").toInt(), word);
            EXPECT_EQ(round.value("mode").toString(), u"each"_qs);
            EXPECT_EQ(round.value("of").toInt(), words);
            EXPECT_GT(round.value("ms").toInteger(), 0);
            EXPECT_EQ(round.value("covered").toArray().size(), words - word);
            int tile = own;
            for (const QJsonValue covered : round.value("covered").toArray()) {
                if (ways[i] == Wrong && covered.toInt() != own)
                    tile = covered.toInt();
            }
            if (ways[i] != Silent)
                phone.answer(word, tile);
        }
        for (std::size_t i = 0; i < phones.size(); ++i) {
            if (ways[i] != Silent) {
                ASSERT_TRUE(phones[i]->hears(u"taken"_qs, word + 1)) << i;
            }
        }
        EXPECT_EQ(phones[0]->of(u"verdict"_qs).size(), word) << "the silent phone holds the word";
        l.wait(phones[0]->last(u"round"_qs).value("ms").toInteger());
        for (std::size_t i = 0; i < phones.size(); ++i) {
            ASSERT_TRUE(phones[i]->hears(u"verdict"_qs, word + 1)) << i;
            const QJsonObject verdict = phones[i]->last(u"verdict"_qs);
            EXPECT_EQ(verdict.value("round").toInt(), word);
            EXPECT_EQ(verdict.value("tile").toInt(), own) << "where the word belonged";
            // Six phones, one silent; the two wrong ones are right on the last word, the only tile left.
            const QJsonObject count = verdict.value("count").toObject();
            EXPECT_EQ(count, (QJsonObject{{"of", 6}, {"right", word + 1 == words ? 5 : 3}, {"none", 1}})) << i;
            ASSERT_EQ(results.size(), std::size_t(word + 1));
            EXPECT_EQ(count, (QJsonObject{{"of", results.back().open},
                                          {"right", results.back().right},
                                          {"none", results.back().open - results.back().answered}}))
                << "the projector's count";
            if (ways[i] == Silent) {
                EXPECT_EQ(verdict.value("answer").toInt(), -1);
                EXPECT_FALSE(verdict.value("right").toBool());
            } else {
                EXPECT_EQ(verdict.value("answer").toInt(), phones[i]->last(u"taken"_qs).value("tile").toInt());
                EXPECT_EQ(verdict.value("right").toBool(), verdict.value("answer") == verdict.value("tile"));
            }
        }
        if (word + 1 < words)
            l.wait(EachOnOwnGame::kResultShownMs);
    }
    ASSERT_EQ(l.play.state(), GameState::Finish);
    for (std::size_t i = 0; i < phones.size(); ++i) {
        HearingPhone &phone = *phones[i];
        ASSERT_TRUE(phone.hears(u"scores"_qs)) << i;
        ASSERT_TRUE(phone.hears(u"closed"_qs)) << i;
        EXPECT_EQ(phone.last(u"closed"_qs).value("round").toInt(), words - 1);
        // Right at once: the whole 100; wrong until the last word, where only its own tile is left.
        const int points = phone.last(u"verdict"_qs).value("points").toInt();
        EXPECT_EQ(points, ways[i] == Right ? 100 : ways[i] == Wrong ? int(std::lround(100.0 / words)) : 0) << i;
        for (const QJsonValue line : phone.last(u"scores"_qs).value("lines").toArray()) {
            if (line.toObject().value("me").toBool()) {
                EXPECT_EQ(line.toObject().value("points").toInt(), points) << "the scores are the game's points";
            }
        }
    }
}

TEST(EachOnOwnLink, APhoneIsToldWhyAnAnswerDidNotCountAndCatchesUpWhenItComesBack)
{
    EachLaptop l;
    HearingPhone ana(l.server.port());
    HearingPhone ben(l.server.port());
    for (HearingPhone *phone : {&ana, &ben}) {
        ASSERT_TRUE(phone->hears(u"hello"_qs));
        phone->join(l.room.code(), phone == &ana ? u"아나"_qs : u"벤"_qs);
        ASSERT_TRUE(phone->hears(u"welcome"_qs));
    }
    ASSERT_TRUE(l.session.start());
    ASSERT_TRUE(ana.hears(u"round"_qs));
    const int own = l.each().wordTile();

    struct Case {
        const char *name;
        int round, tile;
        const char *reason; // nullptr: taken
    };
    const Case cases[] = {
        {"another word's round", 1, own, "late"},
        {"past the board", 0, 99, "not-covered"},
        {"the answer", 0, own, nullptr},
        {"the same again", 0, own, "again"},
        {"another tile after it", 0, (own + 1) % l.play.tileCount(), "again"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype ignoredBefore = ana.of(u"ignored"_qs).size();
        const qsizetype takenBefore = ana.of(u"taken"_qs).size();
        ana.answer(c.round, c.tile);
        if (c.reason) {
            ASSERT_TRUE(ana.hears(u"ignored"_qs, ignoredBefore + 1));
            EXPECT_EQ(ana.last(u"ignored"_qs).value("reason").toString(), QString::fromLatin1(c.reason));
            EXPECT_EQ(ana.of(u"taken"_qs).size(), takenBefore);
        } else {
            ASSERT_TRUE(ana.hears(u"taken"_qs, takenBefore + 1));
            EXPECT_EQ(ana.last(u"taken"_qs), (QJsonObject{{"t", "taken"}, {"round", 0}, {"tile", own}}));
        }
    }

    // Ana's page reloads: it comes back by its token to the word it answered.
    HearingPhone reloaded(l.server.port());
    ASSERT_TRUE(reloaded.hears(u"hello"_qs));
    reloaded.send("rejoin", {{"token", ana.last(u"welcome"_qs).value("token")}});
    ASSERT_TRUE(reloaded.hears(u"round"_qs));
    EXPECT_EQ(reloaded.last(u"round"_qs).value("answered").toInt(-1), own);
    reloaded.answer(0, own);
    ASSERT_TRUE(reloaded.hears(u"ignored"_qs));
    EXPECT_EQ(reloaded.last(u"ignored"_qs).value("reason").toString(), u"again"_qs);

    // A newcomer during the word waits for the next.
    HearingPhone cleo(l.server.port());
    ASSERT_TRUE(cleo.hears(u"hello"_qs));
    cleo.join(l.room.code(), u"클레오"_qs);
    ASSERT_TRUE(cleo.hears(u"wait"_qs));
    EXPECT_TRUE(cleo.of(u"round"_qs).isEmpty());
    cleo.answer(0, own);
    ASSERT_TRUE(cleo.hears(u"ignored"_qs));
    EXPECT_EQ(cleo.last(u"ignored"_qs).value("reason").toString(), u"from-next"_qs);

    ben.answer(0, own);
    ASSERT_TRUE(reloaded.hears(u"verdict"_qs)) << "the word closes once Ben has answered too";
    EXPECT_TRUE(cleo.of(u"verdict"_qs).isEmpty()) << "the word was not Cleo's";
    EXPECT_EQ(reloaded.last(u"verdict"_qs).value("right").toBool(), true);
    l.wait(EachOnOwnGame::kResultShownMs);
    ASSERT_TRUE(cleo.hears(u"round"_qs)) << "the next word is Cleo's too";
    EXPECT_EQ(cleo.last(u"round"_qs).value("round").toInt(), 1);
    EXPECT_TRUE(ana.closed) << "the old page's connection gave way to the reload";
}

// Between two words the game is still on: a page reloaded then hears how its last
// word went, with its points, and a newcomer that the next word is its first; both
// then hear the next word. A phone whose seat was given up and taken by someone new
// hears no one else's verdict.
TEST(EachOnOwnLink, APhoneBackBetweenTwoWordsHearsItsLastVerdictAndTheNextWord)
{
    EachLaptop l;
    HearingPhone ana(l.server.port());
    auto ben = std::make_unique<HearingPhone>(l.server.port());
    for (HearingPhone *phone : {&ana, ben.get()}) {
        ASSERT_TRUE(phone->hears(u"hello"_qs));
        phone->join(l.room.code(), phone == &ana ? u"아나"_qs : u"벤"_qs);
        ASSERT_TRUE(phone->hears(u"welcome"_qs));
    }
    const int bens = 1;
    ASSERT_EQ(l.room.player(bens)->nickname, u"벤"_qs);
    ASSERT_TRUE(l.session.start());
    ASSERT_TRUE(ana.hears(u"round"_qs));
    const int own = l.each().wordTile();
    ana.answer(0, own);
    ben->answer(0, (own + 1) % l.play.tileCount());
    ASSERT_TRUE(ana.hears(u"verdict"_qs));
    ASSERT_TRUE(ben->hears(u"verdict"_qs));
    ASSERT_EQ(l.each().word(), EachOnOwnGame::kNoWord) << "between two words";
    ASSERT_TRUE(l.each().running());
    const QJsonObject anasVerdict = ana.last(u"verdict"_qs);
    ASSERT_TRUE(anasVerdict.value("right").toBool());
    ASSERT_GT(anasVerdict.value("points").toInt(), 0);

    HearingPhone reloaded(l.server.port());
    ASSERT_TRUE(reloaded.hears(u"hello"_qs));
    reloaded.send("rejoin", {{"token", ana.last(u"welcome"_qs).value("token")}});
    ASSERT_TRUE(reloaded.hears(u"welcome"_qs));
    ASSERT_TRUE(reloaded.hears(u"verdict"_qs)) << reloaded.heard.last().value("t").toString().toStdString();
    EXPECT_EQ(reloaded.last(u"verdict"_qs), anasVerdict);
    EXPECT_EQ(reloaded.last(u"welcome"_qs).value("points"), anasVerdict.value("points"));
    EXPECT_TRUE(reloaded.of(u"wait"_qs).isEmpty());

    HearingPhone cleo(l.server.port());
    ASSERT_TRUE(cleo.hears(u"hello"_qs));
    cleo.join(l.room.code(), u"클레오"_qs);
    ASSERT_TRUE(cleo.hears(u"wait"_qs)) << "the next word is Cleo's first";
    EXPECT_TRUE(cleo.of(u"verdict"_qs).isEmpty());

    // Ben's phone goes, his seat is given up and a newcomer takes it between the same two words.
    ben.reset();
    ASSERT_TRUE(waitUntil([&] { return !l.room.player(bens)->connected; }));
    l.room.unseat(bens);
    HearingPhone dana(l.server.port());
    ASSERT_TRUE(dana.hears(u"hello"_qs));
    dana.join(l.room.code(), u"다나"_qs);
    ASSERT_TRUE(dana.hears(u"wait"_qs));
    ASSERT_EQ(l.room.player(bens)->nickname, u"다나"_qs) << "Dana sits in Ben's seat";
    EXPECT_TRUE(dana.of(u"verdict"_qs).isEmpty()) << "Ben's verdict stays his";

    l.wait(EachOnOwnGame::kResultShownMs);
    for (HearingPhone *phone : {&reloaded, &cleo, &dana}) {
        ASSERT_TRUE(phone->hears(u"round"_qs));
        EXPECT_EQ(phone->last(u"round"_qs).value("round").toInt(), 1);
    }
}
