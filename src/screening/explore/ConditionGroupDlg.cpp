/*
 * Edits a combined condition through a tree and writes it back on OK. OnSelChanged turns the
 * selected item into the current group and condition, and the button handlers work on those,
 * changing m_pWorking first and then the matching tree item. The tree holds pointers into
 * m_pWorking, so both must be changed together. SetCondition comes before DoModal; without it the
 * dialog starts with an empty condition, and the result stays in the working copy.
 */
#include "screening/explore/ConditionGroupDlg.h"

#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/ScreeningDialogRes.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionTree.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

constexpr UINT IDS_BAD_WINDOW = 64329;  // "時間段設定錯誤"
constexpr UINT IDS_BAD_NAME = 64330;    // "名稱不合法或已存在,請改名"
constexpr UINT IDS_EMPTY_GROUP = 64331;  // "條件組下必須至少有一個條件"
constexpr int kEveryFormulaKind = 256;  // the picker without combined conditions
constexpr int kMaxWindow = 1000;

bool AskRemove(const char* what)
{
    return AfxMessageBox(std::string("是否確認移除") + what, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

BEGIN_MESSAGE_MAP(CConditionGroupDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_CNDGRP_NEW_CONDITION, OnNewCondition)
    ON_BN_CLICKED(IDC_CNDGRP_MODIFY, OnModifyCondition)
    ON_BN_CLICKED(IDC_CNDGRP_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_CNDGRP_GROUP_AND, OnGroupAnd)
    ON_BN_CLICKED(IDC_CNDGRP_GROUP_OR, OnGroupOr)
    ON_BN_CLICKED(IDC_CNDGRP_NEW_GROUP, OnNewGroup)
    ON_BN_CLICKED(IDC_CNDGRP_RESET, OnResetGroup)
    ON_BN_CLICKED(IDC_CNDGRP_MORE, OnMore)
    ON_NOTIFY(TVN_SELCHANGED, IDC_CNDGRP_TREE, OnSelChanged)
END_MESSAGE_MAP()

CConditionGroupDlg::CConditionGroupDlg(CWnd* pParent) : COkCancelDlg(IDD_CONDITION_GROUP, pParent) {}

// Defined here because the unique_ptr needs the complete CCombineCondition to delete it, and the
// header only declares that class.
CConditionGroupDlg::~CConditionGroupDlg() = default;

// The radio index runs opposite to the flag: button 0 is "all groups", so m_bMatchAll 1 becomes
// mode 0 and 0 becomes 1. OnOK turns it back.
void CConditionGroupDlg::SetCondition(CCombineCondition& condition)
{
    m_pTarget = &condition;
    m_pWorking = std::make_unique<CCombineCondition>(condition);
    m_strName = condition.m_strName;
    m_nGroupMode = condition.m_bMatchAll == 0 ? 1 : 0;
}

void CConditionGroupDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CNDGRP_TREE, m_tree);
    DDX_Text(pDX, IDC_CNDGRP_NAME, m_strName);
    DDX_Text(pDX, IDC_CNDGRP_FROM, m_nWindowFrom);
    // Each range check follows its own field's exchange. A value outside 0 to 1000 makes
    // UpdateData(TRUE) fail, and the handlers that call it then stop.
    DDV_MinMaxInt(pDX, m_nWindowFrom, 0, kMaxWindow);
    DDX_Text(pDX, IDC_CNDGRP_TO, m_nWindowTo);
    DDV_MinMaxInt(pDX, m_nWindowTo, 0, kMaxWindow);
    DDX_Radio(pDX, IDC_CNDGRP_ALL_GROUPS, m_nGroupMode);
}

BOOL CConditionGroupDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    if (!m_pWorking) m_pWorking = std::make_unique<CCombineCondition>();
    // Gives the tree a first group to select. That group is still empty, so OK is refused until it
    // gets a condition or is replaced by a filled one.
    if (m_pWorking->GetSize() == 0) m_pWorking->Add(new CConditionGroup);
    m_tree.Fill(*m_pWorking);
    m_hCurrentItem = m_tree.GetRootItem();
    m_pCurrentGroup = m_pWorking->GetFirstGroup();
    m_pCurrentCondition = nullptr;
    ShowCurrent();
    CRect rect;
    GetWindowRect(&rect);
    // Measured at the template's full size, before OnMore folds the window: m_bExpanded starts as
    // TRUE, so this first call toggles it to FALSE.
    m_nFullHeight = rect.Height();
    OnMore();
    return TRUE;
}

