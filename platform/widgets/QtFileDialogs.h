#pragma once

#include "platform/FileDialogs.h"

class QWidget;

namespace zr515 {

// File dialogs shown with QFileDialog; Save adds ".rdat" and asks before overwriting.
class QtFileDialogs : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    QString choose(FileDialogKind kind, const QString &title, const QString &defaultName,
                   const QString &filter) override;

private:
    QWidget *m_parent;
};

} // namespace zr515
