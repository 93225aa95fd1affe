/*
 * Lets the user edit the chart print settings beside a small drawing of the paper and the chart's
 * place on it. The dialog works on its own copies of the record's fields: a changed control is
 * read into them and the preview repainted, and only OK writes them back. The paper's size comes
 * from the printer defaults, so these are read before the paper rectangle is worked out, both at
 * the start and after the printer setup dialog. The preview's rectangles are in the coordinates of
 * the preview frame, and painting shifts the origin to match.
 */
#include "chartview/dialogs/ChartPrintSetupDlg.h"

#include <algorithm>
#include <cstring>

#include "app/ChartPrintRecord.h"
#include "platform/gdi/PrinterDefaults.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/PrintSetupDialog.h"
#include "platform/ui/UiMessageMap.h"
#include "res/ChartViewDialogRes.h"
#include "res/WidgetPictures.h"

namespace {

constexpr int kPaperTop = 18;
constexpr int kShadow = 5;
constexpr int kPrinterNameChars = 32;
// The spin buttons' ranges; the edits accept more (the bottom margin less).
constexpr int kSpinHigh[CChartPrintSetupDlg::kSpins] = {100, 100, 100, 20, 20, 20};

}  // namespace

// The range entries rely on the control ids between their two ends being consecutive. The ratio
// list uses a range of one id so that it can share OnSettingChanged, which takes an id argument.
BEGIN_MESSAGE_MAP(CChartPrintSetupDlg, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PRINT_LEFT, IDC_PRINT_SPLIT_ROWS, OnSettingChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PRINT_MONOCHROME, IDC_PRINT_SPLIT, OnSettingChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_PRINT_RATIO, IDC_PRINT_RATIO, OnSettingChanged)
    ON_BN_CLICKED(IDC_PRINT_SETUP_PRINTER, OnPrinterSetup)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CChartPrintSetupDlg::CChartPrintSetupDlg(tagCHART_PRINT& record, CWnd* pParentWnd)
    : CDialog(IDD_CHART_PRINT_SETUP, pParentWnd), m_record(record)
{
    // The dialog holds the record by reference, so the record must outlive it.
    m_nSplitColumns = record.nSplitColumns;
    m_nSplitRows = record.nSplitRows;
    m_bMonochrome = record.bMonochrome;
    m_bSplit = record.bSplit;
    m_nRatioIndex = record.nRatioIndex;
    m_nLeftMargin = record.nLeftMargin;
    m_nRightMargin = record.nRightMargin;
    m_nTopMargin = record.nTopMargin;
    m_nBottomMargin = record.nBottomMargin;
    m_strFooter = CChartPrintRecord::Footer(record);
    // The preview starts with the record's own ratio; after the first change it is looked up from
    // the list index.
    m_fRatio = record.fRatio;
}

// Runs in both directions: members to controls when the dialog opens, controls to members on a
// change or OK. Each range check directly follows the exchange of its own edit, because a failed
// check returns the focus to the control exchanged last.
void CChartPrintSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_PRINT_SETUP_PRINTER, m_btnPrinterSetup);
    // The spin buttons' ids must be consecutive and in the order of kSpinHigh, as the same index
    // is used for both.
    for (int i = 0; i < kSpins; ++i)
        DDX_Control(pDX, IDC_PRINT_LEFT_SPIN + i, m_spins[i]);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Text(pDX, IDC_PRINT_PRINTER_NAME, m_strPrinter);
    DDX_Text(pDX, IDC_PRINT_FOOTER, m_strFooter);
    DDX_Text(pDX, IDC_PRINT_LEFT, m_nLeftMargin);
    DDV_MinMaxInt(pDX, m_nLeftMargin, 0, CChartPrintRecord::kMarginMax);
    DDX_Text(pDX, IDC_PRINT_RIGHT, m_nRightMargin);
    DDV_MinMaxInt(pDX, m_nRightMargin, 0, CChartPrintRecord::kMarginMax);
    DDX_Text(pDX, IDC_PRINT_TOP, m_nTopMargin);
    DDV_MinMaxInt(pDX, m_nTopMargin, 0, CChartPrintRecord::kMarginMax);
    DDX_Text(pDX, IDC_PRINT_BOTTOM, m_nBottomMargin);
    DDV_MinMaxInt(pDX, m_nBottomMargin, 0, CChartPrintRecord::kBottomMarginMax);
    DDX_Text(pDX, IDC_PRINT_SPLIT_COLUMNS, m_nSplitColumns);
    DDV_MinMaxInt(pDX, m_nSplitColumns, CChartPrintRecord::kSplitMin, CChartPrintRecord::kSplitMax);
    DDX_Text(pDX, IDC_PRINT_SPLIT_ROWS, m_nSplitRows);
    DDV_MinMaxInt(pDX, m_nSplitRows, CChartPrintRecord::kSplitMin, CChartPrintRecord::kSplitMax);
    DDX_CBIndex(pDX, IDC_PRINT_RATIO, m_nRatioIndex);
    DDX_Check(pDX, IDC_PRINT_MONOCHROME, m_bMonochrome);
    DDX_Check(pDX, IDC_PRINT_SPLIT, m_bSplit);
}

