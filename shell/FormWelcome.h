#pragma once

#include <QSplashScreen>

namespace zr515 {

// The start-up picture, shown for two seconds before the main window.
class FormWelcome : public QSplashScreen
{
    Q_OBJECT
    Q_DISABLE_COPY(FormWelcome)

public:
    explicit FormWelcome();

    static QPixmap picture();
};

} // namespace zr515
