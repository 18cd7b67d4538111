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

// The three best players of a game each on their own, on a podium drawn to the
// view's size: the best in the middle on the highest step, the second on the left,
// the third on the right, each with the nickname, the points and, when the class
// plays in teams, the team. Places follow the order given; steps without a player
// stand empty. A click on it is the screen's to handle.
class EachPodiumView : public ClickLabel {
    Q_OBJECT
  public:
    using NicknameOf = std::function<QString(int player)>;

    explicit EachPodiumView(QWidget *parent = nullptr);
    // On a game screen's surface where its geometry puts it, hidden until shown.
    EachPodiumView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    // The best players first (the first three stand on the podium); `teamNames` by
    // team number, empty while the class plays without teams.
    void setPodium(const QList<EachStanding> &bestFirst, const NicknameOf &nickname, const QStringList &teamNames = {});

    struct Label {
        QString text;
        QRectF rect; // as wide as the text, where it is drawn
        QFont font;
    };
    struct Step {
        int place = 0; // 1, 2 or 3
        QRectF block;
        bool taken = false;
        Label name;
        Label points;
        Label team; // empty without teams
        int teamNumber = -1;
    };
    // The steps from left to right, as drawn at the present size.
    QList<Step> steps() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    struct Standing {
        QString name;
        int points = 0;
        QString team;
        int teamNumber = -1;
    };
    double unit() const;
    Step placeStep(int place, const QRectF &column, const QRectF &body) const;

    QList<Standing> m_best;
};
