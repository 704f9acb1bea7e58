/*
 * Builds the port dialog in its constructor: it asks the prober once for the ports that open and
 * for the ports it refused, fills the list, writes the note and sizes the window to fit.
 * state.comPort is written in two places: at construction when the stored port is not listed, and
 * by the OK handler from the current list entry; Cancel only closes.
 */
#include "shell/dialogs/FormComPort.h"

#include "platform/PortProber.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

FormComPort::FormComPort(AppState &state, PortProber &prober, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_LabelComPort(new QLabel(this))
    , m_LabelPortNote(new QLabel(this))
    , m_ComboComPort(new QComboBox(this))
    , m_CommandOK(new QPushButton(this))
    , m_CommandCancel(new QPushButton(this))
{
    // Object names give each widget a fixed name that findChild can look up.
    m_LabelComPort->setObjectName(QStringLiteral("LabelComPort"));
    m_ComboComPort->setObjectName(QStringLiteral("ComboComPort"));
    m_CommandOK->setObjectName(QStringLiteral("CommandOK"));
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    m_LabelPortNote->setObjectName(QStringLiteral("LabelPortNote"));

    setWindowTitle(tr("Set COM"));
    m_LabelComPort->setText(tr("Comm Port"));
    m_CommandOK->setText(tr("&OK"));
    m_CommandCancel->setText(tr("&Cancel"));
    m_CommandOK->setDefault(true);
    m_LabelComPort->setBuddy(m_ComboComPort);
    m_ComboComPort->setMinimumWidth(160);
    m_ComboComPort->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto *field = new QHBoxLayout;
    field->addWidget(m_LabelComPort);
    field->addWidget(m_ComboComPort, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_CommandOK);
    buttons->addWidget(m_CommandCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(m_LabelPortNote);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    const QStringList ports = prober.availablePorts();
    const QString note = portNote(ports, prober);
    m_LabelPortNote->setText(note);
    m_LabelPortNote->setWordWrap(true);
    m_LabelPortNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_LabelPortNote->setVisible(!note.isEmpty());
    m_ComboComPort->addItems(ports);
    // With no ports listed the combo stays empty and state.comPort keeps whatever it held.
    if (!ports.isEmpty()) {
        const int current = ports.indexOf(m_state.comPort);
        if (current >= 0) {
            m_ComboComPort->setCurrentIndex(current);
        } else {
            m_ComboComPort->setCurrentIndex(0);
            m_state.comPort = ports.constFirst();
        }
    }
    // A word-wrapped note needs its height worked out for a fixed width; without a note the size
    // hint, at least 280 wide, is enough.
    if (note.isEmpty()) {
        setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
    } else {
        constexpr int noteWidth = 420;
        setFixedSize(noteWidth, layout->totalHeightForWidth(noteWidth));
    }

    connect(m_CommandOK, &QPushButton::clicked, this, &FormComPort::CommandOK_Click);
    connect(m_CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FormComPort::portNote(const QStringList &ports, const PortProber &prober)
{
    QStringList lines;
    const QStringList forbidden = prober.refusedPorts(PortRefusal::NoPermission);
    const QStringList inUse = prober.refusedPorts(PortRefusal::InUse);
    // The driver hint appears only when nothing opens and nothing was refused, since a refusal
    // already explains the empty list. With no ports and ttyUSB0 in use, the note is the first
    // line, the in-use line and PortInUseFix's text.
    if (ports.isEmpty()) {
        lines << tr("No serial port can be opened.");
        if (forbidden.isEmpty() && inUse.isEmpty())
            lines << tr("Connect the programming cable and check that its driver is installed.");
    }
    const QString separator = QStringLiteral(", ");
    if (!forbidden.isEmpty()) {
        // The permission advice is built from the group of the first refused port only, even when
        // several are listed.
        lines << tr("No permission to use: %1.").arg(forbidden.join(separator))
              << PortPermissionFix(PortAccessGroup(forbidden.constFirst()));
    }
    if (!inUse.isEmpty())
        lines << tr("In use by another program: %1.").arg(inUse.join(separator)) << PortInUseFix();
    return lines.join(QLatin1Char('\n'));
}

void FormComPort::CommandOK_Click()
{
    // An index of -1 means an empty list; then the stored port is left as it is.
    if (m_ComboComPort->currentIndex() >= 0)
        m_state.comPort = m_ComboComPort->currentText();
    accept();
}

} // namespace zr515
