#include "datamanager/dialogs/CustomIndexDlg.h"

#include <cstdio>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "datamanager/CustomIndexStkItem.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/SpinButtonDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/DataManagerDialogRes.h"
#include "settings/InputDlg.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr int kCodeBytes = 8;
constexpr int kNameBytes = 18;
constexpr COLORREF kNoteColor = RGB(255, 0, 0);
constexpr const char* kWeightPrompt = "請輸入自定義權重:";

SYSTEMTIME Day(WORD year, WORD month, WORD day)
{
    SYSTEMTIME st{};
    st.wYear = year;
    st.wMonth = month;
    st.wDay = day;
    return st;
}

// A step that wrapped reports the jump to the other end; the user still stepped by one.
int StepOf(const NMUPDOWN& change)
{
    if (change.iDelta == 1 || change.iDelta == -1) return change.iDelta;
    return change.iDelta < 0 ? 1 : -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCustomIndexDlg, COkCancelDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CIDX_WEIGHT_FIRST, IDC_CIDX_WEIGHT_LAST, OnWeightKind)
    ON_BN_CLICKED(IDC_CIDX_FOLLOW_BLOCK, OnFollowBlock)
    ON_CBN_SELCHANGE(IDC_CIDX_BLOCK, OnBlockChosen)
    ON_BN_CLICKED(IDC_CIDX_ADD, OnAdd)
    ON_BN_CLICKED(IDC_CIDX_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_CIDX_CHANGE_WEIGHT, OnChangeWeight)
    ON_NOTIFY(UDN_DELTAPOS, IDC_CIDX_CODE_SPIN, OnCodeSpin)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CIDX_MEMBERS, OnGetDispInfo)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CCustomIndexDlg::CCustomIndexDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_CUSTOM_INDEX, pParentWnd) {}

BOOL CCustomIndexDlg::OnInitDialog()
{
    const CCustomIndex& draft = m_model.GetDraft();
    m_strCode = draft.m_strName;
    m_strName = draft.m_strDescription;
    m_fBaseValue = draft.m_fBaseValue;
    m_nNewListDay = draft.m_nNewListDay;
    m_nWeightKind = draft.m_nWeightKind;
    m_nRealtime = draft.m_bRealtime;
    m_nExRights = (draft.m_nFlags & kIndexFlagExRights) != 0;
    m_nExcludeSuspended = (draft.m_nFlags & kIndexFlagExcludeSuspended) != 0;
    m_nBeforeBase = (draft.m_nFlags & kIndexFlagBeforeBaseDate) != 0;
    m_nHalveShadows = (draft.m_nFlags & kIndexFlagHalveShadows) != 0;
    m_nFollowBlock = draft.m_bFollowBlock;
    COkCancelDlg::OnInitDialog();
    const SYSTEMTIME first = Day(1970, 1, 2), last = Day(2038, 1, 1);
    m_baseDate.SetRange(&first, &last);
    m_baseDate.SetTime(draft.m_tBaseDate);
    m_spin.SetRange(0, 99);
    m_spin.SetPos(CCustomIndexModel::CodeNumber(draft.m_strName));
    GetDlgItem(IDC_CIDX_UPDATE)->ShowWindow(SW_HIDE);
    InitMemberList();
    FillBlocks();
    EnableMemberButtons();
    ShowWeightKind();
    return TRUE;
}

void CCustomIndexDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CIDX_MEMBERS, m_list);
    DDX_Control(pDX, IDC_CIDX_BLOCK, m_blocks);
    DDX_Control(pDX, IDC_CIDX_CODE_SPIN, m_spin);
    DDX_Control(pDX, IDC_CIDX_BASE_DATE, m_baseDate);
    DDX_Text(pDX, IDC_CIDX_CODE, m_strCode);
    DDV_MaxChars(pDX, m_strCode, kCodeBytes);
    DDX_Text(pDX, IDC_CIDX_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameBytes);
    DDX_Text(pDX, IDC_CIDX_BASE_VALUE, m_fBaseValue);
    DDV_MinMaxFloat(pDX, m_fBaseValue, 1, 99999);
    DDX_Text(pDX, IDC_CIDX_NEW_LIST_DAY, m_nNewListDay);
    DDV_MinMaxInt(pDX, m_nNewListDay, 2, 20);
    DDX_Radio(pDX, IDC_CIDX_WEIGHT_FIRST, m_nWeightKind);
    DDX_Check(pDX, IDC_CIDX_REALTIME, m_nRealtime);
    DDX_Check(pDX, IDC_CIDX_EX_RIGHTS, m_nExRights);
    DDX_Check(pDX, IDC_CIDX_EXCLUDE_SUSPENDED, m_nExcludeSuspended);
    DDX_Check(pDX, IDC_CIDX_BEFORE_BASE, m_nBeforeBase);
    DDX_Check(pDX, IDC_CIDX_HALVE_SHADOWS, m_nHalveShadows);
    DDX_Check(pDX, IDC_CIDX_FOLLOW_BLOCK, m_nFollowBlock);
}

void CCustomIndexDlg::InitMemberList()
{
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect area;
    m_list.GetClientRect(&area);
    const int unit = (area.Width() - 20) / 8;
    m_list.InsertColumn(CCustomIndexModel::kNameColumn, "品種名稱", LVCFMT_LEFT, unit * 3);
    m_list.InsertColumn(CCustomIndexModel::kWeightColumn, "權重", LVCFMT_RIGHT, unit * 3);
    m_list.InsertColumn(CCustomIndexModel::kShareColumn, "比重", LVCFMT_RIGHT, unit * 2);
    RecountMembers();
}

void CCustomIndexDlg::FillBlocks()
{
    const CStkData* store = GetStkData();
    if (!store) return;
    const CCustomIndex& draft = m_model.GetDraft();
    const CStkBlock* followed = draft.m_bFollowBlock ? store->FindBlockByName(draft.m_strBlockName) : nullptr;
    int chosen = 0;
    for (CStkBlock* block : CCustomIndexModel::ListBlocks(*store)) {
        const int at = m_blocks.AddString(block->GetName().c_str());
        m_blocks.SetItemDataPtr(at, block);
        if (block == followed) chosen = at;
    }
    if (m_blocks.GetCount() > 0) m_blocks.SetCurSel(chosen);
}

void CCustomIndexDlg::EnableMemberButtons()
{
    const bool members = m_model.CanEditMembers();
    GetDlgItem(IDC_CIDX_ADD)->EnableWindow(members);
    GetDlgItem(IDC_CIDX_REMOVE)->EnableWindow(members);
    GetDlgItem(IDC_CIDX_CHANGE_WEIGHT)->EnableWindow(m_model.CanChangeWeight());
    m_blocks.EnableWindow(!members);
}

void CCustomIndexDlg::ShowWeightKind()
{
    const bool flags = m_model.HasMemberFlags();
    GetDlgItem(IDC_CIDX_EX_RIGHTS)->EnableWindow(flags);
    GetDlgItem(IDC_CIDX_EXCLUDE_SUSPENDED)->EnableWindow(flags);
    if (!flags) {
        CheckDlgButton(IDC_CIDX_EX_RIGHTS, BST_CHECKED);
        CheckDlgButton(IDC_CIDX_EXCLUDE_SUSPENDED, BST_UNCHECKED);
    }
    GetDlgItem(IDC_CIDX_CHANGE_WEIGHT)->EnableWindow(m_model.CanChangeWeight());
    std::string header = m_model.WeightHeader();
    LVCOLUMN column{};
    column.mask = LVCF_TEXT;
    column.pszText = header.data();
    m_list.SetColumn(CCustomIndexModel::kWeightColumn, &column);
    m_list.Invalidate();
}

void CCustomIndexDlg::RecountMembers()
{
    m_list.SetItemCountEx(m_model.GetMemberCount(), 0);
    m_list.Invalidate();
}

int CCustomIndexDlg::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CCustomIndexDlg::OnWeightKind(UINT nID)
{
    m_model.ChooseWeightKind(static_cast<int>(nID) - IDC_CIDX_WEIGHT_FIRST);
    ShowWeightKind();
}

