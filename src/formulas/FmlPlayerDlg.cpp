/*
 * Walks a formula tree item by item and posts each playable one to the chart view. OnNext and the
 * timer both go through FindNextItem, which moves the tree's selection; TakeSelection then turns
 * the selection into the current formula or condition, and ApplyToChart posts it. The timer is set
 * anew after each step that found something, so playing ends by itself when a walk finds nothing.
 * SetChartTarget must have installed a target, or the steps only move the selection.
 */
#include "formulas/FmlPlayerDlg.h"

#include <algorithm>

#include "formulas/FormulaMessages.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/FormulaDialogRes.h"
#include "formulas/Formula.h"
#include "foundation/ProgramObject.h"
#include "screening/ConditionTree.h"

namespace {

constexpr UINT_PTR kStepTimer = 1;
constexpr UINT kFirstStepDelay = 100;
constexpr UINT kDelayUnit = 100;  // ms per slider step
constexpr int kSlowest = 30;
constexpr int kFastest = 3;
constexpr int kInitialSpeed = 5;

CFmlPlayerDlg::ChartTarget& Target()
{
    // One target serves every player window; it is empty until SetChartTarget is called, which
    // ApplyToChart checks before calling it.
    static CFmlPlayerDlg::ChartTarget target;
    return target;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFmlPlayerDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_PLAYER_PLAY, OnPlay)
    ON_BN_CLICKED(IDC_PLAYER_NEXT, OnNext)
    ON_BN_CLICKED(IDC_PLAYER_PREV, OnPrev)
    ON_BN_CLICKED(IDC_PLAYER_SIZE, OnToggleSize)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CFmlPlayerDlg::CFmlPlayerDlg(CWnd* pParent) : CModelessDialog(IDD_FML_PLAYER, 0, pParent) {}

void CFmlPlayerDlg::SetChartTarget(ChartTarget target) { Target() = std::move(target); }

void CFmlPlayerDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLAYER_TREE, m_tree);
    DDX_Control(pDX, IDC_PLAYER_SPEED, m_speed);
}

BOOL CFmlPlayerDlg::OnInitDialog()
{
    // The base call attaches the tree and the slider through DoDataExchange, so it precedes their
    // set-up.
    CModelessDialog::OnInitDialog();
    m_tree.InitTree(2);
    m_tree.SelectItem(m_tree.GetRootItem());
    CheckRadioButton(IDC_PLAYER_ALL, IDC_PLAYER_GROUP, IDC_PLAYER_ALL + m_nScope);
    CheckDlgButton(IDC_PLAYER_LOOP, BST_CHECKED);
    m_speed.SetRange(kFastest, kSlowest);
    m_speed.SetPos(kInitialSpeed);
    m_bPlaying = FALSE;
    m_bCompact = FALSE;
    return TRUE;
}

int CFmlPlayerDlg::ReadScope()
{
    m_bLoop = IsDlgButtonChecked(IDC_PLAYER_LOOP) == BST_CHECKED;
    // The radio buttons have consecutive ids in the order of Scope, so the distance from the first
    // is the scope. With none checked the distance falls outside the range and the whole tree is
    // taken.
    m_nScope = GetCheckedRadioButton(IDC_PLAYER_ALL, IDC_PLAYER_GROUP) - IDC_PLAYER_ALL;
    if (m_nScope < kAll || m_nScope > kGroup)
        m_nScope = kAll;
    return m_nScope;
}

bool CFmlPlayerDlg::IsPlayable(HTREEITEM hItem)
{
    const int kind = m_tree.GetItemKind(hItem);
    return kind == FML_ITEM_FORMULA || kind == FML_ITEM_COMBINED;
}

