/*
 * Maps between the image's band bytes and two combo boxes. AnalyseModelInformation reads the
 * family and code bytes and selects the matching model and band; ComboModel_Click refills the band
 * list when the model switches; CommandOK_Click builds the eight signature bytes for the selection
 * with SignatureCandidate, compares them with the image, and only after a confirmed change fills
 * chosenBand and sets modelChanged. The document is only read here; the caller applies any change.
 */
#include "shell/dialogs/FormModelInformation.h"

#include "model/Document.h"

#include "model/ModelSignature.h"
#include "model/Product.h"
#include "platform/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace zr515 {

namespace {
// Indices match the order of the VHF and UHF entries added to the model list.
enum { TypeVhf = 0, TypeUhf = 1 };

constexpr const char *kVhfArea = "136-174MHz";

// List order of the UHF bands; their codes come from the band table.
constexpr const char *kUhfAreas[] = {"350-370MHz", "370-390MHz", "400-430MHz", "440-480MHz",
                                     "450-490MHz", "400-470MHz", "490-512MHz"};
constexpr int kDefaultUhfArea = 5; // 400-470MHz, for codes the list does not know

// Fixed bytes of every signature; bytes 1 and 5 are filled from the selection.
constexpr std::array<uint8_t, 8> kSignatureTemplate = {0x50, 0x33, 0x32, 0x30, 0x37, 0x73, 0xF8, 0xFF};
// Offsets of the family and code bytes within the signature, so candidate[kFamilyByte] corresponds
// to image.at(ImageMap::BandFamily).
constexpr int kFamilyByte = ImageMap::BandFamily - ImageMap::ModelSignature;
constexpr int kCodeByte = ImageMap::BandCode - ImageMap::ModelSignature;
// Band texts read "LLL-HHHMHz".
int areaLow(const QString &area)
{
    // For "400-470MHz" this gives 400; text that is not a number there gives 0.
    return area.mid(0, 3).toInt();
}

int areaHigh(const QString &area)
{
    // Characters 4 to 6: "400-470MHz" gives 470.
    return area.mid(4, 3).toInt();
}

uint8_t areaCode(const char *area)
{
    const QString text = QLatin1String(area);
    // The code comes from the band's limits, so the list and the band table are matched by value,
    // not by position.
    return UhfBandCode(areaLow(text), areaHigh(text));
}
} // namespace

