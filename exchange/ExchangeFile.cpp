/*
 * Reads a channel file whole under a size cap and writes one through WriteFileDurably, turning
 * each failure into a translated message with the path in native form.
 */
#include "exchange/ExchangeFile.h"

#include "storage/DurableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zr515 {

bool ReadExchangeFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("ExchangeFile", "Cannot read %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // Checked before reading, so an oversized file is refused without loading it.
    if (file.size() > MaxExchangeFileSize) {
        *error = QCoreApplication::translate("ExchangeFile", "%1 is too large to be a channel list.")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Reading one byte past the limit catches a file that grew after the size check; empty content
    // fails only when QFile reports an error, so an empty file reads as empty bytes.
    const QByteArray content = file.read(MaxExchangeFileSize + 1);
    if (content.size() > MaxExchangeFileSize || (content.isEmpty() && file.error() != QFileDevice::NoError)) {
        *error = QCoreApplication::translate("ExchangeFile", "Cannot read %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    *bytes = content;
    return true;
}

bool WriteExchangeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const WriteResult result = WriteFileDurably(path, bytes);
    if (!result.ok)
        *error = result.message;
    return result.ok;
}

} // namespace zr515
