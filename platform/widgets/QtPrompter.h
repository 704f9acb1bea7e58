#pragma once

#include "platform/Prompter.h"

class QWidget;

namespace zr515 {

// Message boxes shown with QMessageBox, parented to the given window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    PromptAnswer ask(PromptIcon icon, PromptButtons buttons, const QString &caption,
                     const QString &text) override;

private:
    QWidget *m_parent;
};

} // namespace zr515
