/*
 * Checks the phone request table from three sides. readPhoneRequest accepts a JSON text only when
 * its type is a known request and each field has the right kind and fits its bounds.
 * writePhoneRequest builds a message by the same table and returns empty bytes for anything that
 * would not read back. The fuzz corpus directory must hold one text frame for each type in
 * phoneRequests(). readAs folds the reader's optional result into a type name, so each case
 * compares a single string.
 */
#include "services/phone/PhoneRequests.h"
#include "services/phone/PhoneRequest.h"
#include "services/phone/WebSocketFrame.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The type a text reads as, or "none".
QString readAs(const QString &text)
{
    const std::optional<PhoneRequest> request = readPhoneRequest(text);
    return request ? QString(request->kind().type) : u"none"_qs;
}

} // namespace

TEST(PhoneRequests, MessagesReadAsTheirRequestOnlyWithEveryFieldInItsLimits)
{
    // Sixty-four characters is the longest token that reads; the case with one more character is
    // refused.
    const QString token64(64, u'a');
    struct Case {
        const char *name;
        QString text;
        QString type;
    };
    // Whole numbers read up to a billion either way: a round of -1000000000 reads, but a team or
    // child of 1000000001 does not. A child below 0, a fraction, text in place of a number, or
    // null is refused. Extra fields are ignored, but a missing required field is not. A type the
    // laptop itself sends is not a request.
    const std::vector<Case> cases{
        {"a join with a team", uR"({"t":"join","code":"0423","name":"다윗","team":1})"_qs, u"join"_qs},
        {"a join without teams", uR"({"t":"join","code":"0423","name":"다윗"})"_qs, u"join"_qs},
        {"a join with a field it does not know", uR"({"t":"join","code":"1","name":"a","x":[1]})"_qs, u"join"_qs},
        // Neither a name nor a child: the room refuses it as a join without a name.
        {"a join without a name", uR"({"t":"join","code":"0423"})"_qs, u"join"_qs},
        {"a join by a child's name", uR"({"t":"join","code":"0423","child":12,"team":0})"_qs, u"join"_qs},
        {"a child's id below 0", uR"({"t":"join","code":"0423","child":-1})"_qs, u"none"_qs},
        {"a child's id as text", uR"({"t":"join","code":"0423","child":"12"})"_qs, u"none"_qs},
        {"a child's id past a billion", uR"({"t":"join","code":"1","child":1000000001})"_qs, u"none"_qs},
        {"a name that is not text", uR"({"t":"join","code":"1","name":7})"_qs, u"none"_qs},
        {"leaving a seat", uR"({"t":"leave"})"_qs, u"leave"_qs},
        {"a code that is a number", uR"({"t":"join","code":423,"name":"a"})"_qs, u"none"_qs},
        {"a team that is text", uR"({"t":"join","code":"1","name":"a","team":"1"})"_qs, u"none"_qs},
        {"a fractional team", uR"({"t":"join","code":"1","name":"a","team":0.5})"_qs, u"none"_qs},
        {"a team past a billion", uR"({"t":"join","code":"1","name":"a","team":1000000001})"_qs, u"none"_qs},
        {"a token of 64", uR"({"t":"rejoin","token":")"_qs + token64 + uR"("})"_qs, u"rejoin"_qs},
        {"a token of 65", uR"({"t":"rejoin","token":")"_qs + token64 + uR"(a"})"_qs, u"none"_qs},
        {"a team choice", uR"({"t":"team","team":2})"_qs, u"team"_qs},
        {"a team choice without a team", uR"({"t":"team"})"_qs, u"none"_qs},
        {"an answer", uR"({"t":"answer","round":3,"tile":7})"_qs, u"answer"_qs},
        {"an answer for round -1e9", uR"({"t":"answer","round":-1000000000,"tile":0})"_qs, u"answer"_qs},
        {"an answer without its round", uR"({"t":"answer","tile":7})"_qs, u"none"_qs},
        {"an answer with a null tile", uR"({"t":"answer","round":3,"tile":null})"_qs, u"none"_qs},
        {"an unknown type", uR"({"t":"hack"})"_qs, u"none"_qs},
        {"a type that is not text", uR"({"t":1})"_qs, u"none"_qs},
        {"a message the laptop sends", uR"({"t":"round","round":1,"covered":[]})"_qs, u"none"_qs},
        {"an array", uR"([{"t":"team","team":2}])"_qs, u"none"_qs},
        {"not JSON", u"{\"t\":\"team\",\"team\":2"_qs, u"none"_qs},
    };
    // Each case is labelled with its name, so a failure says which message went wrong.
    for (const Case &c : cases)
        EXPECT_EQ(readAs(c.text), c.type) << c.name;
}