BOOL CChartPrintSetupDlg::OnInitDialog()
{
    // The list is filled before the base call, whose data exchange selects the entry at
    // m_nRatioIndex; an empty list would have nothing to select.
    if (auto* pRatios = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_RATIO)))
        for (int i = 0; i < CChartPrintRecord::kRatioCount; ++i)
            pRatios->AddString(CChartPrintRecord::RatioLabel(i));
    const BOOL result = CDialog::OnInitDialog();
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    for (int i = 0; i < kSpins; ++i)
        m_spins[i].SetRange(0, static_cast<short>(kSpinHigh[i]));
    // Filling the edits sends change messages too. Until this flag is set OnSettingChanged ignores
    // them, or it would read controls that are not ready.
    m_bInited = TRUE;
    ReadPrinter();
    CalcPaperRect();
    // The name was read after the base class had filled the controls, so it is set by hand.
    SetDlgItemText(IDC_PRINT_PRINTER_NAME, m_strPrinter.c_str());
    CenterWindow();
    return result;
}

void CChartPrintSetupDlg::ReadPrinter()
{
    const DEVMODE& devMode = CPrinterDefaults::Get();
    // A device name that fills its whole array has no terminating zero, so the length is bounded.
    m_strPrinter.assign(devMode.dmDeviceName, strnlen(devMode.dmDeviceName, kPrinterNameChars));
    CPrinterDefaults::PaperSizeMm(devMode, m_fPaperWidth, m_fPaperHeight);
}

// Returns the preview frame's client rectangle and, if asked, its top left corner in dialog
// coordinates. Without the control the rectangle is empty and pOrigin is untouched.
CRect CChartPrintSetupDlg::FrameClient(CPoint* pOrigin) const
{
    CRect client;
    CWnd* pFrame = GetDlgItem(IDC_PRINT_PREVIEW);
    if (pFrame == nullptr)
        return client;
    pFrame->GetClientRect(&client);
    if (pOrigin != nullptr) {
        CRect window;
        pFrame->GetWindowRect(&window);
        ScreenToClient(&window);
        *pOrigin = window.TopLeft();
    }
    return client;
}

void CChartPrintSetupDlg::CalcPaperRect()
{
    const CRect c = FrameClient(nullptr);
    // An unknown paper size keeps the previous rectangle and avoids dividing by zero.
    if (m_fPaperWidth <= 0 || m_fPaperHeight <= 0)
        return;
    m_rcPaper.top = kPaperTop;
    // Upright paper is fitted to the frame's height. In a 200 by 228 frame the bottom is 218,
    // leaving 200 for the height; paper of 210 by 297 mm gets w = 141 around cx = 97, so it runs
    // from 27 to 167.
    if (m_fPaperHeight > m_fPaperWidth) {
        m_rcPaper.bottom = c.bottom - 10;
        const int w = static_cast<int>((m_rcPaper.bottom - kPaperTop) * m_fPaperWidth / m_fPaperHeight);
        const int cx = (c.left + c.right - 5) / 2;
        m_rcPaper.left = cx - w / 2;
        m_rcPaper.right = cx + w / 2;
    } else {
        // Wide or square paper is fitted to the width instead. In a 200 wide frame it runs from 5
        // to 190, and 297 by 210 mm paper gets a height of 130.
        m_rcPaper.left = 5;
        m_rcPaper.right = c.right - 10;
        m_rcPaper.bottom = kPaperTop + static_cast<int>((m_rcPaper.right - 5) * m_fPaperHeight / m_fPaperWidth);
    }
}