// One step of the walk from hItem; stop when an empty container of the scope ends it.
HTREEITEM CFmlPlayerDlg::StepFrom(HTREEITEM hItem, int scope, bool& stop)
{
    stop = false;
    // An item with children leads down to its deepest first child, so a group is entered at its
    // first formula.
    if (HTREEITEM hChild = m_tree.GetChildItem(hItem)) {
        while (HTREEITEM hDeeper = m_tree.GetChildItem(hChild))
            hChild = hDeeper;
        return hChild;
    }
    const int kind = m_tree.GetItemKind(hItem);
    // An empty container at the scope's own level holds nothing to play, and stepping on would
    // leave the scope.
    if ((scope == kType && kind == FML_ITEM_TYPE) || (scope == kGroup && kind == FML_ITEM_GROUP)) {
        stop = true;
        return nullptr;
    }
    if (HTREEITEM hNext = m_tree.GetNextSiblingItem(hItem))
        return hNext;
    const HTREEITEM hParent = m_tree.GetParentItem(hItem);
    if (hParent == nullptr)
        return nullptr;
    const int parentKind = m_tree.GetItemKind(hParent);
    const bool wrapsInParent =
        (scope == kGroup && (parentKind == FML_ITEM_TYPE || parentKind == FML_ITEM_GROUP ||
                             parentKind == FML_ITEM_COMBINED_ROOT)) ||
        (scope == kType && (parentKind == FML_ITEM_TYPE || parentKind == FML_ITEM_COMBINED_ROOT));
    // The last child hands back its container. With five formulas in a group and group scope, the
    // step after the fifth gives the group, and the next step goes down to the first formula
    // again.
    if (wrapsInParent)
        return hParent;
    // Reached when the parent does not bound the scope, such as a group in type scope: the walk
    // goes on with the next group.
    if (HTREEITEM hNext = m_tree.GetNextSiblingItem(hParent))
        return hNext;
    const HTREEITEM hGrand = m_tree.GetParentItem(hParent);
    // In type scope the last group leads back to the type, whose first group follows. In
    // whole-tree scope the walk leaves for the type after it, or returns null at the end.
    return scope == kAll && hGrand != nullptr ? m_tree.GetNextSiblingItem(hGrand) : hGrand;
}

HTREEITEM CFmlPlayerDlg::FindNextItem()
{
    const int scope = ReadScope();
    HTREEITEM hItem = m_tree.GetSelectedItem();
    // Every item is passed at most twice on the way round; more means nothing is playable.
    const UINT limit = 2 * m_tree.GetCount() + 2;
    HTREEITEM hFirst = nullptr;
    for (UINT steps = 0; steps < limit; ++steps) {
        if (hItem == nullptr)
            hItem = m_tree.GetRootItem();
        if (hItem == nullptr)
            return nullptr;
        bool stop = false;
        const HTREEITEM hNext = StepFrom(hItem, scope, stop);
        if (stop)
            return nullptr;
        if (hNext == nullptr) {
            // Past the end: the next step starts again at the first root item.
            m_tree.SelectItem(nullptr);
            hItem = nullptr;
            continue;
        }
        // hFirst is the first item the walk reached, container or not.
        if (hNext == hFirst)
            return nullptr;  // back where the walk started: nothing to play
        if (hFirst == nullptr)
            hFirst = hNext;
        // Containers are selected on the way as well, so a walk that fails leaves the selection
        // where it stopped, not where it began.
        m_tree.SelectItem(hNext);
        if (IsPlayable(hNext)) {
            m_tree.EnsureVisible(hNext);
            SetDlgItemText(IDC_PLAYER_NAME, m_tree.GetItemText(hNext).c_str());
            return hNext;
        }
        hItem = hNext;
    }
    return nullptr;
}

void CFmlPlayerDlg::TakeSelection()
{
    // Both are cleared first so that at most one is set afterwards; a selected container leaves
    // both null.
    m_pFormula = nullptr;
    m_condition.reset();
    const HTREEITEM hItem = m_tree.GetSelectedItem();
    const int kind = m_tree.GetItemKind(hItem);
    if (kind == FML_ITEM_FORMULA)
        m_pFormula = m_tree.GetSelFormula();
    else if (kind == FML_ITEM_COMBINED)
        m_condition = m_tree.GetSelCombined();
}

void CFmlPlayerDlg::OnNext()
{
    // Cleared before the search: OnTimer takes two nulls after this call as the sign to stop.
    m_pFormula = nullptr;
    m_condition.reset();
    if (FindNextItem() != nullptr)
        TakeSelection();
    ApplyToChart();
}

