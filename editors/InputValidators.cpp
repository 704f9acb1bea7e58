#include "editors/InputValidators.h"

#include "model/EditRules.h"
#include "model/OptionLists.h"

#include <algorithm>

namespace zr515 {

namespace {
// Takes the filtered text; the caret keeps its place, less what was dropped.
QValidator::State accept(QString &input, int &pos, const QString &filtered)
{
    if (filtered != input) {
        pos = std::min(pos, static_cast<int>(filtered.size()));
        input = filtered;
    }
    return QValidator::Acceptable;
}
} // namespace

QValidator::State FrequencyValidator::validate(QString &input, int &pos) const
{
    return accept(input, pos, FilterFrequencyText(input));
}

ToneValidator::ToneValidator(int maxLength, bool lowerCaseRejected, QObject *parent)
    : QValidator(parent), m_maxLength(maxLength), m_lowerCaseRejected(lowerCaseRejected)
{
}

QValidator::State ToneValidator::validate(QString &input, int &pos) const
{
    // The list's "None" entry is shown as it is, in either language.
    if (IsToneNoneText(input))
        return Acceptable;
    return accept(input, pos, FilterToneText(input, m_maxLength, m_lowerCaseRejected));
}

} // namespace zr515