// For a condition item the current group is its parent's; for a group item ConditionOf gives null,
// which is what disables the modify button in ShowCurrent.
void CConditionGroupDlg::OnSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_hCurrentItem = m_tree.GetSelectedItem();
    if (m_hCurrentItem == nullptr) return;
    const HTREEITEM hParent = m_tree.GetParentItem(m_hCurrentItem);
    m_bGroupSelected = hParent == nullptr;
    m_pCurrentGroup = CCndTreeCtrl::GroupOf(m_tree, m_bGroupSelected ? m_hCurrentItem : hParent);
    m_pCurrentCondition = CCndTreeCtrl::ConditionOf(m_tree, m_hCurrentItem);
    ShowCurrent();
}

void CConditionGroupDlg::ShowCurrent()
{
    if (m_pCurrentGroup != nullptr) {
        SetDlgItemInt(IDC_CNDGRP_FROM, m_pCurrentGroup->m_nWindowFrom);
        SetDlgItemInt(IDC_CNDGRP_TO, m_pCurrentGroup->m_nWindowTo);
    }
    if (CWnd* modify = GetDlgItem(IDC_CNDGRP_MODIFY)) modify->EnableWindow(m_pCurrentCondition != nullptr);
}

// The condition passed in is overwritten on OK alone, so cancelling leaves an existing one
// unchanged.
BOOL CConditionGroupDlg::PickCondition(CCondition& condition)
{
    CSeleFmlDlg picker(this);
    picker.SetKindFilter(kEveryFormulaKind, 0);
    if (condition.m_nKind != COND_NONE) picker.ShowCondition(condition);
    if (picker.DoModal() != IDOK) return FALSE;
    condition = picker.GetCondition();
    return TRUE;
}

void CConditionGroupDlg::OnNewCondition()
{
    if (m_pCurrentGroup == nullptr) return;
    auto condition = std::make_unique<CCondition>();
    if (!PickCondition(*condition)) return;
    // Financial conditions are evaluated first in their group; the tree shows the new one last.
    CCondition* added = condition.release();
    // A financial condition goes to the front of the group while its tree item goes to the end. An
    // item's position is therefore not its index in the group; the pointer in the item data is the
    // link.
    if (added->m_nKind == COND_FINANCE)
        m_pCurrentGroup->InsertAt(0, added);
    else
        m_pCurrentGroup->Add(added);
    const HTREEITEM hGroup = m_bGroupSelected ? m_hCurrentItem : m_tree.GetParentItem(m_hCurrentItem);
    m_tree.InsertCondition(added, hGroup);
    if (m_bGroupSelected) m_tree.Expand(hGroup, TVE_EXPAND);
}

void CConditionGroupDlg::OnModifyCondition()
{
    if (m_pCurrentCondition == nullptr || !PickCondition(*m_pCurrentCondition)) return;
    m_tree.UpdateItemText(m_hCurrentItem, FALSE);
}

// The object is deleted first and its item last. The item handle is kept in a local because
// deleting the item can move the selection, and with it m_hCurrentItem.
void CConditionGroupDlg::OnRemove()
{
    const HTREEITEM hItem = m_hCurrentItem;
    if (hItem == nullptr || m_pCurrentGroup == nullptr) return;
    if (m_pCurrentCondition != nullptr) {
        if (!AskRemove("該條件")) return;
        CCondition* condition = m_pCurrentCondition;
        // Cleared before the delete, so ShowCurrent and the button handlers find null and not a
        // freed object.
        m_pCurrentCondition = nullptr;
        m_pCurrentGroup->Delete(condition);
    } else {
        // The last group stays: a combined condition holds at least one.
        if (m_pWorking->GetSize() <= 1 || !AskRemove("該條件組(包括組下的所有條件)")) return;
        CConditionGroup* group = m_pCurrentGroup;
        m_pCurrentGroup = nullptr;
        m_pWorking->Delete(group);
    }
    m_tree.DeleteItem(hItem);
}

