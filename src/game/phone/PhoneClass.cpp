/*
 * Owns the class's single phone mode and its class book window, and hands the mode from screen to
 * screen. Taking a screen attaches the mode to that screen's session and phones; releasing
 * detaches it only if that screen's session is the one attached, so releasing an older screen
 * after a newer one took over leaves the newer one in place. Record faults are shown over the
 * screen taken last.
 */
#include "game/phone/PhoneClass.h"

#include "classbook/ClassBookWindow.h"
#include "data/QuestionFileNames.h"

#include "game/GameScreen.h"
#include "game/phone/PhoneScreens.h"
#include "play/GameSession.h"
#include "services/phone/NetworkAddresses.h"
#include "services/phone/PhoneMode.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

PhoneClass::PhoneClass(const QString &settingsPath)
    // Off until the operator turns them on from the class menu.
    : m_settingsPath(settingsPath), m_mode(std::make_unique<PhoneMode>(settingsPath, phoneNetworkAddresses))
{
    // The mode itself is the connection's context, so the handler goes away with the mode.
    QObject::connect(m_mode.get(), &PhoneMode::recordFailed, m_mode.get(),
                     [this](const QString &message) { tellRecordFault(message); });
}

void PhoneClass::tellRecordFault(const QString &message)
{
    // Not modal: the game being played goes on behind it.
    auto *box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("반 기록"), message, QMessageBox::Ok, m_screen.data());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
}

PhoneClass::~PhoneClass()
{
    // The class book is made with no parent, so it is deleted here; the QPointer is null if the
    // window is already gone.
    delete m_classBook.data();
}

QWidget &PhoneClass::openClassBook()
{
    if (!m_classBook) {
        // The record lies beside the settings and the question files.
        m_classBook = new ClassBookWindow(QFileInfo(m_settingsPath).dir().filePath(questionFiles::kRecord));
        PhoneMode *mode = m_mode.get();
        QObject::connect(m_classBook, &ClassBookWindow::classChosen, mode, [mode] { mode->reloadClass(); });
        QObject::connect(m_classBook, &ClassBookWindow::rosterChanged, mode, [mode] { mode->reloadClass(); });
    }
    m_classBook->showForm();
    m_classBook->raise();
    m_classBook->activateWindow();
    return *m_classBook;
}

QWidget *PhoneClass::classBook() const
{
    return m_classBook.data();
}

void PhoneClass::take(GameScreen &screen)
{
    m_screen = &screen;
    m_mode->attach(screen.session());
    attachPhones(screen, *m_mode);
}

void PhoneClass::release(GameScreen &screen)
{
    if (m_mode->session() == &screen.session())
        m_mode->detach();
}