CRect CChartPrintSetupDlg::ChartArea() const
{
    const CRect& paper = m_rcPaper;
    const int pw = paper.Width();
    if (m_fPaperWidth <= 0 || m_fRatio <= 0)
        return CRect();
    // One scale serves both directions, as the drawn paper keeps the real proportions. If 210 mm
    // is drawn 140 wide, a 15 mm margin becomes 10.
    const auto scaled = [&](int mm) { return static_cast<int>(pw * mm / m_fPaperWidth); };
    const int x1 = paper.left + scaled(m_nLeftMargin);
    int x2 = paper.right - scaled(m_nRightMargin);
    const int y1 = paper.top + scaled(m_nTopMargin);
    // The height follows from the width and the ratio, not from the bottom margin. From x 37 to
    // 157 with y1 at 38, a ratio of 1.5 gives y2 = 118.
    int y2 = y1 + static_cast<int>((x2 - x1) / m_fRatio);
    // Too tall an area is cut at the paper's end and its width recomputed to keep the ratio. With
    // y1 at 38, a limit of 213 and a ratio of 0.5, the width becomes 87.
    if (y2 > paper.bottom - kShadow) {
        y2 = paper.bottom - kShadow;
        x2 = x1 + static_cast<int>((y2 - y1) * m_fRatio);
    }
    // Margins that meet or cross leave no area; the empty rectangle tells DrawPreview to skip it.
    return x2 > x1 && y2 > y1 ? CRect(x1, y1, x2, y2) : CRect();
}

void CChartPrintSetupDlg::DrawPreview(CDC* pDC)
{
    CPoint origin;
    const CRect c = FrameClient(&origin);
    const CPoint oldOrigin = pDC->SetViewportOrg(origin);
    const CRect face(2, kPaperTop, c.right - 2, c.bottom - 2);
    // Wipes the previous paper, which may have had another shape; RepaintPreview asks for no
    // background erase.
    pDC->FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    // Drawn before the paper, which covers all but a strip of kShadow along the right and bottom.
    CRect shadow = m_rcPaper;
    shadow.OffsetRect(kShadow, kShadow);
    pDC->FillSolidRect(&shadow, kShadowColour);
    pDC->FillSolidRect(&m_rcPaper, RGB(255, 255, 255));

    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen grey(PS_SOLID, 1, kShadowColour);
    CPen* pOldPen = pDC->SelectObject(&black);
    const CRect& p = m_rcPaper;
    pDC->MoveTo(p.right, p.top);
    pDC->LineTo(p.right, p.bottom);
    pDC->LineTo(p.left, p.bottom);
    pDC->SelectObject(&grey);
    pDC->LineTo(p.left, p.top);
    pDC->LineTo(p.right, p.top);
    // The old pen goes back before black and grey are destroyed, since a pen must not be deleted
    // while selected.
    pDC->SelectObject(pOldPen);

    const CRect area = ChartArea();
    if (!area.IsRectEmpty())
        pDC->FillSolidRect(&area, m_bMonochrome ? kMonochromeAreaColour : kAreaColour);
    pDC->SetViewportOrg(oldOrigin);
}

void CChartPrintSetupDlg::RepaintPreview()
{
    CPoint origin;
    CRect frame = FrameClient(&origin);
    // The frame's rectangle starts at its own corner, but InvalidateRect on the dialog expects
    // dialog coordinates.
    frame.OffsetRect(origin);
    InvalidateRect(&frame, FALSE);
}

void CChartPrintSetupDlg::OnSettingChanged(UINT)
{
    if (!m_bInited)
        return;
    UpdateData(TRUE);
    m_fRatio = CChartPrintRecord::RatioValue(m_nRatioIndex);
    RepaintPreview();
}

void CChartPrintSetupDlg::OnPrinterSetup()
{
    CPrintSetupDialog setup(this);
    setup.DoModal();
    // The dialog's result is not needed: after a cancel this simply reads the current defaults
    // again.
    ReadPrinter();
    CalcPaperRect();
    SetDlgItemText(IDC_PRINT_PRINTER_NAME, m_strPrinter.c_str());
    RepaintPreview();
}

void CChartPrintSetupDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawPreview(&dc);
}

void CChartPrintSetupDlg::OnOK()
{
    // A refused value leaves the record as it was, so Cancel after it changes nothing.
    if (!UpdateData(TRUE))
        return;
    CChartPrintRecord::SetFooter(m_record, m_strFooter);
    m_record.nLeftMargin = m_nLeftMargin;
    m_record.nRightMargin = m_nRightMargin;
    m_record.nTopMargin = m_nTopMargin;
    m_record.nBottomMargin = m_nBottomMargin;
    m_record.bMonochrome = m_bMonochrome;
    m_record.nRatioIndex = m_nRatioIndex;
    // Looked up again from the index so that the two stored fields agree.
    m_record.fRatio = CChartPrintRecord::RatioValue(m_nRatioIndex);
    m_record.bSplit = m_bSplit;
    m_record.nSplitColumns = m_nSplitColumns;
    m_record.nSplitRows = m_nSplitRows;
    // Ends the dialog directly; the base class's OnOK would read and check the controls a second
    // time.
    EndDialog(IDOK);
}
