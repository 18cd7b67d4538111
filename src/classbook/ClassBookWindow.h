#pragma once

#include "classbook/RosterPanel.h"
#include "toolkit/FormWindow.h"

#include <QDate>
#include <QMessageBox>
#include <QPointer>

class BookControls;
class ClassPanel;
class ClassRecord;
class QLabel;
class VisitorPanel;

// The teacher's class book: the classes and the one being taught, the open class's
// roster with the day's attendance, and the visitors to add to it. It opens its own
// connection to the record file when it is made, on first use, and tells every fault
// of the record in a message box; the window goes on with what it could read.
class ClassBookWindow : public FormWindow {
    Q_OBJECT
  public:
    struct Seams {
        QDate today = QDate::currentDate();
        QDateTime now = QDateTime::currentDateTime();
        // The CSV file dialog.
        RosterPanel::CsvChooser chooseCsv;
    };

    explicit ClassBookWindow(const QString &recordPath, QWidget *parent = nullptr);
    ClassBookWindow(const QString &recordPath, Seams seams, QWidget *parent = nullptr);
    ~ClassBookWindow() override;

    ClassRecord &record() const { return *m_record; }
    ClassPanel &classes() const { return *m_classes; }
    RosterPanel &roster() const { return *m_roster; }
    VisitorPanel &visitors() const { return *m_visitors; }
    QLabel *chosenClass() const { return m_chosen; }
    QLabel *message() const { return m_message; }
    // The message box of the last fault, while it is open.
    QMessageBox *faultBox() const { return m_faultBox; }

    // The file dialog the teacher picks a CSV file with.
    static QString askForCsv(QWidget *parent);

  signals:
    // For whoever plays with the class (phone mode): the class taught changed, or the
    // roster of a class did (a visitor adopted too).
    void classChosen(qint64 classId);
    void rosterChanged(qint64 classId);

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    // The title and the class taught, over the three columns.
    void makeBanner(const BookControls &controls);
    void makeMessageBar();
    void connectParts();
    void showChosen(const QString &name);
    void tell(const QString &message);
    void showFault(const QString &message);

    ClassRecord *m_record;
    QLabel *m_chosen;
    QLabel *m_message;
    ClassPanel *m_classes;
    RosterPanel *m_roster;
    VisitorPanel *m_visitors;
    QPointer<QMessageBox> m_faultBox;
    bool m_openingTold = false;
};
