#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

namespace zr515 {

// The steps of a durable write, in order. The data goes into a temporary file
// beside the target; only when it is written, synced to the disk, closed and
// read back unchanged does the temporary file replace the target.
enum class WriteStep { Create, Write, Sync, Close, ReadBack, Replace };

struct WriteResult
{
    bool ok = false;
    WriteStep failedStep = WriteStep::Create;
    int systemError = 0; // errno of the failed call; 0 when the data read back differed
    QString reason;      // why it failed, in the user's language
    QString message;     // names the file and the reason, ready for a message box
    explicit operator bool() const { return ok; }
};

// Writes every file the program produces. Either the whole of `data` is on the
// disk under `path` (and was read back unchanged), or the old file at `path`
// is as it was and no temporary file is left. A symbolic link keeps linking:
// the file it points to is replaced. An existing target that is not a regular
// file (a pipe, a device, a folder) is refused.
WriteResult WriteFileDurably(const QString &path, const QByteArray &data);

// Texts of the durable write, in the user's language.
class DurableFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(DurableFile)

public:
    static QString stepText(WriteStep step, bool differs);
    static QString causeText(int systemError);
    static QString message(const QString &path, const QString &reason, bool oldFileKept);
};

namespace DurableWriteTesting {
// Makes the read-back step see different bytes than were written.
constexpr int CorruptReadBack = -1;
// Called before each step; 0 lets the step run, an errno value makes it fail
// as if the system had reported that error (a Write fault after half the
// data has gone out). Pass an empty function to switch it off.
using FaultHook = std::function<int(WriteStep)>;
void setFaultHook(FaultHook hook);
} // namespace DurableWriteTesting

} // namespace zr515
