#pragma once

#include "play/EachOnOwnResults.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>

class TwipsLayout;
struct ScreenGeometry;

// How a word went, for the room, shown over the track for a moment after the word
// closes: how many answered right of how many it was open to, how many of those did
// not answer, and the three fastest right answers by nickname, each beside its place
// and shown whole. Drawn to its own size in the
// game font: a wide view (the verse screen's track) puts the names in a row
// beside the count, a tall one (the name screen's upright track) under it.
// Clicks go through it to whatever lies beneath.
class EachCountView : public QWidget {
    Q_OBJECT
  public:
    using NicknameOf = std::function<QString(int player)>;

    explicit EachCountView(QWidget *parent = nullptr);
    // On a game screen's surface where its geometry puts it, hidden until shown.
    EachCountView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    void setResult(const EachWordResult &result, const NicknameOf &nickname);

    // "18명 중 13명 정답": right of the players the word was open to.
    static QString countText(int open, int right);
    // "무응답 3명"; empty when everyone answered.
    static QString noteText(int unanswered);

    QString count() const { return m_count; }
    QString note() const { return m_note; }
    // The fastest right answers' nicknames, whole, the fastest first.
    const QStringList &fastestNames() const { return m_names; }

    // One line of text where it is drawn: the rectangle is as wide as the text.
    struct Line {
        QString text;
        QRectF rect;
        QFont font;
    };
    struct Fastest {
        QString place;
        QRectF badge;
        Line name; // the nickname whole, its lines apart by '\n'
    };
    struct Placed {
        QList<Line> count; // one line, or two on a narrow view
        Line note;         // under the count; no text, no note
        QList<Fastest> fastest;
    };
    // Everything placed at the present size, as it is drawn.
    Placed placed() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double edge() const;
    QRectF inside() const;
    Placed placeWide(const QRectF &inside) const;
    Placed placeTall(const QRectF &inside) const;
    Fastest fastestAt(int index, const QRectF &slot, double badgeSide) const;

    QString m_count;
    QString m_note;
    QStringList m_names;
};
