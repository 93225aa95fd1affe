/*
 * Edits a drawing's ratios, option switches, pen and cycle count, showing the controls its kind
 * uses. OnInitDialog loads the members and lets the base class attach the controls before the
 * combos, labels and ratio rows are filled. From then on edited ratios live in the list control
 * alone: OnCountChange adds or drops rows, the label handlers edit cells in place, and OnApply
 * reads the rows back into the drawing. m_bFilling keeps OnCountChange quiet during set-up, and
 * m_pEdit tells OnApply that a cell is still open.
 */
#include "drawing/PageDrawProp2.h"

#include <cstdlib>
#include <string_view>

#include "drawing/DrawKinds.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ChartLookProvider.h"
#include "foundation/StdStringHelpers.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/DrawingDialogRes.h"

namespace {

constexpr UINT kMaxRatios = 18;
constexpr int kChartBackEntry = 0;  // the colour table's chart background

// The switch labels by kind; a null second label: that switch is not offered.
struct tagSWITCH_LABELS {
    std::initializer_list<int> kinds;
    const char* first;
    const char* second;
};

// ShowKindControls looks the kind up here; a kind with options but no row keeps both switches with
// the captions they already have.
const tagSWITCH_LABELS kSwitchLabels[] = {
    {{35, 39}, "向右延長", nullptr},         {{12, 13, 54}, "向左擴展", nullptr},
    {{15}, "圓弧角", nullptr},               {{22}, "順時針螺旋", nullptr},
    {{28}, "8分格線", "3分格線"},            {{40}, "顯示價差", "顯示自然日"},
    {{44, 45, 51}, "標示波浪序數", nullptr}, {{31, 48}, "區間高亮顯示", nullptr},
    {{3}, "顯示斜率", "標示中心點"},         {{4}, "顯示斜率", "射線形式"},
    {{36}, "顯示斜率", nullptr},             {{64}, "階段線", nullptr},
};

// The ratio in the fewest decimals (0 to 4) that give it back.
std::string RatioText(float ratio)
{
    // 0.618 prints as "1", "0.6" and "0.62", which do not read back the same, and then as "0.618",
    // which does. The comparison is made in float because 0.618 as a double differs from the
    // stored float.
    for (int decimals = 0; decimals < 4; ++decimals) {
        const std::string text = FormatStdString("%.*f", decimals, ratio);
        if (static_cast<float>(std::atof(text.c_str())) == ratio)
            return text;
    }
    return FormatStdString("%.4f", ratio);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageDrawProp2, CPropertyPage)
    ON_BN_CLICKED(IDC_DRAW_PARAM_COLOR, OnColor)
    ON_EN_CHANGE(IDC_DRAW_PARAM_COUNT, OnCountChange)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_DRAW_PARAM_RATIOS, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_DRAW_PARAM_RATIOS, OnEndLabelEdit)
END_MESSAGE_MAP()

CPageDrawProp2::CPageDrawProp2() : CPropertyPage(IDD_DRAW_PROP_PARAMS) {}

void CPageDrawProp2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The controls are attached in the first exchange, run by the base OnInitDialog; these members
    // cannot be used as windows before it.
    DDX_Control(pDX, IDC_DRAW_PARAM_RATIOS, m_listRatio);
    DDX_Control(pDX, IDC_DRAW_PARAM_COLOR, m_btnColor);
    DDX_Control(pDX, IDC_DRAW_PARAM_STYLE, m_cbStyle);
    DDX_Control(pDX, IDC_DRAW_PARAM_WIDTH, m_cbWidth);
    DDX_Check(pDX, IDC_DRAW_PARAM_SWITCH0, m_bOption[0]);
    DDX_Check(pDX, IDC_DRAW_PARAM_SWITCH1, m_bOption[1]);
    DDX_Check(pDX, IDC_DRAW_PARAM_SAVE_DEFAULT, m_bSaveDefault);
    DDX_Text(pDX, IDC_DRAW_PARAM_COUNT, m_nRatios);
    DDV_MinMaxUInt(pDX, m_nRatios, 0, kMaxRatios);
    DDX_Text(pDX, IDC_DRAW_PARAM_CYCLES, m_nCycles);
}

