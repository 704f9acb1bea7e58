#pragma once

#include <QObject>

namespace zr515 {

// For the start-up benchmark: waits until the channel window has been painted
// inside the shown main window, prints how long the process took to get there
// and its peak memory, then ends the application.
class StartupProbe : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StartupProbe)

public:
    explicit StartupProbe(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_reported = false;
};

} // namespace zr515
