#include "platform/widgets/QtPrompter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zr515 {

namespace {
QString buttonText(const char *text)
{
    return QCoreApplication::translate("zr515::QtPrompter", text);
}
} // namespace

PromptAnswer QtPrompter::ask(PromptIcon icon, PromptButtons buttons, const QString &caption,
                             const QString &text)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case PromptIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case PromptIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case PromptIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case PromptButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        break;
    case PromptButtons::SaveDiscardCancel:
    case PromptButtons::RestoreDiscard:
        break;
    }
    QAbstractButton *save = nullptr;
    QAbstractButton *discard = nullptr;
    QAbstractButton *restore = nullptr;
    if (buttons == PromptButtons::SaveDiscardCancel) {
        QPushButton *saveButton = box.addButton(buttonText(QT_TRANSLATE_NOOP("zr515::QtPrompter", "&Save")),
                                                QMessageBox::AcceptRole);
        save = saveButton;
        discard = box.addButton(buttonText(QT_TRANSLATE_NOOP("zr515::QtPrompter", "&Discard")),
                                QMessageBox::DestructiveRole);
        box.addButton(buttonText(QT_TRANSLATE_NOOP("zr515::QtPrompter", "Cancel")), QMessageBox::RejectRole);
        box.setDefaultButton(saveButton);
    } else if (buttons == PromptButtons::RestoreDiscard) {
        QPushButton *restoreButton = box.addButton(
            buttonText(QT_TRANSLATE_NOOP("zr515::QtPrompter", "&Restore")), QMessageBox::AcceptRole);
        restore = restoreButton;
        discard = box.addButton(buttonText(QT_TRANSLATE_NOOP("zr515::QtPrompter", "&Discard")),
                                QMessageBox::DestructiveRole);
        box.setDefaultButton(restoreButton);
    }
    const int result = box.exec();
    if (save || restore) {
        QAbstractButton *clicked = box.clickedButton();
        if (clicked && clicked == save)
            return PromptAnswer::Save;
        if (clicked && clicked == restore)
            return PromptAnswer::Restore;
        if (clicked && clicked == discard)
            return PromptAnswer::Discard;
        // Escape or the close box changes nothing: unsaved changes stay, and
        // kept work is restored rather than thrown away.
        return buttons == PromptButtons::RestoreDiscard ? PromptAnswer::Restore : PromptAnswer::Cancel;
    }
    switch (result) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace zr515