void CCustomIndexDlg::OnFollowBlock()
{
    const bool follow = IsDlgButtonChecked(IDC_CIDX_FOLLOW_BLOCK) == BST_CHECKED;
    m_model.FollowBlock(follow);
    EnableMemberButtons();
    if (follow) {
        if (m_blocks.GetCurSel() < 0) m_blocks.SetCurSel(0);
        OnBlockChosen();
        return;
    }
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    RecountMembers();
}

void CCustomIndexDlg::OnBlockChosen()
{
    const int at = m_blocks.GetCurSel();
    if (at < 0 || !m_model.GetDraft().m_bFollowBlock) return;
    m_model.ChooseBlock(static_cast<CStkBlock*>(m_blocks.GetItemDataPtr(at)));
    RecountMembers();
}

void CCustomIndexDlg::OnAdd()
{
    CSeleStkDlg picker(CSeleStkDlg::kSeveral, this);
    if (picker.DoModal() != IDOK) return;
    m_model.AddStks(picker.GetSelectedStocks());
    RecountMembers();
}

void CCustomIndexDlg::OnRemove()
{
    if (!m_model.RemoveMember(SelectedRow())) return;
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    RecountMembers();
}

void CCustomIndexDlg::OnChangeWeight()
{
    const int row = SelectedRow();
    if (row < 0 || row >= m_model.GetMemberCount()) return;
    const CCustomIndexStkItem& member = *m_model.GetDraft().GetMember(row);
    CInputDlg input(FALSE, this);
    input.SetPrompt(kWeightPrompt);
    input.SetTitle(member.m_pStk ? member.m_pStk->GetName() : std::string());
    input.SetText(FormatStdString("%.2f", member.m_fValue[CCustomIndexStkItem::kWeight]));
    if (input.DoModal() != IDOK) return;
    m_model.SetCustomWeight(row, static_cast<float>(std::atof(input.GetText().c_str())));
    m_list.Invalidate();
}

void CCustomIndexDlg::OnCodeSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The spin moves only by what the model finds free; its own step is refused.
    *pResult = 1;
    const auto& change = *reinterpret_cast<NMUPDOWN*>(pNMHDR);
    std::string code, candidate;
    GetDlgItemText(IDC_CIDX_CODE, code);
    const int number = m_model.SpinCode(code, change.iPos, StepOf(change), candidate);
    if (number < 0) return;
    m_spin.SetPos(number);
    SetDlgItemText(IDC_CIDX_CODE, candidate.c_str());
}

void CCustomIndexDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const std::string text = m_model.MemberText(item.iItem, item.iSubItem);
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

HBRUSH CCustomIndexDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == IDC_CIDX_NOTE) pDC->SetTextColor(kNoteColor);
    return nullptr;
}

void CCustomIndexDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    CCustomIndex& draft = m_model.GetDraft();
    draft.m_strName = m_strCode;
    draft.m_strDescription = m_strName;
    long long baseDate = 0;
    if (m_baseDate.GetTime(baseDate) == GDT_VALID) draft.m_tBaseDate = baseDate;
    draft.m_nNewListDay = m_nNewListDay;
    draft.m_fBaseValue = m_fBaseValue;
    draft.m_bRealtime = m_nRealtime != 0;
    draft.m_nFlags = (m_nExRights ? kIndexFlagExRights : 0) | (m_nExcludeSuspended ? kIndexFlagExcludeSuspended : 0)
        | (m_nBeforeBase ? kIndexFlagBeforeBaseDate : 0) | (m_nHalveShadows ? kIndexFlagHalveShadows : 0);
    draft.m_nWeightKind = m_nWeightKind;
    if (const tagFIELD_FAULT fault = m_model.Check()) {
        RefuseField(fault.nField == CCustomIndexModel::kCode ? IDC_CIDX_CODE : IDC_CIDX_MEMBERS, fault.strText);
        return;
    }
    if (m_model.Apply()) EndDialog(IDOK);
}
