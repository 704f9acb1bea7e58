#pragma once

#include <QValidator>

namespace zr515 {

// Validators of the frequency and tone boxes. Whatever way text arrives
// (typing, any kind of paste, drag-and-drop, an input method), the box ends up
// holding what typing it key by key would have left: the same rules as the
// key filters, so there is no way round them.
class FrequencyValidator : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY(FrequencyValidator)

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

class ToneValidator : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY(ToneValidator)

public:
    // maxLength 0: no limit. lowerCaseRejected: a-z are refused rather than
    // taken as capitals.
    ToneValidator(int maxLength, bool lowerCaseRejected, QObject *parent);
    State validate(QString &input, int &pos) const override;

private:
    int m_maxLength;
    bool m_lowerCaseRejected;
};

} // namespace zr515