TEST(PhoneRequests, FieldsReadAsSentAndAnAbsentTeamAsNone)
{
    const std::optional<PhoneRequest> join = readPhoneRequest(uR"({"t":"join","code":"0423","name":"다윗"})"_qs);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->text(QLatin1StringView("code")), u"0423"_qs);
    EXPECT_EQ(join->text(QLatin1StringView("name")), u"다윗"_qs);
    // A missing team reads as -1, and a missing child reads as 0, which stands for a typed name.
    EXPECT_EQ(join->number(QLatin1StringView("team")), -1);
    EXPECT_EQ(join->number(QLatin1StringView("child")), 0) << "no child: a typed name";
    const std::optional<PhoneRequest> answer = readPhoneRequest(uR"({"t":"answer","round":12,"tile":-3})"_qs);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->number(QLatin1StringView("round")), 12);
    EXPECT_EQ(answer->number(QLatin1StringView("tile")), -3);
}

// The test phones write their messages by the table: what it writes reads back,
// and what it would not read is never written.
TEST(PhoneRequests, WrittenRequestsReadBackAndMisfitsAreNotWritten)
{
    // Fields go in as a QJsonObject and come out as UTF-8 bytes, which are turned back into text
    // to read.
    const QByteArray answer = writePhoneRequest(QLatin1StringView("answer"), {{"round", 4}, {"tile", 2}});
    const std::optional<PhoneRequest> read = readPhoneRequest(QString::fromUtf8(answer));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind().type, QLatin1StringView("answer"));
    EXPECT_EQ(read->number(QLatin1StringView("round")), 4);
    EXPECT_EQ(read->number(QLatin1StringView("tile")), 2);

    struct Case {
        const char *name;
        const char *type;
        QJsonObject fields;
    };
    // Each misfit gives an empty array instead of a message: an unknown type, a missing or extra
    // field, a number given as text, or a token one character past 64.
    const std::vector<Case> misfits{
        {"an unknown type", "hack", {}},
        {"a missing field", "answer", {{"round", 4}}},
        {"a field the request does not have", "team", {{"team", 1}, {"tile", 2}}},
        {"a number as text", "team", {{"team", "1"}}},
        {"a token too long", "rejoin", {{"token", QString(65, u'f')}}},
    };
    for (const Case &c : misfits)
        EXPECT_TRUE(writePhoneRequest(QLatin1StringView(c.type), c.fields).isEmpty()) << c.name;
}

// The fuzzer starts from a frame of every request in the table, so none goes
// unexplored: a new request needs its entry in fuzz/make_corpus.py.
TEST(PhoneRequests, TheFuzzCorpusHoldsAFrameOfEveryRequest)
{
    // QStringLiteral takes the macro directly, so it must expand to a string literal.
    const QDir corpus(QStringLiteral(KORVANEL_PHONE_CORPUS));
    ASSERT_TRUE(corpus.exists()) << KORVANEL_PHONE_CORPUS;
    // An empty table would let the loop below pass with nothing checked, so it is refused first.
    ASSERT_FALSE(phoneRequests().empty());
    for (const PhoneRequestKind &kind : phoneRequests()) {
        // Each file is named request- plus the type, for example request-answer.
        const QString name = u"request-"_qs + QString(kind.type);
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Each corpus file is a raw WebSocket frame, not bare JSON. It must parse as one whole
        // text frame, and its payload must read back as the same request type.
        const websocket::FrameRead frame = websocket::readFrame(file.readAll());
        ASSERT_EQ(frame.status, websocket::FrameRead::Status::Frame) << name.toStdString();
        EXPECT_EQ(frame.opcode, websocket::Text) << name.toStdString();
        EXPECT_EQ(readAs(QString::fromUtf8(frame.payload)), QString(kind.type)) << name.toStdString();
    }
}
