// The optimisation ranges dialog: rows of the formula's parameters, the cells edited in place,
// the count of runs and writing the ranges back.
#include "screening/backtest/dialogs/ParamOptDlg.h"

#include <cstdlib>
#include <memory>
#include <limits>
#include <vector>

#include "formulas/Formula.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/TradeTestModel.h"

BEGIN_MESSAGE_MAP(CParamOptDlg, CDialog)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_OPT_LIST, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_OPT_LIST, OnEndLabelEdit)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OPT_LIST, OnItemChanged)
END_MESSAGE_MAP()

namespace {

constexpr const char* kNoRuns = "優化次數不可以為0! 優化參數設定錯誤。";
// Columns 0 and 1 hold the number and the name; the editable range cells start at kMinColumn.
constexpr int kMinColumn = 2, kMaxColumn = 3, kStepColumn = 4;

}  // namespace

CParamOptDlg::CParamOptDlg(CWnd* pParent) : CDialog(IDD_PARAM_OPT, pParent) {}

void CParamOptDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_OPT_LIST, m_list);
}

BOOL CParamOptDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_list to its window. No list call may
    // come before it.
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    std::vector<std::string> headings;
    SplitStdString(LoadStringEx(IDS_OPT_COLUMNS), ",", headings);
    for (size_t c = 0; c < headings.size(); ++c)
        m_list.InsertColumn(static_cast<int>(c), headings[c].c_str(), LVCFMT_RIGHT, (client.Width() - 20) / 5);
    m_bOptimise = m_pModel ? m_pModel->m_bOptimise : 0;
    m_list.DeleteAllItems();
    FillList();
    UpdateComboCount();
    return TRUE;
}

// Adds one row per parameter, in the formula's order. OnOK writes row n back to range n, so rows
// must not be sorted or left out. Without a model or a formula the list stays empty.
void CParamOptDlg::FillList()
{
    const CFormula* formula = m_pModel ? m_pModel->m_Condition.m_pFormula : nullptr;
    if (!formula) return;
    // SetCheck makes the list send LVN_ITEMCHANGED. The flag keeps OnItemChanged from counting
    // runs while the rows are only partly filled.
    m_bFilling = true;
    for (int i = 0; i < formula->m_nParamCount && i < kParamValueSlots; ++i) {
        const tagPARAM_RANGE& range = m_pModel->m_Ranges[i];
        const int row = m_list.InsertItem(i, FormatStdString("%d", i + 1).c_str());
        m_list.SetItemText(row, 1, formula->m_strParamName[i].c_str());
        m_list.SetItemText(row, kMinColumn, FormatFloatAuto(range.fMin).c_str());
        m_list.SetItemText(row, kMaxColumn, FormatFloatAuto(range.fMax).c_str());
        m_list.SetItemText(row, kStepColumn, FormatFloatAuto(range.fStep).c_str());
        m_list.SetCheck(row, m_pModel->m_bOptimiseFlags[i] != 0);
    }
    m_bFilling = false;
}

float CParamOptDlg::CellValue(int row, int column) const
{
    // Text that is not a number reads as 0. In the step column this makes ValueCount return 0, so
    // a ticked row with such a step is refused by OnOK.
    return static_cast<float>(std::atof(m_list.GetItemText(row, column).c_str()));
}

int CParamOptDlg::CountTicked() const
{
    int ticked = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row) ticked += m_list.GetCheck(row) ? 1 : 0;
    return ticked;
}

