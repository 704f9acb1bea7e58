// Starts the ZR515 programming software: language, splash, main window.
#include "model/AppState.h"
#include "model/Document.h"
#include "platform/Language.h"
#include "platform/PortProber.h"
#include "platform/widgets/HelpBrowser.h"
#include "platform/widgets/QtFileDialogs.h"
#include "platform/widgets/QtPrompter.h"
#include "shell/Diagnostics.h"
#include "shell/FormWelcome.h"
#include "shell/MDIFormMain.h"
#include "shell/StartupOptions.h"
#include "shell/StartupProbe.h"
#include "shell/dialogs/ApplicationIcon.h"
#include "storage/DataFile.h"
#include "storage/SettingsStore.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;
using namespace zr515;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZR515"));
    QApplication::setOrganizationName(QStringLiteral("Orvel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.4"));
    QApplication::setWindowIcon(ApplicationIcon());

    const StartupOptions options = ParseStartupOptions(QApplication::arguments());
    if (!options.error.isEmpty() || options.helpRequested) {
        std::fputs(qPrintable((options.error.isEmpty() ? QString() : options.error + QLatin1Char('\n'))
                              + options.helpText),
                   options.error.isEmpty() ? stdout : stderr);
        return options.error.isEmpty() ? 0 : 2;
    }

    Document document;
    AppState state;
    state.isEnglish = ReadLanguageIsEnglish();
    InstallLanguage(state.isEnglish);
    state.comPort = options.port.isEmpty() ? DefaultPortName() : options.port;

    QtPrompter shownPrompter;
    Diagnostics::RestoringPrompter restoringPrompter(shownPrompter);
    Prompter &prompter = options.testRestore ? static_cast<Prompter &>(restoringPrompter) : shownPrompter;
    QtFileDialogs fileDialogs;
    HelpBrowser help([&state] { return state.isEnglish; });
    // Closing the main window ends the program, even with the help open.
    help.setAttribute(Qt::WA_QuitOnClose, false);
    SystemPortProber ports(options.port.isEmpty() ? QStringList() : QStringList{options.port});

    MDIFormMain window(document, state, {prompter, fileDialogs, help, ports, DefaultDataPath()});
    shownPrompter.setParent(&window);
    fileDialogs.setParent(&window);

    const auto start = [&] {
        window.show();
        window.load();
        if (!options.dataFile.isEmpty())
            window.openAtStartup(options.dataFile);
        if (!options.testEdit.isEmpty() && !Diagnostics::ApplyEdit(document, options.testEdit))
            std::fputs("--test-edit: expected OFFSET=VALUE inside the image\n", stderr);
        if (!options.testDump.isEmpty()) {
            std::puts(qPrintable(Diagnostics::Dump(document, options.testDump)));
            std::fflush(stdout);
            // Ends without closing the window: kept work stays where it is.
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        }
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
