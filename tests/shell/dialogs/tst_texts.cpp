/*
 * Checks the texts each dialog shows in English and in Chinese. Each row names a dialog and a
 * control. The dialog is built once per language, with that language installed only while it is
 * constructed, and the control's text is read by object name. The about box is also checked for a
 * disclaimer that does not change with the language, its icon, its two lines and its OK button.
 */
#include "model/Document.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/dialogs/FormComPort.h"
#include "shell/dialogs/FormLanguage.h"
#include "shell/dialogs/FormModelInformation.h"
#include "shell/dialogs/frmAbout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace zr515;

namespace {
// Builds one of the dialogs in the language installed at the time.
std::unique_ptr<QDialog> makeDialog(const QString &form, const Document &document, AppState &state,
                                    Prompter &prompter, PortProber &prober)
{
    if (form == "FormModelInformation")
        return std::make_unique<FormModelInformation>(document, prompter);
    if (form == "FormComPort")
        return std::make_unique<FormComPort>(state, prober);
    if (form == "FormLanguage")
        return std::make_unique<FormLanguage>(state);
    // Any other name builds the about box.
    return std::make_unique<frmAbout>();
}

// What the user reads on a control: a caption, or a list's entries joined by "|".
QString shownText(QWidget *dialog, const QString &control)
{
    if (control == "window")
        return dialog->windowTitle();
    QWidget *widget = dialog->findChild<QWidget *>(control);
    // A missing or unreadable control yields a marker string, so the comparison fails and names it
    // rather than dereferencing null.
    if (!widget)
        return QStringLiteral("<no control %1>").arg(control);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    // Entries are joined in item order: two ports give "COM1|COM2".
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join('|');
    }
    return QStringLiteral("<unreadable %1>").arg(control);
}
} // namespace

class TestDialogTexts : public QObject
{
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void aboutBox();
};

void TestDialogTexts::captions_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("englishText");
    QTest::addColumn<QString>("chineseText");

    // Row names join form and control, such as "FormComPort CommandOK".
    auto row = [](const char *form, const char *control, const char *english, const char *chinese) {
        QTest::addRow("%s %s", form, control) << form << control << english << chinese;
    };
    row("FormModelInformation", "window", "Model Information", "机型信息");
    row("FormModelInformation", "LabelModel", "Model Type", "机型类型");
    row("FormModelInformation", "LabelArea", "Frequency", "频率");
    row("FormModelInformation", "CommandOK", "&Open", "确定(&O)");
    row("FormModelInformation", "CommandCancel", "&Close", "取消(&C)");
    row("FormModelInformation", "ComboModel", "VHF|UHF", "VHF|UHF");

    row("FormComPort", "window", "Set COM", "串口设置");
    row("FormComPort", "LabelComPort", "Comm Port", "串口");
    row("FormComPort", "CommandOK", "&OK", "确定(&O)");
    row("FormComPort", "CommandCancel", "&Cancel", "取消(&C)");
    row("FormComPort", "ComboComPort", "COM1|COM2", "COM1|COM2");

    row("FormLanguage", "window", "Set Language", "语言设置");
    row("FormLanguage", "LabelLanguage", "Language Select", "语言选择");
    row("FormLanguage", "CommandOK", "&OK", "确定(&O)");
    row("FormLanguage", "CommandCancel", "&Cancel", "取消(&C)");
    row("FormLanguage", "ComboLanguage", "English|Chinese", "英文|中文");

    row("frmAbout", "window", "About ZR515", "关于 ZR515");
    row("frmAbout", "lblTitle", "ZR515", "ZR515");
    row("frmAbout", "lblVersion", "Version 1.0.4", "版本 1.0.4");
    row("frmAbout", "lblDescription", "ZR515program software is used for ZR515二代",
        "ZR515编程软件用于 ZR515机型");
    // The about box's OK caption is the same in both languages.
    row("frmAbout", "cmdOK", "确定", "确定");
}

void TestDialogTexts::captions()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, englishText);
    QFETCH(QString, chineseText);
    for (const bool english : {true, false}) {
        // Fresh objects for each language, so nothing set up for English carries into the Chinese
        // pass.
        Document document;
        AppState state;
        state.isEnglish = english;
        ScriptedPrompter prompter;
        FakePortProber prober;
        // These two ports are what ComboComPort is expected to list.
        prober.ports = {"COM1", "COM2"};

        // English is reinstalled straight after construction so the next row starts from English.
        // The comparison then reads what the dialog set up in the language it was built in.
        InstallLanguage(english);
        const std::unique_ptr<QDialog> dialog = makeDialog(form, document, state, prompter, prober);
        InstallLanguage(true);

        QCOMPARE(shownText(dialog.get(), control), english ? englishText : chineseText);
    }
}

void TestDialogTexts::aboutBox()
{
    InstallLanguage(false);
    frmAbout chineseBox;
    InstallLanguage(true);
    frmAbout englishBox;

    for (frmAbout *box : {&chineseBox, &englishBox}) {
        // The disclaimer reads the same whatever the language.
        QCOMPARE(shownText(box, "lblDisclaimer"), shownText(&englishBox, "lblDisclaimer"));
        QVERIFY(!shownText(box, "lblDisclaimer").isEmpty());
        QVERIFY(!box->findChild<QLabel *>("picIcon")->pixmap().isNull());
        // The anchored pattern matches exactly the names Line1 and Line2, and both must be
        // present.
        QCOMPARE(box->findChildren<QFrame *>(QRegularExpression("^Line[12]$")).size(), 2);
    }

    englishBox.findChild<QAbstractButton *>("cmdOK")->click();
    // Clicking OK accepts the dialog.
    QCOMPARE(englishBox.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestDialogTexts)
#include "tst_texts.moc"
