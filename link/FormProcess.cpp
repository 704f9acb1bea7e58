/*
 * Runs the modal read/write window around a ProgrammingProtocol that owns the serial port created
 * here. The constructor copies the saved password boxes from AppState and marks the window open.
 * The Read or Write button locks the inputs and starts the protocol, whose progress and finished
 * signals drive the bar, the buttons and the result text. A successful finish fills TextShow and
 * accepts. Every close, whether by accept, Cancel or Escape, passes through done(), which aborts
 * the protocol and stores the boxes back.
 */
#include "link/FormProcess.h"

#include "link/PasswordEdit.h"
#include "link/ProgrammingProtocol.h"
#include "model/AppState.h"
#include "platform/SerialPort.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// The bar runs 0..1000, so progress moves in tenths of a percent: a fraction of 0.4567 sets 457.
constexpr int ProgressSteps = 1000;
constexpr int FormWidth = 6000 / 15;   // twips -> pixels
} // namespace

// m_port is built before m_protocol, which keeps a reference to it; this depends on their
// declaration order.
FormProcess::FormProcess(AppState &state, const RadioImage &image, Prompter &prompter, QWidget *parent)
    : QDialog(parent),
      m_state(state),
      m_isRead(state.isReadTransfer),
      m_port(new SerialPort(this)),
      m_protocol(new ProgrammingProtocol(state, *m_port, prompter, this))
{
    setModal(true);
    m_state.processWindowOpen = true;
    // Cleared so that an earlier transfer's success is not taken for this window's; done() clears
    // processWindowOpen again.
    m_state.transferSucceeded = false;
    m_protocol->setPortName(m_state.comPort);
    m_protocol->setImage(image);
    connect(m_protocol, &ProgrammingProtocol::progressChanged, this, &FormProcess::onProgress);
    connect(m_protocol, &ProgrammingProtocol::finished, this, &FormProcess::onFinished);

    buildControls();
    setCaptions();

    m_TextPassword->setText(m_state.savedPassword);
    m_TextNewPassword->setText(m_state.savedNewPassword);
    m_TextShow->setEnabled(false);
    m_CheckNewPassword->setChecked(m_state.savedNewPasswordChecked);
    // Needed after setChecked: the box is wired to the clicked signal, and a change made in code
    // does not emit it.
    updateNewPasswordBox();
    applyDirection();
}

const RadioImage &FormProcess::readImage() const
{
    return m_protocol->image();
}

void FormProcess::applyDirection()
{
    // Taken from AppState again because the opener may change it after construction; showEvent
    // calls this when that happens.
    m_isRead = m_state.isReadTransfer;
    setWindowTitle(m_isRead ? tr("Read data from radio") : tr("Write data from radio"));
    m_CommandRead->setVisible(m_isRead);
    m_CommandWrite->setVisible(!m_isRead);
    m_TextNewPassword->setVisible(!m_isRead);
    m_LabelNewPassword->setVisible(!m_isRead);
    m_CheckNewPassword->setVisible(!m_isRead);
    // As tall as the rows of this direction need: a read has no new-password row.
    setFixedSize(FormWidth, layout()->sizeHint().height());
}

FormProcess::~FormProcess()
{
    // Destroyed without having been closed: still give the port back.
    if (!m_closed)
        m_protocol->abort();
}

void FormProcess::buildControls()
{
    m_TextShow = new QLineEdit(this);
    m_TextShow->setObjectName(QStringLiteral("TextShow"));
    m_TextShow->setReadOnly(true);
    m_TextShow->setAlignment(Qt::AlignCenter);
    m_LabelProcess = new QLabel(this);
    m_LabelProcess->setObjectName(QStringLiteral("LabelProcess"));
    m_ProgressBar1 = new QProgressBar(this);
    m_ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_ProgressBar1->setRange(0, ProgressSteps);
    m_ProgressBar1->setValue(0);
    m_ProgressBar1->setTextVisible(false);
    m_LabelPassword = new QLabel(this);
    m_LabelPassword->setObjectName(QStringLiteral("LabelPassword"));
    m_LabelPassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_TextPassword = new QLineEdit(this);
    m_TextPassword->setObjectName(QStringLiteral("TextPassword"));
    MakePasswordBox(m_TextPassword);
    m_LabelNewPassword = new QLabel(this);
    m_LabelNewPassword->setObjectName(QStringLiteral("LabelNewPassword"));
    m_LabelNewPassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_TextNewPassword = new QLineEdit(this);
    m_TextNewPassword->setObjectName(QStringLiteral("TextNewPassword"));
    MakePasswordBox(m_TextNewPassword);
    m_CheckNewPassword = new QCheckBox(this);
    m_CheckNewPassword->setObjectName(QStringLiteral("CheckNewPassword"));
    m_CommandRead = new QPushButton(this);
    m_CommandRead->setObjectName(QStringLiteral("CommandRead"));
    m_CommandWrite = new QPushButton(this);
    m_CommandWrite->setObjectName(QStringLiteral("CommandWrite"));
    m_CommandCancel = new QPushButton(this);
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    // Not auto-default, so Cancel never becomes the button that Enter presses.
    m_CommandCancel->setAutoDefault(false);

    // Column 0 holds the tick box, 1 the labels and 2 the boxes; column 3 stretches and keeps them
    // to the left.
    auto *passwords = new QGridLayout;
    passwords->addWidget(m_LabelPassword, 0, 1);
    passwords->addWidget(m_TextPassword, 0, 2);
    passwords->addWidget(m_CheckNewPassword, 1, 0);
    passwords->addWidget(m_LabelNewPassword, 1, 1);
    passwords->addWidget(m_TextNewPassword, 1, 2);
    passwords->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_CommandRead);
    buttons->addWidget(m_CommandWrite);
    buttons->addWidget(m_CommandCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_TextShow);
    layout->addLayout(passwords);
    layout->addStretch(1);
    layout->addWidget(m_LabelProcess);
    layout->addWidget(m_ProgressBar1);
    layout->addLayout(buttons);

    connect(m_CommandRead, &QPushButton::clicked, this, &FormProcess::CommandRead_Click);
    connect(m_CommandWrite, &QPushButton::clicked, this, &FormProcess::CommandWrite_Click);
    // Cancel rejects, which goes through done() and so aborts a running transfer.
    connect(m_CommandCancel, &QPushButton::clicked, this, &FormProcess::reject);
    connect(m_CheckNewPassword, &QCheckBox::clicked, this, &FormProcess::CheckNewPassword_Click);
}

