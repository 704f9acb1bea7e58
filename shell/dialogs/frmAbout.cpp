/*
 * Builds the About box entirely in its constructor: icon, title, version, description and
 * disclaimer, two separator lines and one button that accepts. The window gets a fixed width and
 * the height that width needs, since the wrapped labels grow taller as they narrow.
 */
#include "shell/dialogs/frmAbout.h"

#include "model/Product.h"
#include "shell/dialogs/ApplicationIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// Returns a sunken horizontal line owned by parent and named so that findChild can look it up.
QFrame *separator(QWidget *parent, const QString &name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
    , m_picIcon(new QLabel(this))
    , m_lblTitle(new QLabel(this))
    , m_lblVersion(new QLabel(this))
    , m_lblDescription(new QLabel(this))
    , m_lblDisclaimer(new QLabel(this))
    , m_Line1(separator(this, QStringLiteral("Line1")))
    , m_Line2(separator(this, QStringLiteral("Line2")))
    , m_cmdOK(new QPushButton(this))
{
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));

    setWindowTitle(tr("About %1").arg(AppTitle()));
    setWindowIcon(ApplicationIcon());
    // The icon holds a 64-pixel picture, so this request is met without scaling.
    m_picIcon->setPixmap(ApplicationIcon().pixmap(64, 64));
    m_picIcon->setFixedSize(64, 64);

    m_lblTitle->setText(AppTitle());
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    // The title is bold at 1.6 times the label's default point size; for example, 9 points become
    // 14.4.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    m_lblTitle->setFont(titleFont);
    // The three version numbers fill the placeholders in turn.
    m_lblVersion->setText(tr("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
    m_lblDescription->setText(AppTitle() + tr("program software is used for ZR515二代"));
    m_lblDescription->setWordWrap(true);
    m_lblDisclaimer->setText(
        tr("This program is provided as is, without warranty of any kind. Check the settings in "
           "the radio before use and transmit only on frequencies you are licensed for."));
    m_lblDisclaimer->setWordWrap(true);
    // The button reads the same in both languages, so it is not translated.
    m_cmdOK->setText(QStringLiteral("确定"));
    m_cmdOK->setDefault(true);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_lblTitle);
    texts->addWidget(m_lblVersion);
    texts->addWidget(m_lblDescription);
    texts->addStretch();

    auto *top = new QHBoxLayout;
    // The icon stays at the top of its row while the text column takes the extra width.
    top->addWidget(m_picIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_Line1);
    layout->addWidget(m_lblDisclaimer);
    layout->addWidget(m_Line2);
    layout->addLayout(buttons);

    // The width is fixed first because totalHeightForWidth needs the final width to wrap the
    // description and disclaimer; 400 is used for both.
    setFixedWidth(400);
    setFixedHeight(layout->totalHeightForWidth(400));

    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zr515
