/*
 * Lays the join panel out for every mix of game, screen size, text length, team count and player
 * count, and checks that each visible label shows its whole text. For each case it sizes the panel
 * as the game's board at the given scale. It then fills in the address, teams and players, plus a
 * notice and a reach hint when texts are long, and grabs the panel as an image. Each shown label
 * must lie inside the panel, overlap no other, use at least a 10 pixel font and be wide enough for
 * its widest unbreakable piece. Its ink in the grab must match, within 1%, the ink of the same
 * text drawn alone with room to spare, so no text is clipped.
 */
#include "game/phone/JoinPanel.h"
#include "geometry/ScreenGeometry.h"
#include "toolkit/WindowPlacement.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Any pixel not exactly this colour counts as ink, both in the panel grab and in the label copies.
const QColor kPanelColour(0x16, 0x32, 0x4f);

// The panel over a game's board: in a framed window on a 1366 x 768 laptop with a
// taskbar, and filling a 1920 x 1080 projector.
struct Size {
    // Names the case in failure traces.
    const char *where;
    // Multiplies the board's twips into pixels.
    double scale;
};
double laptopWindowScale()
{
    // The scale at which a 1024 x 768 board fits a 1366 x 768 screen less a 32 pixel taskbar,
    // inside frame margins of 1, 24, 1 and 1 pixels (left, top, right, bottom).
    return windowPlacement::fittingScale(QRect(0, 0, 1366, 768 - 32), QMargins(1, 24, 1, 1), QSizeF(1024, 768), 1.0);
}

int inkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    // The area is clamped to the image, so a label lying partly outside the grab counts only its
    // visible part; an empty area gives 0.
    for (int y = std::max(0, area.top()); y <= area.bottom() && y < image.height(); ++y)
        for (int x = std::max(0, area.left()); x <= area.right() && x < image.width(); ++x)
            count += image.pixel(x, y) != kPanelColour.rgb() ? 1 : 0;
    return count;
}

// The label's text drawn with room to spare: as wide as the label (wider where a
// line is not broken) and as tall as its lines need.
int wholeTextPixels(const QLabel &label)
{
    // A fresh label with the same style, font, format, wrapping and alignment, painted on the
    // panel colour with white text, so its ink equals the label's when nothing is cut off.
    QLabel copy;
    copy.setAutoFillBackground(true);
    QPalette colours = copy.palette();
    colours.setColor(QPalette::Window, kPanelColour);
    colours.setColor(QPalette::WindowText, Qt::white);
    copy.setPalette(colours);
    copy.setStyleSheet(label.styleSheet());
    copy.setFont(label.font());
    copy.setTextFormat(label.textFormat());
    copy.setWordWrap(label.wordWrap());
    copy.setAlignment(label.alignment());
    copy.setText(label.text());
    // Wrapped labels keep their width and take the height their lines need; unwrapped ones widen
    // to the text's own width, so no line is cut.
    const int width = label.wordWrap() ? label.width() : std::max(label.width(), copy.sizeHint().width());
    copy.resize(width, label.wordWrap() ? copy.heightForWidth(width) : copy.sizeHint().height());
    const QImage image = copy.grab().toImage();
    return inkPixels(image, image.rect());
}

