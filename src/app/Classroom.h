#pragma once

#include "game/ClassPhones.h"
#include "play/Teams.h"

#include <QObject>
#include <memory>
#include <optional>

class GameScreen;
class PhoneMode;

// The class playing, for as long as the program runs: its teams with their totals
// and whose turn it is, and its phones (phone mode, the address, port and join
// code, every seat with its points). It outlives the game screens: each screen takes
// the class when it opens and hands it back when it goes, so the next game, of
// either kind, goes on with the same teams, and seated phones follow it unasked.
class Classroom : public QObject {
    Q_OBJECT
  public:
    // `phones` makes the class's phones when the first game screen opens.
    explicit Classroom(ClassPhones::Factory phones, QObject *parent = nullptr);
    ~Classroom() override;

    // The class moves onto `screen`: its session plays with the class's teams as
    // they were left, and the phones play its games.
    void take(GameScreen &screen);
    // `screen` is going: the class keeps its teams as that screen leaves them, and
    // the phones wait, still seated, for the next screen.
    void release(GameScreen &screen);

    // Made with the first game screen, so the start costs nothing for them; none
    // before that, or in a build without phones.
    PhoneMode *phones() const { return m_phones ? m_phones->mode() : nullptr; }

    // The teacher's class book, which comes with the phones' library: opened (and the
    // library loaded, when no game screen has loaded it yet) and shown in front. None
    // in a build without phones.
    QWidget *openClassBook();
    // Its window while it is open.
    QWidget *classBook() const { return m_phones ? m_phones->classBook() : nullptr; }

  private:
    // Loads the phones' library once: none where the build has none or it does not load.
    void makePhones();

    // Whether team mode was on, and the teams, while no screen holds them; nothing
    // before the first screen has gone (the teams kept from the last run stand).
    struct HeldTeams {
        bool on = false;
        Teams teams;
    };
    std::optional<HeldTeams> m_held;
    ClassPhones::Factory m_makePhones;
    bool m_phonesMade = false;
    std::unique_ptr<ClassPhones> m_phones;
};
