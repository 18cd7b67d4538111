#include "game/phone/FreeNameMenu.h"

#include "services/phone/PhoneMode.h"

#include <QMenu>

void addFreeNameMenu(QMenu &menu, PhoneMode &phones)
{
    const QList<RosterName> seated = phones.seatedChildren();
    if (seated.isEmpty())
        return;
    QMenu *names = menu.addMenu(QStringLiteral("이름 풀어 주기"));
    for (const RosterName &child : seated) {
        const qint64 id = child.childId;
        // A name is shown as it is: an ampersand is no shortcut mark.
        names->addAction(QString(child.name).replace(u'&', QStringLiteral("&&")), &phones,
                         [&phones, id] { phones.freeChild(id); });
    }
}
