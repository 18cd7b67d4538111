#pragma once

#include <QString>

// The number of a board tile as it is typed: at most two digits (there are fifty
// tiles), a third digit starting a new number.
class TileNumberEntry {
  public:
    static constexpr int kNone = -1;

    void type(int digit);
    void erase();
    void clear() { m_text.clear(); }
    const QString &text() const { return m_text; }
    // The tile the number names (tile 0 is number 1); kNone when nothing is typed
    // or the number is 0.
    int tile() const;

  private:
    QString m_text;
};
