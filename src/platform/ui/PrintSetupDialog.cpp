#include "platform/ui/PrintSetupDialog.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "platform/gdi/PrinterDefaults.h"

IMPLEMENT_DYNAMIC(CPrintSetupDialog, CCommonDialog)

CPrintSetupDialog::CPrintSetupDialog(CWnd* pParentWnd) : CCommonDialog(pParentWnd) {}

CPrintSetupDialog::~CPrintSetupDialog() = default;

std::string CPrintSetupDialog::Title() const
{
    return "列印設定";
}

QDialog* CPrintSetupDialog::MakeChooser()
{
    m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
    const DEVMODE& devMode = CPrinterDefaults::Get();
    float width = 0;
    float height = 0;
    CPrinterDefaults::PaperSizeMm(devMode, width, height);
    const QPageSize paper(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    m_pPrinter->setPageLayout(
        QPageLayout(paper, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    return new QPageSetupDialog(m_pPrinter.get());
}

void CPrintSetupDialog::TakeResult(QDialog*)
{
    if (m_pPrinter)
        TakePageLayout(m_pPrinter->pageLayout());
}

void CPrintSetupDialog::TakePageLayout(const QPageLayout& layout)
{
    DEVMODE& devMode = CPrinterDefaults::Get();
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    const float width = static_cast<float>(std::min(size.width(), size.height()));
    const float height = static_cast<float>(std::max(size.width(), size.height()));
    devMode.dmPaperSize = CPrinterDefaults::PaperCode(width, height);
    devMode.dmPaperWidth = static_cast<short>(std::lround(width * 10));
    devMode.dmPaperLength = static_cast<short>(std::lround(height * 10));
    devMode.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}
