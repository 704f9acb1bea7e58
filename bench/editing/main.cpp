// Times typical editing actions through the real windows on the offscreen
// platform: each action's median and worst time in milliseconds, the time
// from the user's key or command until the event loop is idle again.
// Usage: zr515-bench-editing [repeats]
#include "editors/FormChannelEdit.h"
#include "model/Document.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/EditorWindows.h"
#include "shell/MDIFormMain.h"
#include "shell/MainMenus.h"
#include "storage/DataFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zr515;

namespace {
// A help viewer that shows nothing, so no measured action opens a help window.
class NoHelp : public HelpViewer
{
public:
    void showTopic(const QString &) override {}
};

// One action's label and the milliseconds measured for each of its runs.
struct Figures
{
    const char *name;
    std::vector<double> ms;
};

// Runs the action, then processes pending events once before reading the clock, so work the action
// posted to the event loop is counted in its time.
double timed(const std::function<void()> &action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

void print(const Figures &f)
{
    std::vector<double> sorted = f.ms;
    std::sort(sorted.begin(), sorted.end());
    // For an even count this takes the upper middle value rather than the average: of 4 sorted
    // values it takes the third. An empty list prints zeros.
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double worst = sorted.empty() ? 0 : sorted.back();
    std::printf("%-34s %6zu %10.2f %10.2f\n", f.name, sorted.size(), median, worst);
}
} // namespace

int main(int argc, char *argv[])
{
    // Offscreen is chosen only when QT_QPA_PLATFORM is unset, so another platform can still be
    // chosen through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Repeats defaults to 30. Text, 0 or a negative value becomes 1.
    const int repeats = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 30;
    QTemporaryDir settings;
    // User-scope settings go into a temporary directory, so runs neither read nor change the real
    // user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    InstallLanguage(true);
    Document document;
    AppState state;
    state.isEnglish = true;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    NoHelp help;
    FakePortProber ports;
    MDIFormMain window(document, state, ShellServices{prompter, dialogs, help, ports, DefaultDataPath(), settings.path()});
    window.resize(1280, 900);
    window.show();
    window.load();
    QCoreApplication::processEvents();

    // The grid and its cell editor are found by object name. Renaming MSHFlexGridChannel or Text1
    // makes these lookups fail.
    const auto grid = [&] { return window.findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel")); };
    const auto clickCell = [&](int row, int column) {
        QTableView *view = grid();
        const QRect rect = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    };
    // Returns the first visible Text1 line edit inside the grid, or null when the click opened no
    // editor.
    const auto openEditor = [&]() -> QLineEdit * {
        for (auto *line : grid()->findChildren<QLineEdit *>(QStringLiteral("Text1")))
            if (line->isVisible())
                return line;
        return nullptr;
    };

    Figures commit{"commit a grid cell", {}};
    Figures insert{"insert a channel (Ctrl+I)", {}};
    Figures remove{"delete a channel (Ctrl+D)", {}};
    Figures channelEdit{"open the channel edit window", {}};
    Figures undo{"undo one step", {}};
    Figures redo{"redo one step", {}};
    Figures language{"language switch, all editors open", {}};

    for (int i = 0; i < repeats; ++i) {
        // Rows cycle through 0 to 7 and the typed digit follows i % 10. Run 13, for example, edits
        // row 5 with "443.125". Only the Return key is timed; the Escape afterwards leaves the
        // grid ready for the next click.
        const int row = i % 8;
        clickCell(row, 1);
        QLineEdit *line = openEditor();
        if (!line) {
            std::fprintf(stderr, "no cell editor opened\n");
            return 1;
        }
        QTest::keyClicks(line, QStringLiteral("44%1.125").arg(i % 10));
        commit.ms.push_back(timed([&] { QTest::keyClick(line, Qt::Key_Return); }));
        QTest::keyClick(grid(), Qt::Key_Escape);
    }
    for (int i = 0; i < repeats; ++i) {
        clickCell(2, 1);
        if (QLineEdit *line = openEditor())
            QTest::keyClick(line, Qt::Key_Escape);
        insert.ms.push_back(timed([&] { QTest::keyClick(grid(), Qt::Key_I, Qt::ControlModifier); }));
        remove.ms.push_back(timed([&] { QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier); }));
    }
    for (int i = 0; i < repeats; ++i) {
        // The selected row cycles through 1 to 16 before each opening. The window is closed again
        // afterwards, so every run opens it anew.
        state.selectedRow = i % 16 + 1;
        channelEdit.ms.push_back(timed([&] { window.editors().open(EditorKind::ChannelEdit); }));
        if (QWidget *edit = window.editors().editor(EditorKind::ChannelEdit))
            window.editors().closeEditor(edit);
        QCoreApplication::processEvents();
    }

    // A history of at least 100 steps, then 100 undos and 100 redos.
    while (document.undoStack().count() < 100) {
        // The row and the typed digit follow the undo count. A click that opens no editor adds no
        // step, and the loop simply tries again.
        clickCell(document.undoStack().count() % 16, 1);
        if (QLineEdit *line = openEditor()) {
            QTest::keyClicks(line, QStringLiteral("43%1").arg(document.undoStack().count() % 10));
            QTest::keyClick(line, Qt::Key_Return);
            QTest::keyClick(grid(), Qt::Key_Escape);
        }
    }
    QAction *undoAction = window.menus().action("MenuUndo");
    QAction *redoAction = window.menus().action("MenuRedo");
    // The channel edit window stays open through the undos and redos, so any update it makes is
    // part of each measured step.
    window.editors().open(EditorKind::ChannelEdit);
    for (int i = 0; i < 100; ++i)
        undo.ms.push_back(timed([&] { undoAction->trigger(); }));
    for (int i = 0; i < 100; ++i)
        redo.ms.push_back(timed([&] { redoAction->trigger(); }));

    // At least 4 switches, or a third of the repeats when that is more, alternating the language
    // each time.
    for (int i = 0; i < std::max(4, repeats / 3); ++i) {
        for (EditorKind kind : {EditorKind::ChannelInformation, EditorKind::ChannelEdit, EditorKind::FunctionSetup,
                                EditorKind::KeySetting})
            window.editors().open(kind);
        QCoreApplication::processEvents();
        const bool toEnglish = !state.isEnglish;
        QElapsedTimer clock;
        // The zero-delay timer acts on whatever modal widget is active once the menu action's
        // dialog is running. Index 0 is chosen for English and 1 otherwise. If no modal widget is
        // active, the clock is never started and the run is not recorded.
        QTimer::singleShot(0, [toEnglish, &clock] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QComboBox *>(QStringLiteral("ComboLanguage"))->setCurrentIndex(toEnglish ? 0 : 1);
            // The switch itself is what is timed, from the dialog's OK on.
            clock.start();
            dialog->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
        });
        window.menus().action("MenuLanguage")->trigger();
        QCoreApplication::processEvents();
        // Only switches where the timer found the dialog and started the clock are counted.
        if (clock.isValid())
            language.ms.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::printf("%-34s %6s %10s %10s\n", "action", "runs", "median ms", "worst ms");
    for (const Figures *f : {&commit, &insert, &remove, &channelEdit, &undo, &redo, &language})
        print(*f);
    std::printf("goal: every worst case at most 16 ms (one frame at 60 Hz)\n");
    return 0;
}
