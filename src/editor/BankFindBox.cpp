#include "editor/BankFindBox.h"

#include "editor/BankFilterModel.h"
#include "editor/EditorControlMaker.h"
#include "geometry/EditorGeometry.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace geo = editorGeometry;

BankFindBox::BankFindBox(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make, BankFilterModel *shown)
    : QObject(stage), m_shown(shown)
{
    m_box = new QLineEdit(stage);
    m_box->setObjectName(QStringLiteral("FindBox"));
    m_box->setPlaceholderText(QStringLiteral("찾기: 요 3:16"));
    layout.place(m_box, geo::kFindBox);
    layout.setFont(m_box, gameFont::kSystemFace, 11);
    m_count = make.label(m_box, "FindCount", QString(), geo::kFindCount, 9, false, Qt::AlignRight | Qt::AlignVCenter);
    m_count->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto keepTextClearOfCount = [this, &layout] {
        m_box->setTextMargins(0, 0, layout.toPixels(geo::kFindTextRightMargin), 0);
    };
    keepTextClearOfCount();
    connect(&layout, &TwipsLayout::scaleChanged, this, keepTextClearOfCount);
    m_box->installEventFilter(this);
    // Every keystroke filters at once: a query typed on looks only through the rows
    // the last one found. The count follows the rows shown, whatever changed them.
    connect(m_box, &QLineEdit::textChanged, m_shown, &BankFilterModel::setQueryText);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, &BankFindBox::showFoundCount);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, &BankFindBox::showFoundCount);
    connect(m_shown, &QAbstractItemModel::modelReset, this, &BankFindBox::showFoundCount);
    showFoundCount();
}

void BankFindBox::showFoundCount()
{
    const VerseQuery &query = m_shown->query();
    m_count->setText(query.namesUnknownBook()
                         ? QStringLiteral("책 이름?")
                         : QLocale(QLocale::Korean).toString(m_shown->rowCount()) + QStringLiteral("구절"));
    // The box has no room to grow in its row, so the tooltip shows a long query whole,
    // and what was wrong with a book name.
    QStringList tip;
    if (!m_box->text().trimmed().isEmpty())
        tip << QStringLiteral("찾는 말: %1").arg(m_box->text().trimmed());
    if (query.namesUnknownBook()) {
        tip << (query.possibleBooks().isEmpty()
                    ? QStringLiteral("그런 이름의 성경 책이 없습니다.")
                    : QStringLiteral("어느 책인지 알 수 없습니다. 이 가운데 하나인가요?\n") +
                          query.possibleBooks().join(QStringLiteral(", ")));
    }
    if (!tip.isEmpty())
        tip << QString();
    tip << QStringLiteral("성경 목록에서 찾기\n"
                          "장절: 요 3:16, 요한복음 3장 16절, 요 3 (한 장), 창 1:1-5 (여러 절)\n"
                          "영어: John 3:16, Jn 3:16, 1 Cor 13\n"
                          "낱말: 사랑 믿음 (모두 들어 있는 구절)\n"
                          "초성: ㅎㄴㄴㅇ ㅅㄹ (하나님의 사랑)\n"
                          "Esc: 지우기");
    m_box->setToolTip(tip.join(u'\n'));
}

bool BankFindBox::eventFilter(QObject *watched, QEvent *event)
{
    // Esc empties the find box, and the whole bank shows again.
    if (watched == m_box && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_box->text().isEmpty()) {
        m_box->clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
