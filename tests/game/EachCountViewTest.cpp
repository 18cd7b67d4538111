/*
 * Checks EachCountView. The view takes an EachWordResult (how many it was open to, how many
 * answered, how many were right, and the indices of the fastest players) plus a function that
 * turns a player index into a nickname. From these it produces a count line, a note about players
 * who did not answer, and the fastest names, and lays them out as a Placed struct. Each test
 * resizes a fresh view to every size eachViewSizes gives for the eachCount geometry and then calls
 * setResult. It then compares the text accessors with expected strings and checks that every
 * placed rectangle stays inside the view and touches no other. The last test grabs the rendered
 * view and counts purple pixels to confirm the names are painted where placed() puts them.
 */
#include "game/EachCountView.h"
#include "EachViewSizes.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// An empty fixture, so these tests share EachViewTest's setup under their own suite name.
class EachCount : public EachViewTest {};

// Every drawn rectangle of the view: the count's lines and its note, then each badge and name.
std::vector<QRectF> drawnRects(const EachCountView::Placed &placed)
{
    std::vector<QRectF> rects;
    for (const auto &line : placed.count)
        rects.push_back(line.rect);
    // The note is added only when it has text, so the rect of an empty note never counts as a
    // drawn part.
    if (!placed.note.text.isEmpty())
        rects.push_back(placed.note.rect);
    // Each fastest entry adds two rects, its badge then its name. The indices in the overlap
    // messages therefore run through the count lines, then the note if any, then badge and name
    // pairs.
    for (const auto &fastest : placed.fastest) {
        rects.push_back(fastest.badge);
        rects.push_back(fastest.name.rect);
    }
    return rects;
}

// Parts that only touch, or share less than half a pixel in either direction, do not count as
// overlapping. A shared strip 0.4 wide passes, which allows for rounding where neighbouring parts
// abut.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.5 && common.height() > 0.5;
}

} // namespace

TEST_F(EachCount, SaysHowManyAnsweredRightOfThoseItWasOpenToHowManyDidNotAnswerAndNamesTheFastest)
{
    // result.fastest holds indices into this list, so fastest {3, 0, 4} resolves to 요셉, 은혜, 한나.
    const QStringList nicknames{"은혜", "다윗", "에스더", "요셉", "한나"};
    struct Case {
        const char *what;
        int open;
        int answered;
        int right;
        QList<int> fastest;
        QString count;
        QString note;
        QStringList names;
    };
    // The expected note counts open minus answered. In "a big class", 200 − 113 = 87 gives 무응답
    // 87명. When that difference is zero, as with 18 of 18 answering, the note is empty.
    const Case cases[] = {
        {"open to nobody", 0, 0, 0, {}, "0명 중 0명 정답", "", {}},
        {"nobody answered", 10, 0, 0, {}, "10명 중 0명 정답", "무응답 10명", {}},
        {"all right", 5, 5, 5, {3, 0, 4}, "5명 중 5명 정답", "", {"요셉", "은혜", "한나"}},
        {"five right of ten seated", 10, 5, 5, {3, 0, 4}, "10명 중 5명 정답", "무응답 5명", {"요셉", "은혜", "한나"}},
        {"none right", 18, 18, 0, {}, "18명 중 0명 정답", "", {}},
        {"one right", 7, 6, 1, {2}, "7명 중 1명 정답", "무응답 1명", {"에스더"}},
        {"two right", 30, 28, 2, {1, 2}, "30명 중 2명 정답", "무응답 2명", {"다윗", "에스더"}},
        {"a big class", 200, 113, 13, {4, 3, 2}, "200명 중 13명 정답", "무응답 87명", {"한나", "요셉", "에스더"}},
    };
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachCount))
        for (const Case &c : cases) {
            SCOPED_TRACE(size.what + ": " + c.what);
            EachCountView view;
            view.resize(size.size);
            EachWordResult result;
            result.open = c.open;
            result.answered = c.answered;
            result.right = c.right;
            result.fastest = c.fastest;
            // QStringList::value returns an empty string for an index outside the list, so a
            // missing player never reads out of range.
            view.setResult(result, [&nicknames](int player) { return nicknames.value(player); });
            EXPECT_EQ(view.count(), c.count);
            EXPECT_EQ(view.note(), c.note);
            EXPECT_EQ(view.fastestNames(), c.names);
            // On the screen the count reads the same, on one line or broken after "중".
            const EachCountView::Placed placed = view.placed();
            QStringList lines;
            for (const auto &line : placed.count)
                lines.append(line.text);
            // The placed lines joined by one space must give back the count text. So a break may
            // only replace the space after 중: "10명 중" and "5명 정답" join to "10명 중 5명 정답".
            EXPECT_EQ(lines.join(u' '), c.count);
            EXPECT_EQ(placed.note.text, c.note);
            if (!c.note.isEmpty()) {
                // The 0.5 slack allows for sub-pixel rounding between the measured advance and the
                // rect width.
                EXPECT_LE(QFontMetricsF(placed.note.font).horizontalAdvance(c.note), placed.note.rect.width() + 0.5);
            }
            const std::vector<QRectF> rects = drawnRects(placed);
            // Every pair of parts is checked once, b starting after a, and every part must also
            // lie within the view.
            for (std::size_t a = 0; a < rects.size(); ++a) {
                EXPECT_TRUE(QRectF(view.rect()).contains(rects[a])) << "part " << a << " leaves the view";
                for (std::size_t b = a + 1; b < rects.size(); ++b)
                    EXPECT_FALSE(overlap(rects[a], rects[b])) << "parts " << a << " and " << b << " overlap";
            }
            // ASSERT ends this case before placed.fastest is indexed past its size.
            ASSERT_EQ(placed.fastest.size(), c.names.size());
            for (int i = 0; i < c.names.size(); ++i) {
                // place is the 1-based rank as text, so the first fastest shows "1".
                EXPECT_EQ(placed.fastest[i].place, QString::number(i + 1));
                EXPECT_EQ(placed.fastest[i].name.text, c.names[i]) << "short names show whole";
            }
        }
}

