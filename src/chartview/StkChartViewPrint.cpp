// Printing of the view: the page layout inside the printing record's margins, the white
// background and the print scheme for the page, the print commands and the print setup.
#include "app/ChartPrintRecord.h"
#include "app/GlobalSettings.h"
#include "chart/ChartColors.h"
#include "chart/StkBrowseChart.h"
#include "chart/StkChart.h"
#include "chart/StkDynaChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "chartview/dialogs/ChartPrintSetupDlg.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/infopanel/StkInfoPanelB.h"
#include "foundation/DrawHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/PrinterDefaults.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT IDS_PRINT_ON_WHITE = 64323;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kHimetricPerMm = 100;

const tagCHART_PRINT& PrintRecord()
{
    static const tagCHART_PRINT defaults = CChartPrintRecord::Defaults();
    const CGlobalSettings* pSettings = CProgramObject<CGlobalSettings>::Get();
    return pSettings ? pSettings->ChartPrint : defaults;
}

CSize MmToDevice(CDC* pDC, int cx, int cy)
{
    CSize size(cx * kHimetricPerMm, cy * kHimetricPerMm);
    pDC->HIMETRICtoDP(&size);
    return size;
}

// The page's colours for as long as it paints: a white background, and the print scheme when
// the record asks for black and white.
class CPrintColours {
public:
    CPrintColours(std::vector<CStkChart*> charts, BOOL bScheme) : m_charts(std::move(charts)), m_bScheme(bScheme)
    {
        SetWhiteChartBackground(TRUE);
        if (m_bScheme)
            Deal(TRUE);
    }
    ~CPrintColours()
    {
        if (m_bScheme)
            Deal(FALSE);
        SetWhiteChartBackground(FALSE);
    }
    CPrintColours(const CPrintColours&) = delete;
    CPrintColours& operator=(const CPrintColours&) = delete;

private:
    void Deal(BOOL bPrint)
    {
        ResetChartColors(bPrint);
        for (CStkChart* pChart : m_charts)
            pChart->AssignSeriesColors();
    }

    std::vector<CStkChart*> m_charts;
    BOOL m_bScheme;
};

}  // namespace

std::vector<CStkChart*> CStkChartView::PrintedCharts() const
{
    if (!m_bBrowse)
        return m_charts;
    std::vector<CStkChart*> cells;
    for (int i = 0; i < m_pBrowse->GetCellCount(); ++i)
        if (CStkBrowseChart* pCell = m_pBrowse->GetCell(i))
            cells.push_back(pCell);
    return cells;
}

BOOL CStkChartView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CPrinterDefaults::Get().dmColor = PrintRecord().bMonochrome ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    return DoPreparePrinting(pInfo);
}

void CStkChartView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const tagCHART_PRINT& print = PrintRecord();
    CRect client;
    GetClientRect(&client);
    CRect page = pInfo->m_rectDraw;
    const CSize topLeft = MmToDevice(pDC, print.nLeftMargin, print.nTopMargin);
    const CSize bottomRight = MmToDevice(pDC, print.nRightMargin, print.nBottomMargin);
    page.left += topLeft.cx;
    page.top += topLeft.cy;
    page.right -= bottomRight.cx;
    page.bottom -= bottomRight.cy;
    // An empty window or a ratio of 0 has no page to scale to.
    if (client.Width() <= 0 || client.Height() <= 0 || !(print.fRatio > 0) || page.Width() <= 0)
        return;

    const BOOL bWasPrinting = s_bPrinting;
    s_bPrinting = TRUE;
    const int saved = pDC->SaveDC();
    // The height follows the width and the ratio, not the page; the view's corner lands on the
    // margins' corner (through the viewport origin, so the top margin holds at any window shape).
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(client.Width(), client.Height());
    pDC->SetViewportExt(page.Width(), static_cast<int>(page.Width() / print.fRatio));
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(page.left, page.top);
    {
        CPrintColours colours(PrintedCharts(), print.bMonochrome);
        if (m_bBrowse) {
            m_pBrowse->RedrawAll(pDC, TRUE);
        } else {
            if (pDC->IsPrinting() && !m_bDyna)
                pDC->IntersectClipRect(&client);
            if (m_bDyna)
                m_pDynaChart->Draw(pDC);
            else
                for (CStkChart* pChart : m_charts)
                    pChart->Draw(pDC);
            if (m_bInfoPanel && m_pInfoPanel && m_pInfoPanel->GetStock())
                m_pInfoPanel->Paint(pDC, FALSE);
            if (m_bQueue && m_pQueuePanel && m_pQueuePanel->GetStock())
                m_pQueuePanel->Draw(pDC);
        }
        DrawWatermark(pDC, m_rcCharts.left, m_rcCharts.bottom);
    }
    pDC->RestoreDC(saved);
    s_bPrinting = bWasPrinting;
}

void CStkChartView::OnFilePrint()
{
    s_bPrinting = TRUE;
    const BOOL bHideBar = IsOptionOn(EOption::CommonIndicatorBar);
    if (bHideBar)
        OnIndicatorBar();
    CMyView::OnFilePrint();
    if (bHideBar && GetSafeHwnd())
        PostMessage(WM_COMMAND, ID_INDI_BAR);
    s_bPrinting = FALSE;
}

void CStkChartView::OnFilePrintDirect()
{
    CMyView::OnFilePrint();
}

void CStkChartView::OnChartPrintSetup()
{
    CGlobalSettings* pSettings = CProgramObject<CGlobalSettings>::Get();
    if (!pSettings)
        return;
    CChartPrintSetupDlg dlg(pSettings->ChartPrint, this);
    if (dlg.DoModal() != IDOK)
        return;
    // Colour printing keeps the screen's colours, whose text may be white like the paper.
    if (!pSettings->ChartPrint.bMonochrome && ChartColor(0) != kWhite)
        AfxMessageBox(LoadString(IDS_PRINT_ON_WHITE));
}