BOOL CPageDrawProp2::OnInitDialog()
{
    if (m_pDraw != nullptr) {
        // A negative count would turn into a huge unsigned number, so it becomes 0 first.
        m_nRatios = static_cast<UINT>(std::max(m_pDraw->m_nParams, 0));
        m_nCycles = static_cast<UINT>(std::max(m_pDraw->m_nCycles, 0));
        m_bOption[0] = m_pDraw->m_nIntParam[0];
        m_bOption[1] = m_pDraw->m_nIntParam[1];
    }
    // Filling the count edit raises EN_CHANGE; unguarded, OnCountChange would add rows before the
    // columns exist, and the loop below would add them again.
    m_bFilling = true;
    const BOOL result = CPropertyPage::OnInitDialog();
    FillCombos();
    ShowKindControls();
    if (m_pDraw != nullptr) {
        SetDlgItemText(IDC_DRAW_PARAM_NOTE, "");
        m_listRatio.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
        if (m_pDraw->IsRatioKind()) {
            CRect client;
            m_listRatio.GetClientRect(&client);
            // A client width of 315 gives w = 100: columns of 100 and 200, with 15 pixels left
            // over.
            const int w = (client.Width() - 15) / 3;
            m_listRatio.InsertColumn(0, "啟用", LVCFMT_RIGHT, w);
            m_listRatio.InsertColumn(1, "分線比例", LVCFMT_RIGHT, 2 * w);
            for (UINT row = 0; row < m_nRatios; ++row)
                AddRatioRow(static_cast<int>(row));
        }
    } else {
        Show(IDC_DRAW_PARAM_SAVE_DEFAULT, false);
    }
    m_bFilling = false;
    return result;
}

void CPageDrawProp2::Show(int id, bool show)
{
    if (CWnd* pWnd = GetDlgItem(id))
        pWnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CPageDrawProp2::FillCombos()
{
    const COLORREF line = m_pDraw != nullptr ? m_pDraw->m_crColor : 0;
    const CChartLookProvider* look = GetChartLookProvider();
    const COLORREF back = look != nullptr ? look->GetChartColor(kChartBackEntry) : 0;
    // The combos show their samples in the chart's background and the drawing's colour, so OnColor
    // calls this again after a change. Each call also selects the width and style stored in the
    // drawing.
    m_cbWidth.FillWidths(back, line);
    m_cbStyle.FillStyles(back, line);
    if (m_pDraw != nullptr) {
        m_cbWidth.SelectWidth(m_pDraw->m_nPenWidth);
        m_cbStyle.SelectStyle(m_pDraw->m_nPenStyle);
    }
}

void CPageDrawProp2::ShowKindControls()
{
    const int kind = m_pDraw != nullptr ? m_pDraw->m_nKind : 0;
    const bool ratios = m_pDraw != nullptr && m_pDraw->IsRatioKind();
    for (int id : {IDC_DRAW_PARAM_COUNT_LABEL, IDC_DRAW_PARAM_COUNT, IDC_DRAW_PARAM_RATIOS})
        Show(id, ratios);
    const bool options = m_pDraw != nullptr && m_pDraw->HasOptions();
    Show(IDC_DRAW_PARAM_SWITCH0, options);
    Show(IDC_DRAW_PARAM_SWITCH1, options);
    // Both switches are shown by now; the table then hides the second one where it has no label
    // for it.
    if (options)
        for (const tagSWITCH_LABELS& labels : kSwitchLabels)
            if (std::find(labels.kinds.begin(), labels.kinds.end(), kind) != labels.kinds.end()) {
                SetDlgItemText(IDC_DRAW_PARAM_SWITCH0, labels.first);
                if (labels.second != nullptr)
                    SetDlgItemText(IDC_DRAW_PARAM_SWITCH1, labels.second);
                else
                    Show(IDC_DRAW_PARAM_SWITCH1, false);
            }
    const bool cycles = kind == DRAW_EQUAL_CYCLES;
    Show(IDC_DRAW_PARAM_CYCLES_LABEL, cycles);
    Show(IDC_DRAW_PARAM_CYCLES, cycles);
}

void CPageDrawProp2::AddRatioRow(int row)
{
    const int item = m_listRatio.InsertItem(row, FormatStdString("%d", row + 1).c_str());
    // The first kDrawSwitches integer slots belong to the option switches, so the check mark of a
    // row is kept at kDrawSwitches + row. A row whose slot would lie past the array starts as 0
    // and unchecked.
    const bool stored = row + kDrawSwitches < kMaxDrawIntParams;
    m_listRatio.SetItemText(item, 1, RatioText(stored ? m_pDraw->m_fParams[row] : 0.0f).c_str());
    m_listRatio.SetCheck(item, stored && m_pDraw->m_nIntParam[kDrawSwitches + row] != 0 ? TRUE : FALSE);
}

void CPageDrawProp2::OnCountChange()
{
    if (m_bFilling || m_pDraw == nullptr || !m_pDraw->IsRatioKind())
        return;
    std::string text;
    GetDlgItemText(IDC_DRAW_PARAM_COUNT, text);
    // An emptied field counts as 0 and removes every row; a number outside 0 to 18 leaves the list
    // as it is.
    const int count = std::atoi(text.c_str());
    if (count < 0 || count > static_cast<int>(kMaxRatios))
        return;
    // Rows are added at the end and filled from the drawing: going from 3 to 5 adds rows 3 and 4,
    // counted from 0, with the values the drawing holds there, not those typed into rows removed
    // earlier.
    while (m_listRatio.GetItemCount() < count)
        AddRatioRow(m_listRatio.GetItemCount());
    while (m_listRatio.GetItemCount() > count)
        m_listRatio.DeleteItem(m_listRatio.GetItemCount() - 1);
}

void CPageDrawProp2::OnColor()
{
    if (m_pDraw == nullptr)
        return;
    CColorDialog dialog(m_pDraw->m_crColor);
    if (dialog.DoModal() != IDOK)
        return;
    m_pDraw->m_crColor = dialog.GetColor();
    FillCombos();
}

// The list never edits itself; the ratio column gets an editor of its own.
void CPageDrawProp2::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    *pResult = TRUE;
    if (item.iSubItem != 1)
        return;
    auto editor = std::make_unique<CInPlaceEdit>(item.iItem, item.iSubItem, item.pszText != nullptr ? item.pszText : "");
    // The plain pointer is taken before ownership moves to the list, and dropped again if the list
    // does not start the edit.
    m_pEdit = editor.get();
    if (!m_listRatio.EditCell(std::move(editor)))
        m_pEdit = nullptr;
}