TEST_F(EachCount, NamesShowWholeInTheirPlacesWithoutTouchingEachOtherOrTheCount)
{
    // Nicknames of the most characters a phone may take (16), and wider ones.
    const QString family = QStringLiteral("👨‍👩‍👧‍👦");
    // Each set gives the names of players 0 to 2. The sets hold long Korean, a Latin sentence,
    // text with percent signs and markup, emoji joined into families, flags with skin tones, and
    // spaced words. Every one must be measured and wrapped as plain text.
    const QStringList sets[] = {
        {"세상에서제일귀여운우리반막내둥이", "Bartholomew the apostle of Cana", "%1%2 <b>bold</b> &amp; %n"},
        {family.repeated(8), QStringLiteral("🇰🇷🇰🇷🇰🇷👍🏽👍🏽👍🏽"), "W"},
        {"WWWWWWWWWWWWWWWW", "ㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋ", "세상에서 제일 귀여운 우리반 막내"},
    };
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachCount))
        for (const QStringList &names : sets) {
            SCOPED_TRACE(size.what + ": " + names.join(u',').toStdString());
            EachCountView view;
            view.resize(size.size);
            EachWordResult result;
            // With 200 open and 100 answered there is also a note, so the note must stay clear of
            // the names as well.
            result.open = 200;
            result.answered = 100;
            result.right = 100;
            result.fastest = {0, 1, 2};
            view.setResult(result, [&names](int player) { return names.value(player); });
            const EachCountView::Placed placed = view.placed();
            ASSERT_EQ(placed.fastest.size(), 3);
            for (int i = 0; i < 3; ++i) {
                const EachCountView::Line &name = placed.fastest[i].name;
                // Each placed name is checked against its full nickname with isWholeOnLines, and
                // its text, font and rect with linesInside, both from EachViewSizes.h.
                EXPECT_TRUE(isWholeOnLines(name.text, names[i])) << name.text.toStdString();
                EXPECT_TRUE(linesInside(name.text, name.font, name.rect)) << name.text.toStdString();
            }
            const std::vector<QRectF> rects = drawnRects(placed);
            for (std::size_t a = 0; a < rects.size(); ++a) {
                EXPECT_TRUE(QRectF(view.rect()).contains(rects[a])) << "part " << a << " leaves the view";
                for (std::size_t b = a + 1; b < rects.size(); ++b)
                    EXPECT_FALSE(overlap(rects[a], rects[b])) << "parts " << a << " and " << b << " overlap";
            }
        }
}

TEST_F(EachCount, TheNamesAreDrawnWhereTheyArePlaced)
{
    // The names' purple ink lies within the names' places, however long the names.
    const QColor purple(128, 0, 128);
    const QStringList names{"가나다라마바사아자차카타파하", "WWWWWWWWWWWWWWWWWWWWWWWW", "요셉"};
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachCount)) {
        SCOPED_TRACE(size.what);
        EachCountView view;
        view.resize(size.size);
        EachWordResult result;
        result.answered = 3;
        result.right = 3;
        result.fastest = {0, 1, 2};
        view.setResult(result, [&names](int player) { return names.value(player); });
        // grab renders the widget at its current size, so the image matches the coordinates of
        // placed().
        const QImage image = view.grab().toImage();
        const EachCountView::Placed placed = view.placed();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != purple)
                    continue;
                bool within = false;
                for (const auto &fastest : placed.fastest)
                    within = within || fastest.name.rect.adjusted(-2, -2, 2, 2).contains(QPointF(x + 0.5, y + 0.5));
                (within ? inside : outside) += 1;
            }
        // At least one purple pixel must fall within a name, and none anywhere else.
        EXPECT_GT(inside, 0) << "the names are drawn";
        EXPECT_EQ(outside, 0);
    }
}
