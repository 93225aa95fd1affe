/*
 * Edits a drawing's anchors as bar numbers and prices and keeps the derived slope in step with
 * them. OnInitDialog copies the anchors into member arrays, the change handlers reread the edits
 * into those arrays and rewrite the figure that depends on them, and OnApply checks the arrays and
 * writes them back. m_bWriting has to be set while the page itself writes into an edit the
 * handlers listen to, or the anchor and slope handlers would set each other off.
 */
#include "drawing/PageDrawProp1.h"

#include <algorithm>
#include <cstdlib>

#include "chart/BarTimeText.h"
#include "drawing/DrawObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/DrawingDialogRes.h"

namespace {

constexpr int kMaxBarNumber = 550000;
constexpr int kFutureBars = 1000;
constexpr const char* kTimeLabel = "定位點對應時間: ";

// Bar and price edits take alternating ids: anchor 1 has its bar at offset 2 and its price at
// offset 3. OnAnchorChange reverses this by halving the offset.
int BarEdit(int i) { return IDC_DRAW_ANCHOR_BAR + 2 * i; }
int ValueEdit(int i) { return BarEdit(i) + 1; }

// These kinds are placed by their first anchor alone.
bool ShowsOneAnchor(int kind)
{
    return kind == DRAW_GOLDEN_A || kind == 13 || kind == DRAW_UP_ARROW || kind == DRAW_DOWN_ARROW || kind == 20 ||
           kind == DRAW_VERTICAL;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageDrawProp1, CPropertyPage)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_DRAW_ANCHOR_BAR, IDC_DRAW_ANCHOR_LAST, OnAnchorChange)
    ON_EN_CHANGE(IDC_DRAW_ANCHOR_SLOPE, OnSlopeChange)
END_MESSAGE_MAP()

CPageDrawProp1::CPageDrawProp1() : CPropertyPage(IDD_DRAW_PROP_ANCHORS) {}

void CPageDrawProp1::SetHisData(const CStkHisData& bars)
{
    m_pHisData = std::make_unique<CStkHisData>(bars);
}

BOOL CPageDrawProp1::OnInitDialog()
{
    if (m_pDraw != nullptr) {
        m_nCount = ShowsOneAnchor(m_pDraw->m_nKind) ? 1 : std::clamp(m_pDraw->m_nPoints, 0, kMaxDrawPoints);
        for (int i = 0; i < m_nCount; ++i) {
            // The drawing counts bars from 0 and the page from 1, so position 41 is shown as bar
            // 42; OnApply takes the 1 off again.
            m_nBar[i] = static_cast<int>(m_pDraw->m_fPos[i]) + 1;
            m_fValue[i] = m_pDraw->m_fPrice[i];
        }
    }
    for (int i = m_nCount; i < kMaxDrawPoints; ++i)
        for (int id : {BarEdit(i), ValueEdit(i), IDC_DRAW_ANCHOR_BAR_LABEL + i, IDC_DRAW_ANCHOR_VALUE_LABEL + i})
            if (CWnd* pWnd = GetDlgItem(id))
                pWnd->ShowWindow(SW_HIDE);
    if (m_nCount == 2)
        ComputeSlope();
    else
        for (int id : {IDC_DRAW_ANCHOR_SLOPE, IDC_DRAW_ANCHOR_SLOPE_LABEL})
            if (CWnd* pWnd = GetDlgItem(id))
                pWnd->ShowWindow(SW_HIDE);
    // The base class fills the edits through DoDataExchange, which raises EN_CHANGE; without the
    // flag the handlers would read edits that are not filled yet.
    m_bWriting = true;
    const BOOL result = CPropertyPage::OnInitDialog();
    if (m_nCount == 2)
        WriteText(IDC_DRAW_ANCHOR_SLOPE, FormatStdString("%f", m_fSlope));
    m_bWriting = false;
    return result;
}

void CPageDrawProp1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < m_nCount; ++i) {
        DDX_Text(pDX, BarEdit(i), m_nBar[i]);
        DDV_MinMaxInt(pDX, m_nBar[i], 1, kMaxBarNumber);
        DDX_Text(pDX, ValueEdit(i), m_fValue[i]);
    }
}

