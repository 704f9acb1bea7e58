/*
 * Checks the message box that QtPrompter::ask opens. The box's width must leave room for the whole
 * caption within the screen, and each button set, button or key must give the expected answer and
 * icon. Because ask only returns once the box closes, askAndHandle queues a zero-delay timer. The
 * timer finds the open modal box and passes it to a callback that reads the box and closes it.
 */
#include "platform/Language.h"
#include "platform/widgets/QtPrompter.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zr515;

Q_DECLARE_METATYPE(zr515::PromptIcon)
Q_DECLARE_METATYPE(zr515::PromptButtons)
Q_DECLARE_METATYPE(zr515::PromptAnswer)

namespace {
// Asks through the prompter and hands the open box to `handle`, which must
// close it.
PromptAnswer askAndHandle(PromptIcon icon, PromptButtons buttons, const QString &caption, const QString &text,
                          const std::function<void(QMessageBox *)> &handle)
{
    bool seen = false;
    // The timer fires once ask's modal loop runs, so the box is by then the active modal widget.
    // The locals captured by reference live until ask returns.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        seen = box != nullptr;
        if (box)
            handle(box);
    });
    QtPrompter prompter;
    const PromptAnswer answer = prompter.ask(icon, buttons, caption, text);
    // qFatal stops the whole run rather than failing one row, since no box means the callback
    // never ran.
    if (!seen)
        qFatal("no message box was shown");
    return answer;
}

// What a title bar needs for the whole caption: its text in a bold title
// font, beside the window icon and the close, maximise and minimise buttons,
// each about a line high and a little more.
int titleBarNeeds(const QString &caption)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // With a 16-pixel line, for example, the icon and three buttons add 4 × (16 + 8) = 96 pixels
    // to the caption's advance.
    return metrics.horizontalAdvance(caption) + 4 * (metrics.height() + 8);
}
} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, so a row that installed Chinese does not leave it for the
    // next.
    void cleanup() { InstallLanguage(true); }
    void captionFits_data();
    void captionFits();
    void answers_data();
    void answers();
};

void TestMessageBox::captionFits_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("Error") << true << "Error"
                           << "Frequency is out of range!";
    QTest::newRow("Error, short text") << true << "Error"
                                       << "Failed";
    QTest::newRow("Chinese error") << false << "错误"
                                   << "频率超出范围！";
    QTest::newRow("long caption, short text") << true << "The radio did not answer the handshake"
                                              << "Retry?";
    // 1200 characters, too wide for any title bar, which is where the three-quarter-screen floor
    // applies.
    QTest::newRow("caption wider than the screen") << true << QString("Error ").repeated(200) << "Failed";
}

void TestMessageBox::captionFits()
{
    QFETCH(bool, english);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    InstallLanguage(english);
    int width = 0;
    QString shownCaption;
    askAndHandle(PromptIcon::Error, PromptButtons::Ok, caption, text, [&](QMessageBox *box) {
        width = box->width();
        shownCaption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(shownCaption, caption);
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    // The box must fit the caption unless that would take more than three quarters of the screen.
    // On a 1920-pixel-wide area the floor is at most 1440.
    QVERIFY2(width >= std::min(titleBarNeeds(caption), screenWidth * 3 / 4),
             qPrintable(QString("%1 < %2").arg(width).arg(titleBarNeeds(caption))));
    QVERIFY2(width <= screenWidth, qPrintable(QString("%1 > %2").arg(width).arg(screenWidth)));
}

void TestMessageBox::answers_data()
{
    QTest::addColumn<PromptIcon>("icon");
    QTest::addColumn<PromptButtons>("buttons");
    QTest::addColumn<int>("press"); // a standard button to click, or a key
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<int>("shownIcon");

    // Keys are stored negated so they cannot be mistaken for standard-button values, which are
    // positive. The handler negates them back.
    const int escape = -Qt::Key_Escape;
    const int enter = -Qt::Key_Return;
    QTest::newRow("Ok") << PromptIcon::Error << PromptButtons::Ok << int(QMessageBox::Ok) << PromptAnswer::Ok
                        << int(QMessageBox::Critical);
    // With only Ok, Escape still answers Ok.
    QTest::newRow("Ok, Escape") << PromptIcon::Information << PromptButtons::Ok << escape << PromptAnswer::Ok
                                << int(QMessageBox::Information);
    QTest::newRow("OkCancel, Cancel")
        << PromptIcon::Warning << PromptButtons::OkCancel << int(QMessageBox::Cancel) << PromptAnswer::Cancel
        << int(QMessageBox::Warning);
    QTest::newRow("OkCancel, Enter") << PromptIcon::Warning << PromptButtons::OkCancel << enter
                                     << PromptAnswer::Ok << int(QMessageBox::Warning);
    QTest::newRow("OkCancel, Escape") << PromptIcon::Warning << PromptButtons::OkCancel << escape
                                      << PromptAnswer::Cancel << int(QMessageBox::Warning);
    QTest::newRow("RetryCancel, Retry")
        << PromptIcon::Error << PromptButtons::RetryCancel << int(QMessageBox::Retry) << PromptAnswer::Retry
        << int(QMessageBox::Critical);
    // Enter picks the first button of the pair, and Escape answers Cancel.
    QTest::newRow("RetryCancel, Enter") << PromptIcon::Error << PromptButtons::RetryCancel << enter
                                        << PromptAnswer::Retry << int(QMessageBox::Critical);
    QTest::newRow("RetryCancel, Escape") << PromptIcon::Error << PromptButtons::RetryCancel << escape
                                         << PromptAnswer::Cancel << int(QMessageBox::Critical);
}

void TestMessageBox::answers()
{
    QFETCH(PromptIcon, icon);
    QFETCH(PromptButtons, buttons);
    QFETCH(int, press);
    int shownIcon = -1;
    const PromptAnswer answer =
        askAndHandle(icon, buttons, QStringLiteral("Caption"), QStringLiteral("Text"), [&](QMessageBox *box) {
            // PromptIcon::Error is expected to show as QMessageBox::Critical.
            shownIcon = box->icon();
            if (press < 0)
                QTest::keyClick(box, Qt::Key(-press));
            else
                box->button(QMessageBox::StandardButton(press))->click();
        });
    QTEST(answer, "answer");
    QTEST(shownIcon, "shownIcon");
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
