/*
 * Builds the confirmation box for deleting a bank verse, naming the verse by its reference and the
 * start of its text.
 */
#include "editor/DeleteVerseQuestion.h"

#include "data/bible/ChapterWord.h"

#include <QMessageBox>
#include <QStringList>

namespace {
// How the question names a verse: its reference, then the start of its text.
QString verseForQuestion(const VerseEntry &entry)
{
    QString reference = entry.book.trimmed();
    const QString chapter = entry.chapter.trimmed();
    const QString verse = entry.verse.trimmed();
    // The reference takes one of three forms: "book chapter:verse", the book and chapter followed
    // by chapterWord for a chapter alone, or the book and verse followed by 절.
    if (!chapter.isEmpty())
        reference += u' ' + chapter + (verse.isEmpty() ? chapterWord(entry.book) : u':' + verse);
    else if (!verse.isEmpty())
        reference += u' ' + verse + QStringLiteral("절");
    constexpr qsizetype kShownText = 40;
    QString text = entry.verseText.simplified();
    // Text longer than 40 characters is cut to 40 and an ellipsis is added.
    if (text.size() > kShownText)
        text = text.left(kShownText) + u'…';
    QStringList lines;
    for (const QString &line : {reference.trimmed(), text}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    // An entry with neither a reference nor text gets a placeholder, so the question never names
    // an empty line.
    return lines.isEmpty() ? QStringLiteral("(빈 구절)") : lines.join(u'\n');
}
} // namespace

QMessageBox *makeDeleteVerseQuestion(const VerseEntry &entry, QWidget *parent)
{
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("삭제"),
                                QStringLiteral("이 구절을 성경 목록에서 지울까요?\n\n%1").arg(verseForQuestion(entry)),
                                QMessageBox::Yes | QMessageBox::No, parent);
    // The box deletes itself when closed; the caller opens it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // 아니요 is the default, so pressing Enter does not delete.
    box->setDefaultButton(QMessageBox::No);
    return box;
}