// A step of 0 or less, or a maximum below the minimum, makes no values (a negative step made a
// negative count that passed as runs).
std::int64_t CParamOptDlg::ValueCount(float minimum, float maximum, float step)
{
    // Written as a negation so that a step that is not a number is caught too.
    if (!(step > 0) || maximum < minimum) return 0;
    // Both ends count, hence the 1: from 5 to 20 by 5 gives 4 values.
    const float n = (maximum - minimum) / step + 1;
    // Also catches infinity and not-a-number, which must not reach the integer cast below.
    if (!(n < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) return std::numeric_limits<std::int32_t>::max();
    const auto k = static_cast<std::int64_t>(n);
    // A remainder up to 0.01 is taken for float rounding and dropped; a larger one counts as one
    // more value. From 0 to 1 by 0.3 gives 4.33 and so 5 values.
    return n - static_cast<float>(k) > 0.01f ? k + 1 : k;
}

// Multiplies the value counts of the ticked rows, stores the result and shows it. Two ticked rows
// with 4 and 5 values make 20 runs. With no tick the product stays 1, which OnOK accepts as a run
// without optimisation.
std::int64_t CParamOptDlg::UpdateComboCount()
{
    m_nComboCount = 1;
    m_nTicked = 0;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row)) continue;
        ++m_nTicked;
        const std::int64_t values = ValueCount(CellValue(row, kMinColumn), CellValue(row, kMaxColumn), CellValue(row, kStepColumn));
        if (values == 0) {
            // One ticked row without values makes the whole count 0. The loop stops here, so
            // m_nTicked may be too low, but OnOK refuses a count of 0 before it looks at the
            // ticks.
            m_nComboCount = 0;
            break;
        }
        // Past the largest refused count the product only needs to stay refused.
        m_nComboCount = std::min<std::int64_t>(m_nComboCount * values, std::numeric_limits<std::int32_t>::max());
    }
    // The product was held to the 32-bit maximum, so the cast loses nothing.
    const int shown = static_cast<int>(m_nComboCount);
    SetDlgItemText(IDC_OPT_COUNT, FormatStdString(LoadStringEx(IDS_OPT_COUNT).c_str(), shown).c_str());
    return m_nComboCount;
}

// The number and the name stay; the range cells get an editor that wraps its text.
void CParamOptDlg::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The result TRUE refuses the list's built-in label editor, which could only edit the first
    // column; EditCell opens an editor over the chosen cell instead.
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    *pResult = TRUE;
    if (item.iSubItem < kMinColumn) return;
    m_list.EditCell(std::make_unique<CInPlaceEdit>(item.iItem, item.iSubItem, item.pszText ? item.pszText : ""),
                    WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CGridListCtrl::kEditId);
}

void CParamOptDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    *pResult = TRUE;
    // A null text means that the edit was cancelled, so the cell keeps its value.
    if (item.pszText == nullptr) return;
    m_list.SetItemText(item.iItem, item.iSubItem, item.pszText);
    UpdateComboCount();
}

// A fifth tick is taken back as it is made: the model keeps four optimised parameters.
void CParamOptDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Selection and focus changes arrive as state changes too. Only the state image bits hold the
    // check box: a tick turns image 1 into 2, 0x1000 into 0x2000, and the XOR of the two is not 0.
    if (m_bFilling || (change->uChanged & LVIF_STATE) == 0 ||
        ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) == 0)
        return;
    if (change->iItem >= 0 && m_list.GetCheck(change->iItem) && CountTicked() > kMaxTicked) {
        // Taking the tick back sends this same notification again. The flag makes that inner call
        // return at once, and the count is then refreshed a single time below.
        m_bFilling = true;
        m_list.SetCheck(change->iItem, FALSE);
        m_bFilling = false;
        AfxMessageBox(LoadStringEx(IDS_OPT_TOO_MANY_PARAMS));
    }
    UpdateComboCount();
}

void CParamOptDlg::OnOK()
{
    // A cell editor still open is ended before the cells are counted and read.
    if (CInPlaceEdit* edit = m_list.GetCellEditor()) edit->End(false);
    UpdateComboCount();
    if (m_nComboCount == 0) {
        AfxMessageBox(kNoRuns);
        return;
    }
    if (m_nComboCount > kMaxRuns) {
        AfxMessageBox(LoadStringEx(IDS_OPT_TOO_MANY_RUNS));
        return;
    }
    // The model is written only after both checks have passed, so refused input leaves it as it
    // was.
    if (m_pModel) {
        for (int row = 0; row < m_list.GetItemCount() && row < kParamValueSlots; ++row) {
            m_pModel->m_bOptimiseFlags[row] = m_list.GetCheck(row) ? 1 : 0;
            m_pModel->m_Ranges[row].fMin = CellValue(row, kMinColumn);
            m_pModel->m_Ranges[row].fMax = CellValue(row, kMaxColumn);
            m_pModel->m_Ranges[row].fStep = CellValue(row, kStepColumn);
        }
        // Without a tick the optimisation is switched off, though the edited ranges are still
        // stored. The optimised list is rebuilt only when it is going to be used, after the flags
        // and ranges it depends on.
        m_pModel->m_bOptimise = m_nTicked > 0 ? 1 : 0;
        if (m_pModel->m_bOptimise) m_pModel->BuildOptimisedList();
    }
    CDialog::OnOK();
}
