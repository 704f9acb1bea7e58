#pragma once

#include <QString>

namespace zr515 {

enum class PromptIcon { Error, Warning, Information };
// SaveDiscardCancel asks about unsaved changes; RestoreDiscard offers work
// kept from a session that ended without saving.
enum class PromptButtons { Ok, OkCancel, RetryCancel, SaveDiscardCancel, RestoreDiscard };
enum class PromptAnswer { Ok, Cancel, Retry, Save, Discard, Restore };

// Modal message boxes. The application shows real ones; tests script answers.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual PromptAnswer ask(PromptIcon icon, PromptButtons buttons, const QString &caption,
                             const QString &text) = 0;

    void inform(PromptIcon icon, const QString &caption, const QString &text)
    {
        ask(icon, PromptButtons::Ok, caption, text);
    }
};

} // namespace zr515
