#pragma once

#include "toolkit/ClickLabel.h"

// The small strip in a corner of a game screen while phones may join: the page's
// address and the join code, so a latecomer can join while the class studies the
// board or plays. A click on it asks for the big join panel.
class JoinStrip : public ClickLabel {
    Q_OBJECT
  public:
    explicit JoinStrip(QWidget *parent = nullptr);

    void setAddress(const QString &pageAddress, const QString &code);
};
