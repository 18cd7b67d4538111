#pragma once

#include "play/phone/PhonePlayer.h"
#include "services/phone/ReachHint.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

// What a class needs to join with their phones: the QR code, the address in large
// text, the join code, how many have joined (by team), and what to do when phones
// cannot reach the laptop. It shows only the values it is given.
class JoinPanel : public QWidget {
    Q_OBJECT
  public:
    explicit JoinPanel(QWidget *parent = nullptr);

    // "http://192.168.0.23:8765"; the QR code carries it with the code filled in.
    void setAddress(const QString &address, const QString &code);
    // Team names and how many phones are connected in each; no names for a class
    // without teams. `kept` seats wait for a phone that has gone, said apart.
    void setJoined(const QStringList &teams, const QList<int> &counts, int kept = 0);
    // What to try when phones cannot reach the laptop (nothing once they have).
    void setReachHint(ReachHint hint);
    // The players' points of the last game in order, best first: the first few, and
    // how many there are when not all are listed.
    void setStandings(const QList<PlayerStanding> &standings);
    // Before any game nobody has a place: the names of those who joined, in order.
    void setSeatedNames(const QStringList &names);
    // A notice from the server (another port, or none could open), shown above the hints.
    void setNotice(const QString &notice);

    QString qrText() const { return m_qrText; }
    QLabel *addressLabel() const { return m_address; }
    QLabel *codeLabel() const { return m_code; }
    QLabel *joinedLabel() const { return m_joined; }
    QLabel *qrLabel() const { return m_qr; }
    QLabel *standingsLabel() const { return m_standings; }
    QLabel *reachLabel() const { return m_reach; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    // Every text as large as the panel's height allows, down to what fits.
    void fitText();
    void applyScale(double scale);
    // The lines of the list, and "모두 N명" when `listed` players are fewer than all.
    void showList(QStringList lines, qsizetype listed, qsizetype players);
    static void narrowToWidth(QLabel *label, int width);

    QLabel *m_qr;
    QLabel *m_address;
    QLabel *m_code;
    QLabel *m_joined;
    QLabel *m_notice;
    QLabel *m_standings;
    QLabel *m_reach;
    QString m_qrText;
    int m_qrModule = 0;
};
