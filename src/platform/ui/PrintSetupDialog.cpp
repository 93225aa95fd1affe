/*
 * Offers paper and orientation in a small form and writes the choice back to the shared printer
 * settings. MakeChooser fills the two boxes and selects what the settings hold; TakeResult finds
 * the boxes again by object name and stores the data of the selected items, which is the DEVMODE
 * code and not the text. Both work on the reference from CPrinterDefaults::Get, and settings other
 * than these two are left alone.
 */
#include "platform/ui/PrintSetupDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/gdi/PrinterDefaults.h"

IMPLEMENT_DYNAMIC(CPrintSetupDialog, CCommonDialog)

CPrintSetupDialog::CPrintSetupDialog(CWnd* pParentWnd) : CCommonDialog(pParentWnd) {}

std::string CPrintSetupDialog::Title() const
{
    return "列印設定";
}

QDialog* CPrintSetupDialog::MakeChooser()
{
    const DEVMODE& devMode = CPrinterDefaults::Get();
    auto* chooser = new QDialog;
    auto* form = new QFormLayout(chooser);
    auto* paper = new QComboBox(chooser);
    paper->setObjectName(kPaperBox);
    // Each item carries its paper code as data, so no code here has to derive it from the row:
    // code 1 sits at index 0.
    for (short code = 1; code <= DMPAPER_LAST; ++code)
        paper->addItem(QString::fromUtf8(CPrinterDefaults::PaperName(code)), code);
    // The custom entry appears when the settings already hold a custom size. Sizes are in tenths
    // of a millimetre, so 2100 by 2970 reads as 210 x 297 mm.
    if (devMode.dmPaperSize == DMPAPER_USER)
        paper->addItem(QStringLiteral("自訂 %1 x %2 mm").arg(devMode.dmPaperWidth / 10.0).arg(devMode.dmPaperLength / 10.0),
                       DMPAPER_USER);
    const int current = paper->findData(devMode.dmPaperSize);
    // findData gives -1 for a code that is not in the list; A4 is selected then.
    paper->setCurrentIndex(current >= 0 ? current : paper->findData(DMPAPER_A4));
    auto* orientation = new QComboBox(chooser);
    orientation->setObjectName(kOrientationBox);
    orientation->addItem(QStringLiteral("直向"), DMORIENT_PORTRAIT);
    orientation->addItem(QStringLiteral("橫向"), DMORIENT_LANDSCAPE);
    // The index follows the order of the two addItem calls above; a value other than landscape
    // selects portrait.
    orientation->setCurrentIndex(devMode.dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0);
    form->addRow(QStringLiteral("列印機:"), new QLabel(QString::fromUtf8(devMode.dmDeviceName), chooser));
    form->addRow(QStringLiteral("紙張:"), paper);
    form->addRow(QStringLiteral("方向:"), orientation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, chooser);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("確定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, chooser, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, chooser, &QDialog::reject);
    form->addRow(buttons);
    return chooser;
}

void CPrintSetupDialog::TakeResult(QDialog* pChooser)
{
    DEVMODE& devMode = CPrinterDefaults::Get();
    auto* paper = pChooser->findChild<QComboBox*>(kPaperBox);
    auto* orientation = pChooser->findChild<QComboBox*>(kOrientationBox);
    // With either box missing, neither setting changes.
    if (paper == nullptr || orientation == nullptr)
        return;
    // Choosing the custom entry stores its code alone; the width and length in the settings stay
    // as they were.
    devMode.dmPaperSize = static_cast<short>(paper->currentData().toInt());
    devMode.dmOrientation = static_cast<short>(orientation->currentData().toInt());
}
