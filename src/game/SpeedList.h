#pragma once

#include <QComboBox>

// The speed list: a text field with a drop-down list of "30Km", "60Km" and "100Km",
// or of other items offered in their place (how long each word stays).
// Text typed into the field selects the item it spells exactly, and nothing (-1)
// otherwise; typing never adds an item or completes one. It takes the focus only
// when clicked, and leaves the page keys to the window (a presenter clicker sends
// them).
class SpeedList : public QComboBox {
    Q_OBJECT
  public:
    explicit SpeedList(QWidget *parent = nullptr);

    static QStringList speedItems();
    // `items` in place of those listed, `current` selected, without a word of it:
    // the choice itself has not changed.
    void offer(const QStringList &items, int current);

    // A choice from the drop-down list hands the keys back to the game (the
    // clicker's → and typed tile numbers); a click into the text keeps them for typing.
    void hidePopup() override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void followTypedText(const QString &text);
};
