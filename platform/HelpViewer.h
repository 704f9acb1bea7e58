#pragma once

#include <QString>

namespace zr515 {

// Opens a page of the user help in the current language ("chinfo.htm", ...).
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    virtual void showTopic(const QString &page) = 0;
};

} // namespace zr515
