#include "platform/widgets/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace zr515 {

QString QtFileDialogs::choose(FileDialogKind kind, const QString &title, const QString &defaultName,
                              const QString &filter)
{
    QFileDialog dialog(m_parent, title, QDir::currentPath(), filter);
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A default name ending in a slash names the folder to start in.
        if (defaultName.endsWith(QLatin1Char('/')))
            dialog.setDirectory(defaultName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("rdat"));
        if (!defaultName.isEmpty())
            dialog.selectFile(defaultName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Later dialogs start where the user last looked, as the platform's own do.
    QDir::setCurrent(dialog.directory().absolutePath());
    return dialog.selectedFiles().constFirst();
}

} // namespace zr515