void CPageDrawProp2::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // A null text means the edit was cancelled, so the cell keeps its old ratio.
    if (item.pszText != nullptr)
        m_listRatio.SetItemText(item.iItem, item.iSubItem, item.pszText);
    // Cleared here so that OnApply does not try to end an editor that has already finished.
    m_pEdit = nullptr;
    *pResult = FALSE;
}

BOOL CPageDrawProp2::OnApply()
{
    if (m_pDraw == nullptr)
        return TRUE;
    // A ratio still being typed counts.
    if (m_pEdit != nullptr)
        m_pEdit->End(false);
    // A count over 18 fails here, before OnApply has written any value to the drawing.
    if (!UpdateData(TRUE))
        return FALSE;
    CDrawObject& d = *m_pDraw;
    if (d.IsRatioKind()) {
        d.m_nParams = static_cast<int>(m_nRatios);
        d.m_nIntParams = static_cast<int>(m_nRatios) + kDrawSwitches;
        for (int row = 0; row < static_cast<int>(m_nRatios) && row < m_listRatio.GetItemCount(); ++row) {
            // Text that is no number gives 0.
            d.m_fParams[row] = static_cast<float>(std::atof(m_listRatio.GetItemText(row, 1).c_str()));
            d.m_nIntParam[kDrawSwitches + row] = m_listRatio.GetCheck(row) ? 1 : 0;
        }
    }
    if (d.HasOptions()) {
        // The count is raised so that it covers the switches written next; for a ratio kind it was
        // set above.
        if (d.m_nIntParams < 1)
            d.m_nIntParams = kDrawSwitches;
        d.m_nIntParam[0] = m_bOption[0];
        d.m_nIntParam[1] = m_bOption[1];
    }
    const int width = m_cbWidth.GetCurWidth();
    const int style = m_cbStyle.GetCurStyle();
    d.m_nPenWidth = m_cbWidth.GetCurSel() < 0 ? 1 : width;
    d.m_nPenStyle = m_cbStyle.GetCurSel() < 0 ? 1 : style;
    d.m_nCycles = static_cast<int>(m_nCycles);
    // Comes last because the default is taken from the drawing, which must already hold the new
    // values.
    if (m_bSaveDefault && m_pStore != nullptr)
        m_pStore->SetDefaultParams(d);
    return TRUE;
}
