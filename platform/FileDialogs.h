#pragma once

#include <QString>

namespace zr515 {

enum class FileDialogKind { Open, Save };

// Open/save file dialogs. Returns the chosen full path, or an empty string
// when the user cancels. May throw std::exception on a platform failure.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // filter: Qt filter text ("Radio data file(*.rdat);;All file(*.*)").
    virtual QString choose(FileDialogKind kind, const QString &title, const QString &defaultName,
                           const QString &filter) = 0;
};

} // namespace zr515
