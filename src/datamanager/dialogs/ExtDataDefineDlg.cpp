/*
 * Edits one extended-data item on top of a formula-picking page. Exchange loads the item into
 * members and hands its formula to the page as a condition; the same call with store set writes
 * the members and the page's condition back, and the item is not changed before that. m_bExtended
 * chooses between two sets of methods, captions and visible controls, and has to be set before
 * loading, since Exchange already reads it. The base page shows and hides controls by its own
 * rules, so ShowOwnControls runs after initialisation and after a formula is chosen to restore
 * this dialog's view.
 */
#include "datamanager/dialogs/ExtDataDefineDlg.h"

#include <algorithm>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "datamanager/ExtDataDefine.h"
#include "formulas/Formula.h"
#include "formulas/editor/FmlHxtjDlg.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/ExtDataDialogRes.h"
#include "res/FormulaDialogRes.h"
#include "screening/ScreeningMessages.h"
#include "settings/pickers/SeleStkblksDlg.h"

namespace {

constexpr UINT IDS_EMPTY_NAME = 64463;     // "名稱不可為空"
constexpr UINT IDS_BAD_CONDITION = 65004;  // "請設定合理的條件"
constexpr const char* kRemoveLinkQuestion =
    "確實要去除該項自定義數據的指標關聯嗎?\r\n系統將移除該項自定義數據的數值, 是否繼續?";
// The position in these tables is the method number kept in the item, so entries must not be
// reordered. The same number means something else in each table.
constexpr const char* kStatMethods[] = {"算術累加總和", "算術平均", "流通股加權平均",
                                        "總股本加權平均", "最大值",   "最小值"};
constexpr const char* kRankMethods[] = {"0-N自然排序", "0-1000歸一化排序"};
constexpr const char* kSplitMethods[] = {"不處理", "與股價處理方法相同", "與成交量處理方法相同"};

void Show(CWnd& dialog, int id, bool show)
{
    if (CWnd* item = dialog.GetDlgItem(id))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool Visible(CWnd& dialog, int id)
{
    const CWnd* item = dialog.GetDlgItem(id);
    return item != nullptr && item->IsWindowVisible();
}

template <size_t N>
void Fill(CComboBox& combo, const char* const (&texts)[N])
{
    combo.ResetContent();
    for (const char* text : texts) combo.AddString(text);
    combo.SetCurSel(0);
}

}  // namespace

BEGIN_MESSAGE_MAP(CExtDataDefineDlg, CSeleFormulaDlg)
    ON_MESSAGE(WM_FORMULA_SELECTED, OnFormulaChosen)
    ON_BN_CLICKED(IDC_EXTD_RANKING, OnRanking)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_EXTD_NO_DATA, IDC_EXTD_NO_DATA_LAST, OnNoDataMode)
    ON_CBN_SELCHANGE(IDC_SELE_LINE, OnLineChanged)
    ON_BN_CLICKED(IDC_EXTD_SET_RANGE, OnSetRange)
    ON_BN_CLICKED(IDC_EXTD_DISTRIBUTION, OnDistribution)
    ON_BN_CLICKED(IDC_EXTD_REMOVE_LINK, OnRemoveLink)
END_MESSAGE_MAP()

CExtDataDefineDlg::CExtDataDefineDlg(CWnd* pParent) : CSeleFormulaDlg(IDD_EXT_DATA_DEFINE, pParent)
{
    SetKindFilter(kIndicatorKinds, 0);
}

void CExtDataDefineDlg::Exchange(CExtDataDefine& item, bool store)
{
    if (store) {
        StoreItem(item);
        return;
    }
    m_pItem = &item;
    m_strName = item.m_strName;
    m_bAdjusted = item.m_bAdjusted;
    m_bRanking = item.m_bRanking;
    m_bMinuteUpdate = item.m_nMinuteUpdate;
    m_nMethod = item.m_nMethod;
    m_nNoDataMode = item.m_nNoDataMode;
    m_fDefault = item.m_fDefault;
    m_dwExclude = item.m_dwExclude;
    if (!m_bExtended) {
        // Value 1 excludes the maximum and value 2 the minimum, so a mask of 2 checks only the
        // second box. In the extended mode the mask travels unchanged through m_dwExclude.
        m_bExcludeMax = (item.m_dwExclude & 1) != 0;
        m_bExcludeMin = (item.m_dwExclude & 2) != 0;
    }
    m_aBlocks = item.m_aBlocks;
    CCondition condition;
    if (item.m_pFormula != nullptr) {
        condition.m_nKind = item.m_pFormula->m_nType;
        condition.m_pFormula = item.m_pFormula;
        condition.m_strText = item.GetFormulaName();
        condition.m_nParamCount = item.m_nParamCount;
        std::copy_n(item.m_fParams, kParamValueSlots, condition.m_fParams);
        condition.m_nPeriod = item.m_nPeriod;
        condition.m_CondParam.m_nLine = item.m_nLine;
        condition.m_CondParam.m_nCompare = -1;
        ShowCondition(condition);
    }
}

