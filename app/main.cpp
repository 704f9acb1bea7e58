// Starts the ZR515 programming software: language, splash, main window.
#include "model/AppState.h"
#include "model/Document.h"
#include "model/Product.h"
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
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;
using namespace zr515;

namespace {
void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ZR515"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvel"));
    QCoreApplication::setApplicationVersion(VersionText());
}

// Answers what the command line asks without starting the window (help,
// version, a mistake, the default data file); returns -1 when it asks none.
int answerQuery(const StartupOptions &options)
{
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
        // The same lookup and fallback the main window uses at start-up and on New.
        const QString path = DefaultDataPath();
        bool builtIn = false;
        LoadDefaultData(path, &builtIn);
        std::fputs(qPrintable((builtIn ? QStringLiteral("built-in") : QDir::toNativeSeparators(path))
                              + QLatin1Char('\n')),
                   stdout);
        return 0;
    }
    return -1;
}
} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window system is needed, so that
    // --help and --version work without a display.
    StartupOptions options;
    {
        QCoreApplication core(argc, argv);
        nameApplication();
        options = ParseStartupOptions(QCoreApplication::arguments());
        const int answered = answerQuery(options);
        if (answered >= 0)
            return answered;
    }

    QApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orvel.zr515"));
    QApplication::setWindowIcon(ApplicationIcon());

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
