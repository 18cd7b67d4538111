#pragma once

#include "play/EachOnOwnResults.h"
#include "toolkit/ClickLabel.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>

class TwipsLayout;
struct ScreenGeometry;

// The three best places of a game each on their own, on a podium drawn to the
// view's size: the first in the middle on the highest step, the second on the left,
// the third on the right, each with its points and the nicknames of the players at
// that place and, when the class plays in teams, their teams. Equal points share a
// step, and the next place skips as many ("1, 1, 3"): a step may hold several
// players or none. Only players who scored stand on it. Every nickname shows whole,
// in a smaller face or on two lines when it is long. A click on it is the screen's
// to handle.
class EachPodiumView : public ClickLabel {
    Q_OBJECT
  public:
    using NicknameOf = std::function<QString(int player)>;

    // The most players named on one step; the others are counted ("외 2명").
    static constexpr int kMostOnStep = 3;

    explicit EachPodiumView(QWidget *parent = nullptr);
    // On a game screen's surface where its geometry puts it, hidden until shown.
    EachPodiumView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    // The players ranked best first (eachOnOwn::ranked); `teamNames` by team
    // number, empty while the class plays without teams.
    void setPodium(const QList<EachStanding> &bestFirst, const NicknameOf &nickname, const QStringList &teamNames = {});

    struct Label {
        QString text; // its lines apart by '\n'
        QRectF rect;  // as wide as the widest line, where it is drawn
        QFont font;
    };
    struct Player {
        Label name;
        Label team; // empty without a team
        int teamNumber = -1;
    };
    struct Step {
        int place = 0; // 1, 2 or 3
        QRectF block;
        Label points; // empty on a step without players
        QList<Player> players;
        Label more; // the players not named, empty when every one is
        bool taken() const { return !players.isEmpty(); }
    };
    // The steps from left to right, as drawn at the present size.
    QList<Step> steps() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    struct Standing {
        QString name;
        int points = 0;
        int place = 0;
        QString team;
        int teamNumber = -1;
    };
    double unit() const;
    Step placeStep(int place, const QRectF &column, const QRectF &body) const;

    QList<Standing> m_standing;
};
