#pragma once

#include <QString>

namespace zr515 {

enum class PromptIcon { Error, Warning, Information };
enum class PromptButtons { Ok, OkCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Retry };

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
