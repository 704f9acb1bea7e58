// Starts the ZR515 programming software: language, splash, main window.
#include "model/AppState.h"
#include "model/Product.h"
#include "platform/Language.h"
#include "platform/PortProber.h"
#include "platform/widgets/HelpBrowser.h"
#include "platform/widgets/QtFileDialogs.h"
#include "platform/widgets/QtPrompter.h"
#include "shell/FormWelcome.h"
#include "shell/MDIFormMain.h"
#include "shell/StartupOptions.h"
#include "shell/StartupProbe.h"
#include "shell/dialogs/ApplicationIcon.h"
#include "storage/DataFile.h"
#include "storage/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;
using namespace zr515;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZR515"));
    QApplication::setOrganizationName(QStringLiteral("Orvel"));
    QApplication::setApplicationVersion(VersionText());
    QApplication::setWindowIcon(ApplicationIcon());

    const StartupOptions options = ParseStartupOptions(QApplication::arguments());
    if (!options.error.isEmpty() || options.helpRequested) {
        std::fputs(qPrintable((options.error.isEmpty() ? QString() : options.error + QLatin1Char('\n'))
                              + options.helpText),
                   options.error.isEmpty() ? stdout : stderr);
        return options.error.isEmpty() ? 0 : 2;
    }
    if (options.versionRequested) {
        std::fputs(qPrintable(AppTitle() + QLatin1Char(' ') + VersionText() + QLatin1Char('\n')), stdout);
        return 0;
    }
    if (options.showDefaultData) {
        // The same lookup and fallback the main window uses for New and start-up.
        const QString path = DefaultDataPath();
        bool builtIn = false;
        LoadDefaultData(path, &builtIn);
        std::fputs(qPrintable((builtIn ? QStringLiteral("built-in") : QDir::toNativeSeparators(path))
                              + QLatin1Char('\n')),
                   stdout);
        return 0;
    }

    AppState state;
    state.isEnglish = ReadLanguageIsEnglish();
    InstallLanguage(state.isEnglish);
    state.comPort = options.port.isEmpty() ? DefaultPortName() : options.port;

    QtPrompter prompter;
    QtFileDialogs fileDialogs;
    HelpBrowser help([&state] { return state.isEnglish; });
    // Closing the main window ends the program, even with the help open.
    help.setAttribute(Qt::WA_QuitOnClose, false);
    SystemPortProber ports(options.port.isEmpty() ? QStringList() : QStringList{options.port});

    MDIFormMain window(state, {prompter, fileDialogs, help, ports, DefaultDataPath()});
    prompter.setParent(&window);
    fileDialogs.setParent(&window);

    const auto start = [&] {
        window.show();
        window.load();
        if (!options.dataFile.isEmpty())
            window.openAtStartup(options.dataFile);
    };

    std::unique_ptr<StartupProbe> probe;
    if (options.startupProbe)
        probe = std::make_unique<StartupProbe>();

    std::unique_ptr<FormWelcome> splash;
    if (options.splash) {
        splash = std::make_unique<FormWelcome>();
        splash->show();
        QTimer::singleShot(2s, &window, [&] {
            splash->close();
            start();
        });
    } else {
        start();
    }
    return app.exec();
}
