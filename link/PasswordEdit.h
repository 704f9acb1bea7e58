#pragma once

#include <QValidator>

class QLineEdit;

namespace zr515 {

// Drops every character outside Latin-1: a password byte is one 8-bit code.
class Latin1Validator : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY(Latin1Validator)

public:
    explicit Latin1Validator(QObject *parent = nullptr) : QValidator(parent) {}
    State validate(QString &input, int &pos) const override;
};

// Makes a line edit a password box of the programming window: at most six
// characters, each shown as "*", Latin-1 only.
void MakePasswordBox(QLineEdit *edit);

} // namespace zr515
