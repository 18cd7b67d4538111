#pragma once

#include "game/ClassPhones.h"

#include <QPointer>
#include <QString>
#include <memory>

class ClassBookWindow;

// The phones of a class on the operator's game screens: one phone mode for the
// whole run, its settings kept in `settingsPath`.
class PhoneClass : public ClassPhones {
  public:
    explicit PhoneClass(const QString &settingsPath);
    ~PhoneClass() override;

    void take(GameScreen &screen) override;
    void release(GameScreen &screen) override;
    PhoneMode *mode() override { return m_mode.get(); }
    QWidget &openClassBook() override;
    QWidget *classBook() const override;

  private:
    // Why the record stopped, told on the screen in front; the games go on.
    void tellRecordFault(const QString &message);

    QString m_settingsPath;
    std::unique_ptr<PhoneMode> m_mode;
    QPointer<ClassBookWindow> m_classBook;
    QPointer<GameScreen> m_screen;
};
