#pragma once

#include <functional>
#include <memory>

class GameScreen;
class PhoneMode;
class QWidget;

// A class's phones as the game screens see them: the phone mode that lasts the whole
// run, moved onto each operator's game screen in turn. Phones live in a library of
// their own (Qt Network, the QR encoder), so the program reaches them through this
// and loads them only when the first game screen opens.
class ClassPhones {
  public:
    // Makes the phones, or none where the build has no phones or their library
    // cannot be loaded.
    using Factory = std::function<std::unique_ptr<ClassPhones>()>;

    virtual ~ClassPhones() = default;

    // The phones play the game of `screen` from now on and show on it: the class
    // menu's items, the join panel and the players' points.
    virtual void take(GameScreen &screen) = 0;
    // `screen` is going: the phones wait, still seated, for the next.
    virtual void release(GameScreen &screen) = 0;
    virtual PhoneMode *mode() = 0;
    // The teacher's class book (classes, rosters, attendance), made and its record
    // opened the first time, then shown in front. Phone mode follows the class
    // chosen there and its roster.
    virtual QWidget &openClassBook() = 0;
    // The class book's window, none before it was first opened or after it closed.
    virtual QWidget *classBook() const = 0;
};