void FormProcess::setCaptions()
{
    m_LabelPassword->setText(tr("Password:"));
    m_LabelNewPassword->setText(tr("New Password:"));
    m_CommandWrite->setText(tr("Write"));
    m_CommandRead->setText(tr("Read"));
    m_CommandCancel->setText(tr("&Cancel"));
    // The same text in either language, as the radio's software always showed it.
    m_LabelProcess->setText(QStringLiteral("完成进度:0%"));
}

QString FormProcess::resultText() const
{
    return m_TextShow->text();
}

void FormProcess::showEvent(QShowEvent *event)
{
    // The opener may set the direction after building the window.
    if (!m_protocol->isBusy() && m_isRead != m_state.isReadTransfer)
        applyDirection();
    QDialog::showEvent(event);
    // Focus moves after the base show, so it lands on the start button of the visible direction.
    focusStartButton();
}

void FormProcess::focusStartButton()
{
    if (m_isRead)
        m_CommandRead->setFocus();
    else
        m_CommandWrite->setFocus();
}

void FormProcess::updateNewPasswordBox()
{
    // Ticked: an editable box on the window background; cleared: a greyed one.
    const bool on = m_CheckNewPassword->isChecked();
    // Base is set in all three colour groups, so a disabled box shows the window colour rather
    // than the style's own disabled shade.
    QPalette pal = m_TextNewPassword->palette();
    const QColor colour = on ? palette().color(QPalette::Active, QPalette::Base)
                             : palette().color(QPalette::Active, QPalette::Window);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    m_TextNewPassword->setPalette(pal);
    m_TextNewPassword->setEnabled(on);
}

void FormProcess::CheckNewPassword_Click()
{
    updateNewPasswordBox();
}

void FormProcess::CommandRead_Click()
{
    // Hides the previous result; only the controls a read uses are locked, and onFinished unlocks
    // them.
    m_TextShow->hide();
    m_TextPassword->setEnabled(false);
    m_CommandRead->setEnabled(false);
    startTransfer(tr("Read data from radio"));
}

void FormProcess::CommandWrite_Click()
{
    m_TextShow->hide();
    m_TextPassword->setEnabled(false);
    m_TextNewPassword->setEnabled(false);
    m_CheckNewPassword->setEnabled(false);
    m_CommandWrite->setEnabled(false);
    startTransfer(tr("Write data into radio"));
}

void FormProcess::startTransfer(const QString &title)
{
    // The new-password choice is handed over before start, so the first write block already
    // carries it.
    m_protocol->setNewPassword(m_CheckNewPassword->isChecked(), m_TextNewPassword->text());
    // The title changes only when start accepts; a refused port still reaches onFinished(false)
    // through the protocol's deferred tick.
    if (m_protocol->start(m_isRead ? TransferDirection::Read : TransferDirection::Write))
        setWindowTitle(title);
}

void FormProcess::onProgress(double fraction, const QString &text)
{
    // The label takes the protocol's own text and replaces the fixed starting caption.
    m_ProgressBar1->setValue(qRound(fraction * ProgressSteps));
    m_LabelProcess->setText(text);
}

void FormProcess::onFinished(bool success)
{
    // The controls come back after both success and failure; updateNewPasswordBox enables the
    // new-password box again only if it is ticked.
    m_TextPassword->setEnabled(true);
    m_CheckNewPassword->setEnabled(true);
    updateNewPasswordBox();
    m_CommandWrite->setEnabled(true);
    m_CommandRead->setEnabled(true);
    focusStartButton();
    // A failed transfer leaves the window open for another try.
    if (!success)
        return;
    m_TextShow->setText(m_isRead ? tr("Read Data OK") : tr("Write Data OK"));
    m_TextShow->show();
    // accept() closes the window through done().
    accept();
}

void FormProcess::done(int result)
{
    // m_closed makes this run once even if done() is called again, and tells the destructor the
    // port has already been given back.
    if (!m_closed) {
        m_closed = true;
        // Aborting first releases the port and stops any pending tick, so no finished signal
        // arrives after the window has closed.
        m_protocol->abort();
        m_state.savedPassword = m_TextPassword->text();
        m_state.savedNewPassword = m_TextNewPassword->text();
        m_state.savedNewPasswordChecked = m_CheckNewPassword->isChecked();
        // Reset to write, so each opener that wants a read must set it again.
        m_state.isReadTransfer = false;
        m_state.processWindowOpen = false;
        // Closed between the last block and the result: the transfer did complete.
        if (m_state.transferSucceeded && m_TextShow->text().isEmpty())
            m_TextShow->setText(m_isRead ? tr("Read Data OK") : tr("Write Data OK"));
    }
    QDialog::done(result);
}

} // namespace zr515
