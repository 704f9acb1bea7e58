#include "platform/widgets/QtPrompter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace zr515 {

namespace {
// Beside the caption, a title bar holds the window icon and up to three
// buttons, each about as wide as the bar is high, and some padding.
constexpr int kTitleBarItems = 4;
constexpr int kTitleBarPadding = 24;

// The width a title bar needs to show the whole caption. Window managers
// often draw captions in a bold or larger font than the one Qt measures.
int titleBarWidth(const QMessageBox &box, const QString &caption)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    QFont appFont = box.font();
    titleFont.setBold(true);
    appFont.setBold(true);
    const QFontMetrics title(titleFont);
    const QFontMetrics app(appFont);
    const int text = std::max(title.horizontalAdvance(caption), app.horizontalAdvance(caption));
    const int barHeight = std::max(title.height(), app.height()) + 14;
    return text + kTitleBarItems * barHeight + kTitleBarPadding;
}

// A message box grows to its title bar's width (within the screen) through a
// spacer in its layout, which it measures when it sizes itself.
void makeRoomForCaption(QMessageBox &box, const QString &caption)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    int width = titleBarWidth(box, caption);
    if (const QScreen *screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    const QMargins margins = grid->contentsMargins();
    grid->addItem(
        new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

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
    makeRoomForCaption(box, caption);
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