void CExtDataDefineDlg::StoreItem(CExtDataDefine& item) const
{
    item.m_strName = m_strName;
    item.m_bAdjusted = m_bAdjusted;
    item.m_bRanking = m_bRanking;
    item.m_nMinuteUpdate = m_bMinuteUpdate;
    item.m_nMethod = m_nMethod;
    item.m_nNoDataMode = m_nNoDataMode;
    item.m_fDefault = m_fDefault;
    const CCondition& condition = GetCondition();
    // After a removed link the formula pointer becomes null and the block below is skipped, so the
    // item's old type, line, parameters and period stay as they were.
    item.m_pFormula = m_bLinkRemoved ? nullptr : condition.m_pFormula;
    if (item.m_pFormula != nullptr) {
        item.m_nFormulaType = item.m_pFormula->m_nType;
        item.m_nLine = condition.m_CondParam.m_nLine;
        item.SetParams(condition.m_nParamCount, condition.m_fParams);
        item.m_nPeriod = condition.m_nPeriod;
    }
    item.m_aBlocks = m_aBlocks;
    std::string names;
    for (const CStkBlock* block : m_aBlocks) names += block->GetName() + ";";
    item.m_strBlockNames = names;
    // The exclusion checks are hidden in the extended mode: what the item held stays.
    if (!m_bExtended)
        item.m_dwExclude = (m_bExcludeMax ? 1u : 0u) | (m_bExcludeMin ? 2u : 0u);
    else
        item.m_dwExclude = m_dwExclude;
}

void CExtDataDefineDlg::DoDataExchange(CDataExchange* pDX)
{
    CSeleFormulaDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXTD_METHOD, m_method);
    DDX_Text(pDX, IDC_EXTD_NAME, m_strName);
    DDX_Text(pDX, IDC_EXTD_DEFAULT, m_fDefault);
    DDX_Check(pDX, IDC_EXTD_ADJUSTED, m_bAdjusted);
    DDX_Check(pDX, IDC_EXTD_RANKING, m_bRanking);
    DDX_Check(pDX, IDC_EXTD_MINUTE, m_bMinuteUpdate);
    DDX_Radio(pDX, IDC_EXTD_NO_DATA, m_nNoDataMode);
    DDX_Check(pDX, IDC_EXTD_EXCLUDE_MAX, m_bExcludeMax);
    DDX_Check(pDX, IDC_EXTD_EXCLUDE_MIN, m_bExcludeMin);
    DDX_CBIndex(pDX, IDC_EXTD_METHOD, m_nMethod);
}

BOOL CExtDataDefineDlg::OnInitDialog()
{
    // The method is held aside because the base initialisation and Fill both act on the combo box
    // before its final selection is made.
    const int method = m_nMethod;
    CSeleFormulaDlg::OnInitDialog();
    SetWindowText(m_bExtended ? "擴展數據定義" : "橫向統計數據定義");
    if (m_bExtended) {
        FillMethods();
    } else {
        SetDlgItemText(IDC_EXTD_NO_DATA + 1, "不統計");
        SetDlgItemText(IDC_EXTD_METHOD_LABEL, "橫向統計方法");
        Fill(m_method, kStatMethods);
    }
    // A stored number can lie outside the list in use, as one table has six entries and the others
    // two or three: 5 in a list of two becomes 1. m_nMethod then follows what is really selected.
    m_method.SetCurSel(std::clamp(method, 0, m_method.GetCount() - 1));
    m_nMethod = m_method.GetCurSel();
    ShowBlockNames();
    ShowOwnControls();
    return TRUE;
}

void CExtDataDefineDlg::ShowOwnControls()
{
    Show(*this, IDC_EXTD_REMOVE_LINK, m_bRemoveLink);
    for (const int id : {IDC_EXTD_EXCLUDE_LABEL, IDC_EXTD_EXCLUDE_MAX, IDC_EXTD_EXCLUDE_MIN, IDC_EXTD_NO_DATA_LAST,
                         IDC_EXTD_MINUTE, IDC_SELE_LINE_LABEL, IDC_SELE_AFTER, IDC_SELE_COMPARE, IDC_SELE_FIRST,
                         IDC_SELE_SECOND})
        Show(*this, id, false);
    // The page hides the ids its own display choices share with the default value and the
    // ranking check; the line's label follows the line.
    Show(*this, IDC_SELE_BETWEEN, Visible(*this, IDC_SELE_LINE));
    Show(*this, IDC_EXTD_DISTRIBUTION, !m_bExtended);
    Show(*this, IDC_EXTD_RANKING, m_bExtended);
    Show(*this, IDC_EXTD_DEFAULT, m_bExtended);
    // Mode 0, the first choice, uses no default value, so the edit is disabled for it;
    // OnNoDataMode applies the same rule on a click.
    if (CWnd* edit = GetDlgItem(IDC_EXTD_DEFAULT))
        edit->EnableWindow(m_nNoDataMode != 0);
    UpdateOkButton();
}