// The widest piece of a label's text that cannot be broken.
int widestUnbroken(const QLabel &label)
{
    const QFontMetrics metrics(label.font());
    int widest = 0;
    // Splits at newlines, and for wrapped labels also at spaces, since only there can text move to
    // another line; an unwrapped line stays one piece.
    for (const QString &line : label.text().split(u'\n'))
        for (const QString &word : label.wordWrap() ? line.split(u' ') : QStringList{line})
            widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

TEST(JoinPanelLayout, EveryLineShowsWholeForAnyNumberOfTeamsAndPlayersInBothGames)
{
    struct Game {
        const char *name;
        const ScreenGeometry &geometry;
    };
    const Game games[] = {{"verse game", verseScreenGeometry()}, {"name game", nameScreenGeometry()}};
    // The projector scale stretches the board's 768 height to 1080.
    const Size sizes[] = {{"laptop window", laptopWindowScale()}, {"projector", 1080.0 / 768.0}};
    // Short names as a class names them, and the longest the team dialog and the
    // join form take.
    const bool longest[] = {false, true};
    for (const Game &game : games)
        for (const Size &size : sizes)
            for (const bool longTexts : longest)
                for (const int teams : {0, 2, 3, 4, 5, 6})
                    // More than five players: the list says how many; 24 have not played yet.
                    for (const int listed : {0, 1, 2, 3, 4, 5, 9, 24}) {
                        // With 24 players the panel gets seated names instead of standings, as
                        // before any game.
                        const bool beforeAnyGame = listed == 24;
                        SCOPED_TRACE(std::string(game.name) + " in a " + size.where + (longTexts ? ", long" : "") +
                                     ", teams " + std::to_string(teams) + ", players " + std::to_string(listed));
                        JoinPanel panel;
                        panel.resize(twips::toPixelRect(game.geometry.board, size.scale).size());
                        // The long address uses the widest dotted form and the largest port.
                        panel.setAddress(longTexts ? u"http://255.255.255.255:65535"_qs
                                                   : u"http://192.168.0.23:8765"_qs,
                                         u"0420"_qs);
                        QStringList names;
                        QList<int> counts;
                        for (int team = 0; team < teams; ++team) {
                            // right(12) keeps the last twelve characters of the long team name.
                            names.append(longTexts ? QStringLiteral("믿음소망사랑의열매%1팀").arg(team + 1).right(12)
                                                   : QStringLiteral("%1팀").arg(team + 1));
                            // Teams get 3, 4, 5 and so on phones; without teams the single count
                            // is the player count.
                            counts.append(team + 3);
                        }
                        panel.setJoined(names, teams > 0 ? counts : QList<int>{listed});
                        QList<PlayerStanding> players;
                        // Points fall by 10 a player from 120, so every place is distinct, down to
                        // -110 for the 24th player.
                        for (int i = 0; i < listed; ++i)
                            players.append({i,
                                            longTexts ? QStringLiteral("아브라함이삭야곱요셉모세여호수%1").arg(i % 10)
                                                      : QStringLiteral("다윗%1").arg(i),
                                            teams > 0 ? i % teams : -1, 120 - 10 * i});
                        QStringList seated;
                        for (const PlayerStanding &player : players)
                            seated.append(player.nickname);
                        if (beforeAnyGame)
                            panel.setSeatedNames(seated);
                        else
                            panel.setStandings(players);
                        if (longTexts) {
                            panel.setNotice(u"포트 8765번은 다른 프로그램이 쓰고 있어서 8766번 포트로 열었습니다."_qs);
                            panel.setReachHint(ReachHint::NobodyReached);
                        }
                        panel.show();
                        // Converted to RGB32, so pixel values compare directly with the panel
                        // colour.
                        const QImage picture = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);

                        QList<QLabel *> shown;
                        for (QLabel *label : panel.findChildren<QLabel *>())
                            if (label->isVisible())
                                shown.append(label);
                        EXPECT_TRUE(panel.joinedLabel()->isVisible());
                        // The standings label shows only when someone is listed.
                        EXPECT_EQ(panel.standingsLabel()->isVisible(), listed > 0);
                        for (const QString &name : names)
                            EXPECT_TRUE(panel.joinedLabel()->text().contains(name)) << name.toStdString();
                        // Names expected in the label: up to 12 before any game; 4 when more than
                        // five are ranked, since a line goes to the total; otherwise all, up to
                        // five.
                        for (const PlayerStanding &player : players.mid(0, beforeAnyGame ? 12 : listed > 5 ? 4 : 5))
                            EXPECT_TRUE(panel.standingsLabel()->text().contains(player.nickname));
                        // The total closes the label only above five players; for example, 9
                        // listed ends with 모두 9명.
                        EXPECT_EQ(panel.standingsLabel()->text().endsWith(QStringLiteral("모두 %1명").arg(listed)),
                                  listed > 5);

                        const QPixmap qr = panel.qrLabel()->pixmap();
                        // The QR label must be at least as large as its pixmap, so the code is not
                        // cropped.
                        EXPECT_GE(panel.qrLabel()->width(), qr.width());
                        EXPECT_GE(panel.qrLabel()->height(), qr.height());
                        for (QLabel *label : shown) {
                            const std::string text = label->text().toStdString();
                            EXPECT_TRUE(panel.rect().contains(label->geometry())) << text;
                            for (QLabel *other : shown)
                                EXPECT_TRUE(label == other || !label->geometry().intersects(other->geometry()))
                                    << text << " overlaps " << other->text().toStdString();
                            // The QR label is checked only for its place and for overlap, since it
                            // holds a picture rather than text.
                            if (label == panel.qrLabel())
                                continue;
                            EXPECT_GE(QFontInfo(label->font()).pixelSize(), 10) << text;
                            EXPECT_LE(widestUnbroken(*label), label->width()) << text;
                            const int whole = wholeTextPixels(*label);
                            EXPECT_GT(whole, 0) << text;
                            // The ink in the label's area of the grab must be within 1% of the
                            // whole text's ink.
                            EXPECT_NEAR(inkPixels(picture, label->geometry()), whole, whole * 0.01) << text;
                        }
                        // Stops at the first failing case, so one fault is not repeated across all
                        // 384 cases (2 games x 2 sizes x 2 lengths x 6 team counts x 8 player
                        // counts).
                        if (HasFailure())
                            return;
                    }
}
