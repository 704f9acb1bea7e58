#pragma once

#include "platform/Prompter.h"

#include <QList>

#include <deque>
#include <functional>

namespace zr515 {

// Test double: records every message and answers from a queue. Without a
// queued answer it returns the first button (OK or Retry), like Enter would,
// except that unsaved changes are discarded and kept work is not restored,
// so that tests which do not script those questions go on undisturbed.
class ScriptedPrompter : public Prompter
{
public:
    struct Message
    {
        PromptIcon icon;
        PromptButtons buttons;
        QString caption;
        QString text;
    };

    PromptAnswer ask(PromptIcon icon, PromptButtons buttons, const QString &caption,
                     const QString &text) override
    {
        messages.append({icon, buttons, caption, text});
        if (onAsk)
            onAsk();
        if (!answers.empty()) {
            const PromptAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        switch (buttons) {
        case PromptButtons::RetryCancel:
            return PromptAnswer::Retry;
        case PromptButtons::SaveDiscardCancel:
        case PromptButtons::RestoreDiscard:
            return PromptAnswer::Discard;
        default:
            return PromptAnswer::Ok;
        }
    }

    QStringList texts() const
    {
        QStringList list;
        for (const Message &m : messages)
            list << m.text;
        return list;
    }

    std::deque<PromptAnswer> answers;
    QList<Message> messages;
    std::function<void()> onAsk;  // runs while the "box" is open
};

} // namespace zr515
