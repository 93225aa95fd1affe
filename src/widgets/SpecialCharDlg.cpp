#include "widgets/SpecialCharDlg.h"

#include "foundation/ChartLookProvider.h"
#include "platform/base/CodePage.h"
#include "platform/ui/PaintDC.h"
#include "res/WidgetDialogRes.h"
#include "widgets/ChartLook.h"
#include "widgets/MyPen.h"

namespace {

// Row by row; each symbol takes two bytes in code page 950.
constexpr const char* kSymbols =
    "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ"
    "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ"
    "１２３４５ＡＢＣＸα"
    "１２３４５ａｂｃｘβ"
    "一二三四五￥＄￡﹌﹋"
    "L1L2L3L4L5L6L7L8L9≒"
    "←↑→↓↖↗↘↙Λˇ"
    "■□▲△▼▽◆◇○●"
    "◢◣◤◥★☆♀♂√╳";

constexpr const char* kTitle = "雙擊選取符號";
constexpr int kMargin = 10;
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

}  // namespace

BEGIN_MESSAGE_MAP(CSpecialCharDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CSpecialCharDlg::CSpecialCharDlg(CWnd* pParentWnd) : CDialog(IDD_SPECIAL_CHAR, pParentWnd) {}

const std::string& CSpecialCharDlg::SymbolTable()
{
    static const std::string table = Utf8ToCp950(kSymbols);
    return table;
}

std::string CSpecialCharDlg::Symbol(int row, int column)
{
    return Cp950ToUtf8(SymbolTable().substr(static_cast<size_t>(row * kColumns + column) * 2, 2));
}

CSpecialCharDlg::tagGRID CSpecialCharDlg::GridOf(const CRect& client)
{
    tagGRID grid;
    grid.nCell = std::min((client.Width() - kMargin) / kColumns, (client.Height() - kMargin) / kColumns);
    const CPoint centre = client.CenterPoint();
    grid.nLeft = centre.x - grid.nCell * kColumns / 2;
    grid.nTop = static_cast<int>(centre.y - grid.nCell * kColumns / 2.0) + grid.nCell;
    return grid;
}

void CSpecialCharDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    dc.FillSolidRect(&client, ChartLookColor(LOOK_BACK));
    const tagGRID grid = GridOf(client);
    CMyPen pen(&dc, PS_SOLID, 1, ChartLookColor(LOOK_FRAME));
    const CChartLookProvider* pLook = GetChartLookProvider();
    CFont* pFont = pLook != nullptr ? pLook->GetChartFont() : nullptr;
    CFont* pOldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    DrawGrid(dc, grid);
    DrawSymbols(dc, grid);
    dc.SetBkMode(oldMode);
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
}

CSpecialCharDlg::tagGRID CSpecialCharDlg::ClientGrid() const
{
    CRect client;
    GetClientRect(&client);
    return GridOf(client);
}

void CSpecialCharDlg::DrawGrid(CDC& dc, const tagGRID& g)
{
    for (int c = 0; c <= kColumns; ++c) {
        dc.MoveTo(g.nLeft + c * g.nCell, g.nTop);
        dc.LineTo(g.nLeft + c * g.nCell, g.nTop + kRows * g.nCell);
    }
    for (int r = 0; r <= kRows; ++r) {
        dc.MoveTo(g.nLeft, g.nTop + r * g.nCell);
        dc.LineTo(g.nLeft + kColumns * g.nCell, g.nTop + r * g.nCell);
    }
}

void CSpecialCharDlg::DrawSymbols(CDC& dc, const tagGRID& g)
{
    const COLORREF oldColor = dc.SetTextColor(ChartLookColor(LOOK_DRAWING));
    CRect title(g.nLeft, g.nTop - g.nCell, g.nLeft + kColumns * g.nCell, g.nTop);
    dc.DrawText(kTitle, &title, kCellFormat);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            CRect cell(g.nLeft + c * g.nCell, g.nTop + r * g.nCell, g.nLeft + (c + 1) * g.nCell,
                       g.nTop + (r + 1) * g.nCell);
            dc.DrawText(Symbol(r, c), &cell, kCellFormat);
        }
    }
    dc.SetTextColor(oldColor);
}

void CSpecialCharDlg::OnLButtonDblClk(UINT, CPoint point)
{
    const tagGRID g = ClientGrid();
    if (g.nCell > 0 && point.y > g.nTop && point.x > g.nLeft) {
        const int row = (point.y - g.nTop) / g.nCell;
        const int column = (point.x - g.nLeft) / g.nCell;
        if (row < kRows && column < kColumns)
            m_strSymbol = Symbol(row, column);
    }
    Default();
    OnOK();
}