void CFmlPlayerDlg::OnPrev()
{
    const HTREEITEM hItem = m_tree.GetSelectedItem();
    if (!IsPlayable(hItem))
        return;
    // Goes back among siblings only, whatever the scope; at the first one nothing happens.
    const HTREEITEM hPrev = m_tree.GetPrevSiblingItem(hItem);
    if (hPrev == nullptr)
        return;
    m_tree.SelectItem(hPrev);
    m_tree.EnsureVisible(hPrev);
    TakeSelection();
    SetDlgItemText(IDC_PLAYER_NAME, m_tree.GetItemText(hPrev).c_str());
    ApplyToChart();
}

void CFmlPlayerDlg::ApplyToChart()
{
    BOOL multiChart = FALSE;
    const HWND hView = Target() ? Target()(multiChart) : nullptr;
    // The step still counts as played without a chart to show it, so the timer keeps running.
    if (hView == nullptr || multiChart)
        return;
    if (m_pFormula != nullptr) {
        ::PostMessage(hView, WM_APPLY_FORMULA, kApplyFormula, m_pFormula->m_nMenuId);
    } else if (m_condition != nullptr) {
        const CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
        // The message carries the condition's index, which is looked up at each step because the
        // list may have changed since the last one.
        for (int i = 0; conditions != nullptr && i < conditions->GetSize(); ++i)
            if (conditions->GetAt(i) == m_condition)
                ::PostMessage(hView, WM_APPLY_FORMULA, kApplyConditions, i);
    }
}

void CFmlPlayerDlg::ShowPlaying(BOOL playing)
{
    m_bPlaying = playing;
    SetDlgItemText(IDC_PLAYER_PLAY, playing ? "停止" : "播放");
}

void CFmlPlayerDlg::OnPlay()
{
    if (m_bPlaying) {
        KillTimer(kStepTimer);
        ShowPlaying(FALSE);
    } else {
        // The first step follows after 100 ms whatever the slider says; the slider sets the later
        // waits.
        m_nDelay = kFirstStepDelay;
        SetTimer(kStepTimer, m_nDelay, nullptr);
        ShowPlaying(TRUE);
    }
}

void CFmlPlayerDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kStepTimer)
        return;
    // The timer runs once per step and is restarted after the work, so a slow step does not pile
    // up ticks and a moved slider counts from the next wait. Position 5 waits 500 ms, position 30
    // waits 3000 ms.
    KillTimer(kStepTimer);
    OnNext();
    if (m_pFormula != nullptr || m_condition != nullptr) {
        m_nDelay = static_cast<UINT>(m_speed.GetPos()) * kDelayUnit;
        SetTimer(kStepTimer, m_nDelay, nullptr);
    } else {
        ShowPlaying(FALSE);
    }
}

void CFmlPlayerDlg::OnToggleSize()
{
    m_bCompact = !m_bCompact;
    CRect now;
    GetWindowRect(&now);
    if (m_bCompact) {
        // Measured on the shown window: its frame is known only then.
        m_rcFull = now;
        CRect loop;
        GetDlgItem(IDC_PLAYER_LOOP)->GetWindowRect(&loop);
        m_rcCompact = now;
        // Cuts the window just above the loop box: with the window's top at 100 and the box at
        // 400, the bottom becomes 398 and the height 298.
        m_rcCompact.bottom = loop.top - 2;
    }
    const CRect& size = m_bCompact ? m_rcCompact : m_rcFull;
    SetWindowPos(nullptr, now.left, now.top, size.Width(), size.Height(), SWP_NOZORDER | SWP_NOMOVE);
    SetDlgItemText(IDC_PLAYER_SIZE, m_bCompact ? ">>" : "<<");
}

void CFmlPlayerDlg::OnSize(UINT, int cx, int cy)
{
    // A size message can come before the data exchange has attached the tree.
    if (m_tree.GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    m_tree.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // The tree keeps its top left corner and fills the client area up to one pixel from the right
    // and bottom; a very small window gives size 0, not a negative one.
    m_tree.MoveWindow(rc.left, rc.top, std::max(0, cx - 1 - rc.left), std::max(0, cy - 1 - rc.top));
}

void CFmlPlayerDlg::OnClose()
{
    // Stopped before the window goes, so no further step runs on destroyed controls.
    KillTimer(kStepTimer);
    ShowPlaying(FALSE);
    DestroyModeless();
}
