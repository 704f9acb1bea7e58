#include "link/PasswordEdit.h"

#include "model/RadioImage.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace zr515 {

namespace {
// Every style draws its own bullet for hidden text; the radio's software shows "*".
class AsteriskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

QValidator::State Latin1Validator::validate(QString &input, int &pos) const
{
    for (int i = input.size() - 1; i >= 0; --i) {
        // Beyond Latin-1 a character has no single byte; 0xFF itself marks
        // the end of a stored password, so it cannot be one of its characters.
        if (input.at(i).unicode() >= ImageMap::Empty) {
            input.remove(i, 1);
            if (pos > i)
                --pos;
        }
    }
    return Acceptable;
}

void MakePasswordBox(QLineEdit *edit)
{
    edit->setMaxLength(ImageMap::PasswordSize);
    edit->setEchoMode(QLineEdit::Password);
    edit->setValidator(new Latin1Validator(edit));
    auto *style = new AsteriskStyle;
    style->setParent(edit);
    edit->setStyle(style);
}

} // namespace zr515