void CConditionGroupDlg::SetGroupJoin(int matchAll)
{
    if (m_pCurrentGroup == nullptr) return;
    m_pCurrentGroup->m_bMatchAll = matchAll;
    const HTREEITEM hGroup = m_bGroupSelected ? m_hCurrentItem : m_tree.GetParentItem(m_hCurrentItem);
    m_tree.UpdateItemText(hGroup, TRUE);
    // The colour is read from m_bMatchAll at drawing time, so a repaint is enough to show the new
    // join.
    m_tree.Invalidate();
}

void CConditionGroupDlg::OnGroupAnd() { SetGroupJoin(1); }

void CConditionGroupDlg::OnGroupOr() { SetGroupJoin(0); }

// Writes from and to on success alone. Equal ends pass, so 0 to 0 is a valid window, while 5 to 3
// is refused. UpdateData also refreshes the name and the group mode from the dialog.
BOOL CConditionGroupDlg::ReadWindow(int& from, int& to)
{
    if (!UpdateData(TRUE)) return FALSE;
    if (m_nWindowTo < m_nWindowFrom) {
        AfxMessageBox(LoadStringEx(IDS_BAD_WINDOW));
        return FALSE;
    }
    from = m_nWindowFrom;
    to = m_nWindowTo;
    return TRUE;
}

void CConditionGroupDlg::OnNewGroup()
{
    // Held by the unique_ptr until the window is accepted, so a refused window leaves no group
    // behind.
    auto group = std::make_unique<CConditionGroup>();
    // A window that ends before it starts would never hold.
    if (!ReadWindow(group->m_nWindowFrom, group->m_nWindowTo)) return;
    CConditionGroup* added = group.release();
    m_pWorking->Add(added);
    // Selecting the new item makes it the current group through OnSelChanged, ready for its first
    // condition.
    m_tree.SelectItem(m_tree.InsertGroup(added));
}

void CConditionGroupDlg::OnResetGroup()
{
    int from = 0;
    int to = 0;
    if (m_pCurrentGroup == nullptr || !ReadWindow(from, to)) return;
    m_pCurrentGroup->m_nWindowFrom = from;
    m_pCurrentGroup->m_nWindowTo = to;
    m_tree.UpdateItemText(m_bGroupSelected ? m_hCurrentItem : m_tree.GetParentItem(m_hCurrentItem), TRUE);
}

void CConditionGroupDlg::OnMore()
{
    CRect rect;
    GetWindowRect(&rect);
    CRect button;
    if (CWnd* item = GetDlgItem(IDC_CNDGRP_MORE)) item->GetWindowRect(&button);
    m_bExpanded = !m_bExpanded;
    // 10 vertical dialog units below the button, turned into pixels. With the button's bottom at
    // 300, the window's top at 100 and a gap of 20 pixels, the folded height is 220.
    CRect gap(0, 0, 0, 10);
    MapDialogRect(&gap);
    const int folded = button.bottom - rect.top + gap.bottom;
    SetWindowPos(nullptr, 0, 0, rect.Width(), m_bExpanded ? m_nFullHeight : folded, SWP_NOMOVE | SWP_NOZORDER);
    SetDlgItemText(IDC_CNDGRP_MORE, m_bExpanded ? "<< 多條件組" : "多條件組 >>");
}

// The edited condition may keep its own name: a match is compared by address with m_pTarget.
// Without a condition tree any valid file name counts as free.
bool CConditionGroupDlg::IsFreeName(const std::string& name) const
{
    if (name.empty() || !IsValidFileName(name.c_str())) return false;
    const CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
    const CCombineCondition* other = conditions != nullptr ? conditions->Find(name) : nullptr;
    return other == nullptr || other == m_pTarget;
}

// The name is trimmed before it is tested, so one of blanks alone is refused as empty. The target
// is written after the last check, so a refusal leaves it untouched and the dialog open.
void CConditionGroupDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TrimStd(m_strName);
    if (!IsFreeName(m_strName)) {
        RefuseField(IDC_CNDGRP_NAME, LoadStringEx(IDS_BAD_NAME));
        return;
    }
    for (int i = 0; i < m_pWorking->GetSize(); ++i)
        if (m_pWorking->GetGroup(i)->GetSize() == 0) {
            AfxMessageBox(LoadStringEx(IDS_EMPTY_GROUP));
            return;
        }
    m_pWorking->m_strName = m_strName;
    m_pWorking->m_bMatchAll = m_nGroupMode == 0 ? 1 : 0;
    if (m_pTarget != nullptr) m_pTarget->Copy(*m_pWorking);
    EndDialog(IDOK);
}
