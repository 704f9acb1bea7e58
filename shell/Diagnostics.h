#pragma once

#include "platform/Prompter.h"

#include <QString>

namespace zr515 {

class Document;

// Hidden start-up options that let a test drive the real program from
// outside: a crash-recovery test edits, kills and restarts it.
namespace Diagnostics {

// Passes every question on, but answers the offer of kept work with Restore.
class RestoringPrompter : public Prompter
{
public:
    explicit RestoringPrompter(Prompter &inner)
        : m_inner(inner)
    {
    }
    PromptAnswer ask(PromptIcon icon, PromptButtons buttons, const QString &caption,
                     const QString &text) override
    {
        if (buttons == PromptButtons::RestoreDiscard)
            return PromptAnswer::Restore;
        return m_inner.ask(icon, buttons, caption, text);
    }

private:
    Prompter &m_inner;
};

// "OFFSET=VALUE" (decimal or 0x hex): one undoable edit setting that byte of
// the image. False when the text is not understood or the offset is outside.
bool ApplyEdit(Document &document, const QString &syntax);
// Writes the document as a data file to `path`; returns the text to print:
// the modified mark and the file name it belongs to.
QString Dump(const Document &document, const QString &path);

} // namespace Diagnostics
} // namespace zr515
