#pragma once

#include "play/phone/PhonePlayer.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

// The players' own points, best first, as a column beside the teams' bars: the
// place (shared by equal points), the team's colour, the nickname as plain text
// and whole, and the points. As many rows as the height holds; the rest are counted in the
// last row. Before the class's first game nobody has a place or points yet: the
// column lists the names alone. Hidden while there is no player.
class PlayerPointsView : public QWidget {
    Q_OBJECT
  public:
    explicit PlayerPointsView(QWidget *parent = nullptr);

    // `ranked`: a game has been played, so the points and places mean something.
    void setPlayers(const QList<PlayerStanding> &bestFirst, bool ranked = true);

    struct Row {
        QString place;
        int team = -1;
        QString nickname;
        QString points;
    };
    // The rows drawn at the present height.
    QList<Row> rows() const;

    // A nickname as drawn in its row at the present size: whole, in a smaller face
    // or on two lines when it is long, inside `room` (its width).
    struct Name {
        QStringList lines;
        QFont font;
        double room = 0;
    };
    Name nameShown(const QString &nickname) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double unit() const;
    double rowHeight() const;
    double headingHeight() const;

    QList<PlayerStanding> m_players;
    bool m_ranked = true;
};
