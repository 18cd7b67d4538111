#pragma once

#include "play/Teams.h"
#include "toolkit/ClickLabel.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <vector>

// The scoreboard as the room sees it: the teams' totals as bars, highest first,
// the last game's points marked beside its team. Drawn from the widget's own size
// in the game font and the screen's colours, so it scales with the window. A
// click on it closes it (the screen decides what a click does).
class ScoreboardView : public ClickLabel {
    Q_OBJECT
  public:
    explicit ScoreboardView(QWidget *parent = nullptr);

    void setStandings(std::vector<TeamStanding> standings);
    // A column beside the bars, taking the right part of the board while it is
    // not hidden (the players' own points). The board keeps it.
    void setSideColumn(QWidget *column);
    const std::vector<TeamStanding> &standings() const { return m_standings; }

    // The text beside a bar: the total, and for the last game's team its points.
    static QString lastGameMark(const TeamStanding &standing);

    // Where a team's row is drawn at the present size: its name, as many lines in
    // its cell left of the bars, its bar, and the figures right of the bars.
    struct Row {
        QRectF nameCell;
        QStringList nameLines;
        QFont nameFont;
        QRectF bar;
        QRectF marks;
    };
    std::vector<Row> rows() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The column of totals and tags beside the bars, and the fonts that fit it.
    struct MarkColumn {
        double width;
        QFont total;
        QFont tag;
    };
    MarkColumn markColumn(double bodyWidth, double unit, double barHeight) const;
    // Everything placed at the present size, for drawing and for rows().
    struct Placed {
        std::vector<Row> rows;
        MarkColumn marks;
        QRectF bars;
        double zero = 0;
    };
    Placed place() const;
    // A hundredth of the shorter side: everything is drawn to it.
    double unit() const;
    // Below the title, inside the frame; the bars take it all but the side column.
    QRectF body() const;
    // The part of the body the names, bars and figures share.
    QRectF barsBody() const;
    bool sideShown() const;
    void placeSideColumn();

    std::vector<TeamStanding> m_standings;
    QWidget *m_side = nullptr;
};