void CExtDataDefineDlg::FillMethods()
{
    // The check box is read directly because m_bRanking changes only at the next data exchange,
    // after the click that leads here. Refilling drops the choice made in the other list.
    const bool ranking = IsDlgButtonChecked(IDC_EXTD_RANKING) != 0;
    SetDlgItemText(IDC_EXTD_METHOD_LABEL, ranking ? "數據排序方法" : "使用時除權處理方法");
    if (ranking)
        Fill(m_method, kRankMethods);
    else
        Fill(m_method, kSplitMethods);
}

void CExtDataDefineDlg::ShowBlockNames()
{
    std::string names;
    for (const CStkBlock* block : m_aBlocks) names += block->GetName() + ";";
    SetDlgItemText(IDC_EXTD_BLOCKS, names.c_str());
}

void CExtDataDefineDlg::UpdateOkButton()
{
    CWnd* line = GetDlgItem(IDC_SELE_LINE);
    // OK waits only for a line box that is visible, enabled and still without a choice; a hidden
    // or disabled one does not hold it back.
    const bool waiting = line != nullptr && line->IsWindowVisible() && line->IsWindowEnabled()
                         && static_cast<CComboBox*>(line)->GetCurSel() == CB_ERR;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!waiting);
}

LRESULT CExtDataDefineDlg::OnFormulaChosen(WPARAM wParam, LPARAM lParam)
{
    // The page's own handler goes first, since ShowOwnControls has to correct the view it leaves
    // behind.
    const LRESULT result = OnFormulaSelected(wParam, lParam);
    ShowOwnControls();
    return result;
}

void CExtDataDefineDlg::OnRanking() { FillMethods(); }

void CExtDataDefineDlg::OnNoDataMode(UINT id)
{
    // The clicked id is compared instead of m_nNoDataMode, which still holds the earlier choice at
    // this point.
    if (CWnd* edit = GetDlgItem(IDC_EXTD_DEFAULT))
        edit->EnableWindow(id != static_cast<UINT>(IDC_EXTD_NO_DATA));
}

void CExtDataDefineDlg::OnLineChanged() { UpdateOkButton(); }

void CExtDataDefineDlg::OnSetRange()
{
    CSeleStkblksDlg picker(this);
    picker.SetBlocks(&m_aBlocks);
    if (picker.DoModal() == IDOK)
        ShowBlockNames();
}

CStkBlock* CExtDataDefineDlg::DistributionBlock() const
{
    if (!m_aBlocks.empty())
        return m_aBlocks.front();
    const CStkData* store = GetStkData();
    const CStkType* first = store != nullptr ? store->GetSystemType() : nullptr;
    if (first == nullptr || first->GetBlockCount() == 0)
        return nullptr;
    CStkBlock* block = first->GetBlock(0);
    // Only the first two blocks are tried, and the second is taken without looking at its own
    // count. A single empty block is returned as it is.
    if (block->GetStkCount() == 0 && first->GetBlockCount() > 1)
        block = first->GetBlock(1);
    return block;
}

void CExtDataDefineDlg::OnDistribution()
{
    // SaveCondition has to succeed before GetCondition is used for the chart. Without a block to
    // show, nothing opens.
    if (!SaveCondition()) {
        AfxMessageBox(LoadResString(IDS_BAD_CONDITION));
        return;
    }
    if (CStkBlock* block = DistributionBlock())
        CFmlHxtjDlg::Open(AfxGetMainWnd(), block, GetCondition(), Time32Now());
}

void CExtDataDefineDlg::OnRemoveLink()
{
    // The exchange runs only after a yes, and a failed one keeps the dialog open with the link
    // untouched. The condition is not checked on this path, as StoreItem drops the formula anyway.
    if (AfxMessageBox(kRemoveLinkQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES || !UpdateData(TRUE))
        return;
    m_bLinkRemoved = true;
    EndDialog(IDOK);
}

void CExtDataDefineDlg::OnOK()
{
    if (!SaveCondition()) {
        AfxMessageBox(LoadResString(IDS_BAD_CONDITION));
        return;
    }
    if (!UpdateData(TRUE))
        return;
    // The name can be judged only after UpdateData, which brings it from the edit box. Each failed
    // check returns without EndDialog, so the user can correct the input.
    if (m_strName.empty()) {
        AfxMessageBox(LoadResString(IDS_EMPTY_NAME));
        GetDlgItem(IDC_EXTD_NAME)->SetFocus();
        return;
    }
    EndDialog(IDOK);
}
