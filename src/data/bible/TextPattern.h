#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One word of a find-box query, looked for anywhere in a verse's text. Initial
// consonants stand for any syllable that starts with them (ㅎㄴㄴ finds 하나님, and so
// does 하ㄴ님); a word that has them also matches across the spaces of the text, so
// ㅎㄴㄴㅇㅅㄹ finds 하나님의 사랑. Letters with a case match either case.
class TextPattern {
  public:
    explicit TextPattern(QStringView word);

    bool occursIn(QStringView text) const;

    const QString &word() const { return m_word; }
    bool usesInitials() const { return !m_letters.empty(); }

  private:
    struct Letter {
        char16_t typed;
        // The first and one past the last syllable it stands for; both 0 for a
        // letter that matches only itself.
        char16_t firstSyllable;
        char16_t endSyllable;
    };
    bool letterMatches(const Letter &letter, char16_t c) const;
    bool restMatchesAt(const char16_t *text, qsizetype size, qsizetype at) const;

    QString m_word;
    Qt::CaseSensitivity m_case = Qt::CaseSensitive;
    // Only for a word with initial consonants; others are found by a plain search.
    std::vector<Letter> m_letters;
};