FormModelInformation::FormModelInformation(const Document &document, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_prompter(prompter)
    , m_LabelModel(new QLabel(this))
    , m_LabelArea(new QLabel(this))
    , m_ComboModel(new QComboBox(this))
    , m_ComboArea(new QComboBox(this))
    , m_CommandOK(new QPushButton(this))
    , m_CommandCancel(new QPushButton(this))
{
    m_LabelModel->setObjectName(QStringLiteral("LabelModel"));
    m_LabelArea->setObjectName(QStringLiteral("LabelArea"));
    m_ComboModel->setObjectName(QStringLiteral("ComboModel"));
    m_ComboArea->setObjectName(QStringLiteral("ComboArea"));
    m_CommandOK->setObjectName(QStringLiteral("CommandOK"));
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    setWindowTitle(tr("Model Information"));
    m_LabelModel->setText(tr("Model Type"));
    m_LabelArea->setText(tr("Frequency"));
    m_CommandOK->setText(tr("&Open"));
    m_CommandCancel->setText(tr("&Close"));
    m_CommandOK->setDefault(true);

    m_LabelModel->setBuddy(m_ComboModel);
    m_LabelArea->setBuddy(m_ComboArea);
    m_ComboModel->setMinimumWidth(150);
    m_ComboArea->setMinimumWidth(150);

    auto *fields = new QGridLayout;
    fields->addWidget(m_LabelModel, 0, 0);
    fields->addWidget(m_ComboModel, 0, 1);
    fields->addWidget(m_LabelArea, 1, 0);
    fields->addWidget(m_ComboArea, 1, 1);
    fields->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_CommandOK);
    buttons->addWidget(m_CommandCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    connect(m_ComboModel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormModelInformation::ComboModel_Click);
    connect(m_CommandOK, &QPushButton::clicked, this, &FormModelInformation::CommandOK_Click);
    connect(m_CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    AnalyseModelInformation();
}

void FormModelInformation::AnalyseModelInformation()
{
    // The flag makes ComboModel_Click ignore the index changes that clearing and refilling the
    // lists emit, so m_shownType is set only here.
    m_isAnalysing = true;
    m_ComboModel->clear();
    m_ComboModel->addItem(QStringLiteral("VHF"));
    m_ComboModel->addItem(QStringLiteral("UHF"));

    const RadioImage &image = m_document.image();
    // Any family byte other than the VHF value is shown as UHF.
    if (image.at(ImageMap::BandFamily) == Signature::FamilyVhf) {
        m_shownType = TypeVhf;
        m_ComboModel->setCurrentIndex(TypeVhf);
        fillAreaList(TypeVhf);
        m_ComboArea->setCurrentIndex(0);
    } else {
        m_shownType = TypeUhf;
        m_ComboModel->setCurrentIndex(TypeUhf);
        fillAreaList(TypeUhf);
        int area = kDefaultUhfArea;
        // Every entry is checked and the last one whose code matches wins; with no match the
        // default, index 5, stays.
        for (int i = 0; i < static_cast<int>(std::size(kUhfAreas)); ++i) {
            if (areaCode(kUhfAreas[i]) == image.at(ImageMap::BandCode))
                area = i;
        }
        m_ComboArea->setCurrentIndex(area);
    }
    m_isAnalysing = false;
}

std::array<uint8_t, 8> FormModelInformation::SignatureCandidate() const
{
    std::array<uint8_t, 8> candidate = kSignatureTemplate;
    if (m_ComboModel->currentIndex() == TypeVhf) {
        candidate[kFamilyByte] = Signature::FamilyVhf;
        candidate[kCodeByte] = Signature::CodeVhf;
        return candidate;
    }
    candidate[kFamilyByte] = Signature::FamilyUhf;
    const int area = m_ComboArea->currentIndex();
    // When no band is selected, the code byte keeps the template's value.
    if (area >= 0 && area < static_cast<int>(std::size(kUhfAreas)))
        candidate[kCodeByte] = areaCode(kUhfAreas[area]);
    return candidate;
}

void FormModelInformation::fillAreaList(int type)
{
    m_ComboArea->clear();
    if (type == TypeVhf) {
        m_ComboArea->addItem(QLatin1String(kVhfArea));
        return;
    }
    for (const char *area : kUhfAreas)
        m_ComboArea->addItem(QLatin1String(area));
}

void FormModelInformation::ComboModel_Click(int index)
{
    if (m_isAnalysing)
        return;
    // Only a switch between models refills the band list and resets it to the first band; choosing
    // the shown model again keeps the band the user picked.
    if ((index == TypeVhf && m_shownType == TypeUhf) || (index == TypeUhf && m_shownType == TypeVhf)) {
        fillAreaList(index);
        m_ComboArea->setCurrentIndex(0);
    }
    m_shownType = index;
}

void FormModelInformation::CommandOK_Click()
{
    const std::array<uint8_t, 8> candidate = SignatureCandidate();
    bool same = true;
    // A single byte that differs from the image makes the selection a change.
    for (int i = 0; i < ImageMap::ModelSignatureSize; ++i) {
        if (candidate[static_cast<std::size_t>(i)] != m_document.image().at(ImageMap::ModelSignature + i))
            same = false;
    }
    // An unchanged selection closes the dialog as rejected, so modelChanged stays false.
    if (same) {
        reject();
        return;
    }
    // The user must confirm with OK after the warning that frequency data will be cleared; any
    // other answer rejects.
    if (m_prompter.ask(PromptIcon::Error, PromptButtons::OkCancel, AppTitle(),
                       tr("Frequency data will be cleared")) != PromptAnswer::Ok) {
        reject();
        return;
    }

    const QString area = m_ComboArea->currentText();
    // The limits come from the band text: UHF with 440-480MHz gives low 440, high 480, an upper
    // limit of 480 and the name UHF.
    m_chosenBand.low = areaLow(area);
    m_chosenBand.high = areaHigh(area);
    m_chosenBand.upperLimit = m_chosenBand.high;
    m_chosenBand.name = m_ComboModel->currentText();
    m_modelChanged = true;
    accept();
}

} // namespace zr515
