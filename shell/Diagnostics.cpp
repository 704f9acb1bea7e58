/*
 * Runs the diagnostic options: ApplyEdit parses one byte assignment and applies it through
 * Document::edit, so it can be undone, and Dump writes the document as a data file and reports its
 * state.
 */
#include "shell/Diagnostics.h"

#include "model/Document.h"
#include "storage/DataFile.h"
#include "storage/DurableFile.h"

namespace zr515::Diagnostics {

bool ApplyEdit(Document &document, const QString &assignment)
{
    // Text such as "1=2=3" splits into three parts and is refused.
    const QStringList parts = assignment.split(QLatin1Char('='));
    if (parts.size() != 2)
        return false;
    bool offsetOk = false;
    bool valueOk = false;
    // Base 0 reads "0x1F" as hex, "31" as decimal and a leading 0 as octal ("017" is 15).
    const int offset = parts.at(0).toInt(&offsetOk, 0);
    const int value = parts.at(1).toInt(&valueOk, 0);
    // The offset must lie in [0, ImageMap::Size) and the value in 0..255, so "0x10=0x1FF" is
    // refused.
    if (!offsetOk || !valueOk || offset < 0 || offset >= ImageMap::Size || value < 0 || value > 0xFF)
        return false;
    document.edit([] { return QStringLiteral("Diagnostic edit"); }, EditScope::whole(),
                  [offset, value](RadioImage &image) { image.set(offset, uint8_t(value)); });
    return true;
}

QString Dump(const Document &document, const QString &path)
{
    const WriteResult result = WriteFileDurably(path, EncodeDataFile(document.image(), document.software()));
    // A failed write returns its message instead of the status line.
    if (!result)
        return result.message;
    return QStringLiteral("modified=%1 path=%2 title=%3")
        .arg(document.isModified() ? QStringLiteral("yes") : QStringLiteral("no"), document.filePath(),
             document.fileTitle());
}

} // namespace zr515::Diagnostics