// While the user types, a half-typed number is no error: the fields take what parses.
void CPageDrawProp1::ReadFields()
{
    std::string text;
    for (int i = 0; i < m_nCount; ++i) {
        GetDlgItemText(BarEdit(i), text);
        m_nBar[i] = std::atoi(text.c_str());
        GetDlgItemText(ValueEdit(i), text);
        m_fValue[i] = static_cast<float>(std::atof(text.c_str()));
    }
}

void CPageDrawProp1::ComputeSlope()
{
    // Bars 10 and 14 at prices 50 and 52 give 2 / 4 = 0.5 per bar; two anchors on the same bar
    // give 0 instead of a division by zero.
    m_fSlope = m_nBar[1] == m_nBar[0] ? 0.0f : (m_fValue[1] - m_fValue[0]) / static_cast<float>(m_nBar[1] - m_nBar[0]);
}

void CPageDrawProp1::ShowSlope()
{
    ComputeSlope();
    WriteText(IDC_DRAW_ANCHOR_SLOPE, FormatStdString("%f", m_fSlope));
}

void CPageDrawProp1::WriteText(int id, const std::string& text)
{
    m_bWriting = true;
    SetDlgItemText(id, text.c_str());
    m_bWriting = false;
}

void CPageDrawProp1::ShowAnchorTime(int bar)
{
    std::string text = kTimeLabel;
    if (bar > BarCount()) {
        text += "超出數據範圍";
    } else {
        m_tAnchor = m_pHisData->GetData()[bar - 1].time;
        text += FormatBarTime(m_tAnchor, "%Y/%m/%d");
    }
    SetDlgItemText(IDC_DRAW_ANCHOR_TIME, text.c_str());
}

void CPageDrawProp1::OnAnchorChange(UINT nID)
{
    if (m_bWriting)
        return;
    ReadFields();
    const int anchor = static_cast<int>(nID - IDC_DRAW_ANCHOR_BAR) / 2;
    const bool isBar = (nID - IDC_DRAW_ANCHOR_BAR) % 2 == 0;
    if (anchor >= m_nCount)
        return;
    if (isBar) {
        // An empty or half-typed bar reads as 0 and is raised to 1, since ShowAnchorTime indexes
        // the bars with bar - 1.
        m_nBar[anchor] = std::max(m_nBar[anchor], 1);
        ShowAnchorTime(m_nBar[anchor]);
    }
    if (m_nCount == 2)
        ShowSlope();
}

void CPageDrawProp1::OnSlopeChange()
{
    if (m_bWriting || m_nCount != 2)
        return;
    ReadFields();
    std::string text;
    GetDlgItemText(IDC_DRAW_ANCHOR_SLOPE, text);
    m_fSlope = static_cast<float>(std::atof(text.c_str()));
    // The first anchor stays and the second price follows: bars 10 and 14, first price 50 and
    // slope 1 give 4 * 1 + 50 = 54.
    m_fValue[1] = static_cast<float>(m_nBar[1] - m_nBar[0]) * m_fSlope + m_fValue[0];
    WriteText(ValueEdit(1), FormatStdString("%f", m_fValue[1]));
}

BOOL CPageDrawProp1::OnApply()
{
    if (m_pDraw == nullptr)
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    const int last = BarCount() + kFutureBars;
    for (int i = 0; i < m_nCount; ++i) {
        m_nBar[i] = std::clamp(m_nBar[i], 1, last);
        m_pDraw->m_fPos[i] = static_cast<float>(m_nBar[i] - 1);
        m_pDraw->m_fPrice[i] = m_fValue[i];
    }
    if (m_nCount == 1) {
        // A drawing with one anchor gets its second point on top of the first, so no stale second
        // point remains.
        m_pDraw->m_fPos[1] = m_pDraw->m_fPos[0];
        m_pDraw->m_fPrice[1] = m_pDraw->m_fPrice[0];
    }
    m_pDraw->PixelsFromPoints(TRUE);
    return TRUE;
}
