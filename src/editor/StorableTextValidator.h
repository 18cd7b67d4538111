#pragma once

#include <QValidator>

// Keeps a text box to storable text (see storableText): a refused character is
// dropped as it is typed or pasted, everything else stays, and `refused` tells
// the window so that it can say why.
class StorableTextValidator : public QValidator {
    Q_OBJECT
  public:
    explicit StorableTextValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

  signals:
    void refused() const;
};
