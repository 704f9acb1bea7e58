#pragma once

#include "platform/FileDialogs.h"

#include <QList>

#include <deque>
#include <stdexcept>

namespace zr515 {

// Test double: answers dialogs from a queue of paths and records each request.
// A queued path of "!throw" makes the dialog fail with an exception.
class ScriptedFileDialogs : public FileDialogs
{
public:
    struct Request
    {
        FileDialogKind kind;
        QString title;
        QString defaultName;
        QString filter;
    };

    QString choose(FileDialogKind kind, const QString &title, const QString &defaultName,
                   const QString &filter) override
    {
        requests.append({kind, title, defaultName, filter});
        if (paths.empty())
            return {};
        const QString path = paths.front();
        paths.pop_front();
        if (path == QLatin1String("!throw"))
            throw std::runtime_error("dialog failed");
        return path;
    }

    std::deque<QString> paths;
    QList<Request> requests;
};

} // namespace zr515
