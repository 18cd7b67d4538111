#pragma once

#include "data/QuestionBankFile.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The Bible-size bank in every form the figures need: the rows, their file text,
// its bytes in code page 949, and a program folder holding them as "Bible.KVD".
// The program's folder points there while the fixture lives.
class BankFixture {
  public:
    BankFixture();
    ~BankFixture();

    const BankRows &rows() const { return m_rows; }
    const QString &text() const { return m_text; }
    const QByteArray &bytes() const { return m_bytes; }
    QString folder() const { return m_dir.path(); }
    QString bankPath() const;
    // A second file in the same folder, for the floors to write.
    QString floorPath() const;

  private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    BankRows m_rows;
    QString m_text;
    QByteArray m_bytes;
};
