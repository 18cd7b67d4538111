#pragma once

#include "QtPrinting.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test's files, gone with the object.
class ScratchFolder {
  public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;

  private:
    QTemporaryDir m_dir;
};

// Text in code page 949, as the question files hold it.
QByteArray cp949(const QString &text);
