// The formula tree's commands: its context menu, the create, edit, remove, rename, move, hot
// and search commands, import and export, dragging and the double click.
#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/stats/PatternEditDlg.h"
#include "analysis/stats/PatternTree.h"
#include "formulas/FmlSearchDlg.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/FormulaMessages.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VirtualKeys.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionTree.h"

namespace {

constexpr UINT IDR_FMLTREE_MENU = 276;
constexpr UINT IDS_SET_HOT = 63004;
constexpr UINT IDS_CLEAR_HOT = 63005;
constexpr UINT IDS_NEW_GROUP_PROMPT = 65131;
constexpr UINT IDS_REMOVE_FORMULA = 65133;
constexpr UINT IDS_REMOVE_GROUP = 65134;
constexpr UINT IDS_REMOVE_COMBINED = 65135;
constexpr UINT IDS_REMOVE_PATTERN = 65136;
constexpr UINT IDS_RENAME_PROMPT = 65137;
constexpr UINT IDS_NOT_FOUND = 65138;

// The view commands have consecutive ids, so the view mode is the id minus this one: 32942 is mode
// 2.
constexpr UINT ID_VIEW_FIRST = 32940;
constexpr UINT ID_VIEW_LAST = 32944;
constexpr UINT ID_EXPORT = 32938;
constexpr UINT ID_IMPORT = 32937;
constexpr UINT ID_TEMP_IMPORT = 32939;
constexpr UINT ID_NEW_ITEM = 34011;
constexpr UINT ID_EXPAND_ALL = 1127;
constexpr UINT ID_COLLAPSE_ALL = 1128;
constexpr UINT ID_REMOVE_ITEM = 34013;
constexpr UINT ID_RENAME_GROUP = 1059;
constexpr UINT ID_MODIFY = 1631;
constexpr UINT ID_HOT = 34008;
constexpr UINT ID_USAGE = 32946;
constexpr UINT ID_CHECK = 33020;
constexpr UINT ID_MOVE_TO_GROUP = 33243;
constexpr UINT ID_SCREENING = 32976;
constexpr UINT ID_INDICATOR_SORT = 33098;
constexpr UINT WM_REDRAW_CHARTS = WM_USER + 316;  // the main frame's redraw of every chart

constexpr int kGroupImage = 18;

// One set of hooks serves all formula trees. A hook that was not installed is empty, so the menu
// greys its command and the handlers test it before the call.
tagFMLTREE_HOOKS& Hooks()
{
    static tagFMLTREE_HOOKS hooks;
    return hooks;
}

CFormulaTree* Library() { return CProgramObject<CFormulaTree>::Get(); }

// The pop-up of an item kind in menu 276; -1 for kinds without a menu.
int PopupOfKind(int kind)
{
    switch (kind) {
    case FML_ITEM_ROOT: return 0;
    case FML_ITEM_TYPE: return 1;
    case FML_ITEM_GROUP: return 2;
    case FML_ITEM_FORMULA: return 3;
    case FML_ITEM_COMBINED_ROOT: return 4;
    case FML_ITEM_COMBINED: return 5;
    case FML_ITEM_PATTERN_ROOT: return 6;
    case FML_ITEM_PATTERN: return 7;
    default: return -1;
    }
}

void Grey(CMenu& menu, UINT id, bool grey)
{
    // Only greys and never enables: once one condition has greyed an entry, a later call with
    // false leaves it grey.
    if (grey)
        menu.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

// Removed formulas stay alive until the program ends: views may still hold them for a paint.
void RetireFormula(CFormula* formula)
{
    // Takes ownership, so the formula must already be out of the library; otherwise it would have
    // two owners.
    static std::vector<std::unique_ptr<CFormula>> retired;
    retired.emplace_back(formula);
}

bool AskYesNo(const std::string& text) { return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES; }

}  // namespace

void CFmlTreeWnd::SetHooks(tagFMLTREE_HOOKS hooks) { Hooks() = std::move(hooks); }

const tagFMLTREE_HOOKS& CFmlTreeWnd::GetHooks() { return Hooks(); }

void CFmlTreeWnd::MarkChanged(const CFormula& formula)
{
    // Only sets the flag of the system or the user part. The commands here call SaveLibrary
    // afterwards to write it.
    if (CFormulaTree* library = Library()) {
        if (formula.m_bSystem)
            library->m_bSysModified = TRUE;
        else
            library->m_bUserModified = TRUE;
    }
}

void CFmlTreeWnd::FormulaChanged()
{
    if (Hooks().formulasChanged)
        Hooks().formulasChanged();
}

// --- the context menu --------------------------------------------------------------------------

CMenu* CFmlTreeWnd::LoadContextMenu(HTREEITEM hItem, CMenu& menu)
{
    // The returned pop-up is part of the caller's menu, which must outlive it. Null means that no
    // menu is shown.
    const int kind = GetItemKind(hItem);
    const int popupIndex = PopupOfKind(kind);
    CFormula* formula = kind == FML_ITEM_FORMULA ? GetItemFormula(hItem) : nullptr;
    if (popupIndex < 0 || (kind == FML_ITEM_FORMULA && formula == nullptr))
        return nullptr;
    if (menu.GetSafeHmenu() == nullptr && !menu.LoadMenu(IDR_FMLTREE_MENU))
        return nullptr;
    CMenu* popup = menu.GetSubMenu(popupIndex);
    if (popup == nullptr)
        return nullptr;
    const tagFMLTREE_HOOKS& hooks = Hooks();
    const bool manager = m_bManager != 0;
    // The test relies on the order of the kind constants, where the root, the types and the groups
    // come before the formulas.
    if (kind <= FML_ITEM_GROUP)
        popup->CheckMenuItem(ID_VIEW_FIRST + m_nViewMode, MF_BYCOMMAND | MF_CHECKED);
    if (kind == FML_ITEM_TYPE)
        Grey(*popup, ID_NEW_ITEM, !manager || !IsGrouped());
    if (kind == FML_ITEM_GROUP) {
        Grey(*popup, ID_REMOVE_ITEM, !manager);
        Grey(*popup, ID_RENAME_GROUP, !manager || !hooks.askText);
    }
    if (kind == FML_ITEM_FORMULA) {
        // The entry keeps its command id and only changes its text, since the same command both
        // sets and clears the flag.
        popup->ModifyMenu(ID_HOT, MF_BYCOMMAND | MF_STRING, ID_HOT,
                          LoadResString(formula->m_bHot ? IDS_CLEAR_HOT : IDS_SET_HOT).c_str());
        Grey(*popup, ID_INDICATOR_SORT, formula->m_nType != FML_INDICATOR || !manager || !hooks.sortQuoteList);
        Grey(*popup, ID_USAGE, formula->m_strUsage.empty() || !hooks.showUsage);
        Grey(*popup, ID_SCREENING, !manager || !hooks.screening);
        Grey(*popup, ID_MOVE_TO_GROUP, !IsGrouped() || !hooks.chooseGroup);
        Grey(*popup, ID_NEW_ITEM, !hooks.editNew);
        Grey(*popup, ID_MODIFY, !hooks.edit);
    }
    if (kind == FML_ITEM_GROUP)
        Grey(*popup, ID_NEW_ITEM, !hooks.editNew);
    if (kind == FML_ITEM_COMBINED || kind == FML_ITEM_PATTERN)
        Grey(*popup, ID_SCREENING, !manager || !hooks.screening);
    // Combined conditions are made and edited by the screening's dialog; patterns by their
    // design dialog over the pattern tree.
    if (kind == FML_ITEM_COMBINED_ROOT || kind == FML_ITEM_COMBINED) {
        const bool conditions = CProgramObject<CConditionTree>::Get() != nullptr && hooks.editCombined;
        Grey(*popup, ID_NEW_ITEM, !conditions);
        Grey(*popup, ID_MODIFY, !conditions);
    }
    if (kind == FML_ITEM_PATTERN_ROOT || kind == FML_ITEM_PATTERN) {
        const bool patterns = CProgramObject<CPatternTree>::Get() != nullptr;
        Grey(*popup, ID_NEW_ITEM, !patterns);
        Grey(*popup, ID_MODIFY, !patterns);
        Grey(*popup, ID_REMOVE_ITEM, !patterns);
    }
    if (kind <= FML_ITEM_FORMULA) {
        Grey(*popup, ID_IMPORT, !hooks.importDialog);
        Grey(*popup, ID_TEMP_IMPORT, !hooks.importDialog);
        Grey(*popup, ID_EXPORT, !hooks.exportDialog);
    }
    return popup;
}

void CFmlTreeWnd::OnRButtonDown(UINT, CPoint point)
{
    // A right click does not select by itself. Selecting on the press makes the menu and its
    // commands, which work on the selection, apply to the item under the mouse; a press beside the
    // items keeps the old selection.
    if (HTREEITEM hItem = HitTest(point))
        SelectItem(hItem);
}

void CFmlTreeWnd::OnRButtonUp(UINT, CPoint point)
{
    HTREEITEM hItem = HitTest(point);
    if (hItem != nullptr) {
        CMenu menu;
        // The menu belongs to the selected item, not to the one hit: pressed on one item and
        // released on another, it is still the first one's, which is also what the commands act
        // on.
        if (CMenu* popup = LoadContextMenu(GetSelectedItem(), menu)) {
            CPoint screen = point;
            ClientToScreen(&screen);
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
        }
    }
    Default();
}

void CFmlTreeWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The key removes formulas and groups only; patterns and combined conditions are removed
    // through the menu command.
    if (nChar == VK_DELETE && (m_nSelKind == FML_ITEM_FORMULA || m_nSelKind == FML_ITEM_GROUP))
        OnRemoveItem();
    Default();
}

// --- view, create, edit, remove ---------------------------------------------------------------

void CFmlTreeWnd::OnViewMode(UINT nID)
{
    const int mode = static_cast<int>(nID - ID_VIEW_FIRST);
    // Choosing the current view again does nothing, so the tree is not rebuilt for it.
    if (mode != m_nViewMode)
        SetViewMode(mode);
}

CFormula* CFmlTreeWnd::NewFormula(int type, const std::string& group)
{
    // Returns the formula now owned by the library, or null when the kind is out of range, no
    // editor is installed or the user cancels.
    CFormulaTree* library = Library();
    if (library == nullptr || type < 0 || type >= FML_KIND_COUNT || !Hooks().editNew)
        return nullptr;
    std::unique_ptr<CFormula> formula(CFormulaType::CreateFormula(type));
    if (formula == nullptr)
        return nullptr;
    // Set before the editor opens, so the editor already sees the group.
    formula->m_strGroup = group;
    if (!Hooks().editNew(*formula, this))
        return nullptr;
    // Read before release(), after which the smart pointer is empty and could not be asked.
    const BOOL system = formula->m_bSystem;
    CFormula* added = library->AddFormula(formula.release(), type, FALSE);
    if (system)
        library->m_bSysModified = TRUE;
    else
        library->m_bUserModified = TRUE;
    SaveLibrary();
    return added;
}

void CFmlTreeWnd::OnNewItem()
{
    // What is made depends on the selected item: a group under a type, a formula in a group or
    // beside a formula, or a pattern or condition in its own branch. The manager's button sends
    // this command without the menu, so the greying conditions are tested again.
    const HTREEITEM hSel = GetSelectedItem();
    const int kind = GetItemKind(hSel);
    CFormulaTree* library = Library();
    if (library == nullptr)
        return;
    if (kind == FML_ITEM_TYPE) {
        const tagENTRY* entry = EntryOf(hSel);
        if (entry == nullptr || !Hooks().askText)
            return;
        std::string name = "新組";
        const std::string prompt = FormatStdString(LoadResString(IDS_NEW_GROUP_PROMPT).c_str(), GetItemText(hSel).c_str());
        // A cancelled, blank or already used name ends the command without a message; names need
        // to differ only within the type.
        if (!Hooks().askText("新建公式組", prompt, name, this) || name.empty() || library->FindGroup(name, entry->nType) >= 0)
            return;
        tagENTRY group;
        Insert(name, kGroupImage, group, hSel, TVI_LAST, false);
        library->AddGroup(name, entry->nType);
        return;
    }
    if (kind == FML_ITEM_PATTERN_ROOT || kind == FML_ITEM_PATTERN) {
        NewPattern();
        return;
    }
    if (kind == FML_ITEM_COMBINED_ROOT || kind == FML_ITEM_COMBINED) {
        NewCombined();
        return;
    }
    if (kind != FML_ITEM_GROUP && kind != FML_ITEM_FORMULA)
        return;
    // With a formula selected, the new one joins the same parent.
    const HTREEITEM hParent = kind == FML_ITEM_GROUP ? hSel : GetParentItem(hSel);
    // In an ungrouped view the parent is not a group, and its text must not become the formula's
    // group name.
    const std::string group = IsGrouped() ? GetItemText(hParent) : std::string();
    CFormula* formula = NewFormula(m_nSelType, group);
    if (formula == nullptr)
        return;
    const HTREEITEM hItem = InsertFormulaItem(*formula, hParent);
    Expand(hParent, TVE_EXPAND);
    EnsureVisible(hItem);
    RefreshMainTree();
}

void CFmlTreeWnd::OnModifyFormula()
{
    const HTREEITEM hSel = GetSelectedItem();
    if (GetItemKind(hSel) == FML_ITEM_PATTERN) {
        EditPattern(hSel);
        return;
    }
    if (GetItemKind(hSel) == FML_ITEM_COMBINED) {
        EditCombined(hSel);
        return;
    }
    if (GetItemKind(hSel) != FML_ITEM_FORMULA || !Hooks().edit)
        return;
    CFormula* formula = GetItemFormula(hSel);
    if (formula == nullptr)
        return;
    // A host of tree type 4 hears of changes to what it shows of the formula.
    struct {
        // Holds what is compared around the edit: the result lines' names, the parameter count,
        // and the parameters' names and numbers.
        std::vector<std::string> lines;
        int count;
        std::vector<std::string> names;
        std::vector<float> values;
    } before;
    auto snapshot = [](const CFormula& f, auto& s) {
        s.lines.clear();
        for (const auto& line : f.m_aResults)
            s.lines.push_back(line != nullptr ? line->m_strName : "");
        s.count = f.m_nParamCount;
        s.names.assign(std::begin(f.m_strParamName), std::end(f.m_strParamName));
        // Each parameter adds four numbers in a row: default 5, range 1 to 100 and step 1 give 5,
        // 1, 100, 1. Comparing the flat lists then finds a change in any of them.
        s.values.clear();
        for (const auto& p : f.m_aParam)
            s.values.insert(s.values.end(), {p.fDefault, p.fMin, p.fMax, p.fStep});
    };
    // Taken before the editor runs, because the editor changes the formula in place and the old
    // state is gone afterwards.
    snapshot(*formula, before);
    if (!Hooks().edit(*formula, this))
        return;
    SetFormulaItemText(hSel, *formula);
    // Indicators take their image from the formula itself, so an edit can change it.
    if (m_nSelType == FML_INDICATOR)
        SetItemImage(hSel, FormulaImage(*formula), FormulaImage(*formula));
    FormulaChanged();
    if (m_nTreeType == 4) {
        decltype(before) after;
        snapshot(*formula, after);
        // An edit that leaves these parts alone, such as one of the description only, sends no
        // notice to the host.
        if (after.lines != before.lines || after.count != before.count || after.names != before.names ||
            after.values != before.values)
            ::SendMessage(m_hNotifyWnd, WM_FMLTREE_NOTIFY, 0, 0);
    }
    if (!m_bManager && m_nTreeType != 4) {
        // Selecting the item that is already selected raises no selection change. Going by way of
        // the root makes one, so whatever follows the selection shows the edited formula.
        SelectItem(m_hRoot);
        SelectItem(hSel);
    }
}

void CFmlTreeWnd::RemoveFormulaItem(HTREEITEM hItem)
{
    // Takes the formula out of the library but leaves the tree item to the caller, which must have
    // checked that a library exists. The formula is retired and not deleted, so pointers held by
    // views stay valid.
    CFormula* formula = GetItemFormula(hItem);
    if (formula != nullptr) {
        MarkChanged(*formula);
        Library()->RemoveFormula(formula, formula->m_nType);
        RetireFormula(formula);
    }
}

void CFmlTreeWnd::NewPattern()
{
    CPatternTree* patterns = CProgramObject<CPatternTree>::Get();
    if (patterns == nullptr)
        return;
    CPatternEditDlg design(this);
    design.SetPattern(CPattern());
    if (design.DoModal() != IDOK)
        return;
    // The tree entry refers to a pattern weakly, so it is the pattern tree that keeps this one
    // alive after the method returns.
    auto pattern = std::make_shared<CPattern>(design.GetPattern());
    patterns->Add(pattern);
    patterns->SavePattern(*pattern);
    // Finds the item if the pattern is already shown, so it does not appear twice.
    const HTREEITEM hItem = FindOrInsertItem(pattern);
    Expand(m_hPatternRoot, TVE_EXPAND);
    EnsureVisible(hItem);
    RefreshMainTree();
}

void CFmlTreeWnd::EditPattern(HTREEITEM hItem)
{
    CPatternTree* patterns = CProgramObject<CPatternTree>::Get();
    const tagENTRY* entry = EntryOf(hItem);
    // The entry's reference is weak: if the pattern has left its tree since, lock() gives null and
    // the command ends.
    const std::shared_ptr<CPattern> pattern = entry != nullptr ? entry->pattern.lock() : nullptr;
    if (patterns == nullptr || pattern == nullptr)
        return;
    // Copied now, because the pattern's name is overwritten by the dialog's result below.
    const std::string oldName = pattern->m_strName;
    CPatternEditDlg design(this);
    design.SetEditedPattern(*pattern);
    if (design.DoModal() != IDOK)
        return;
    *pattern = design.GetPattern();
    // Pattern files go by name. After a rename the old file would stay behind under the old name,
    // so it is deleted.
    if (pattern->m_strName != oldName) {
        patterns->DeletePatternFile(oldName);
        SetItemText(hItem, pattern->m_strName.c_str());
    }
    patterns->SavePattern(*pattern);
}

void CFmlTreeWnd::RemovePattern(HTREEITEM hItem)
{
    CPatternTree* patterns = CProgramObject<CPatternTree>::Get();
    const tagENTRY* entry = EntryOf(hItem);
    const std::shared_ptr<CPattern> pattern = entry != nullptr ? entry->pattern.lock() : nullptr;
    if (patterns == nullptr || pattern == nullptr ||
        !AskYesNo(FormatStdString(LoadResString(IDS_REMOVE_PATTERN).c_str(), pattern->m_strName.c_str())))
        return;
    patterns->DeletePatternFile(pattern->m_strName);
    // The local shared pointer keeps the pattern alive through the removal, even when the pattern
    // tree held the last other reference.
    patterns->Remove(pattern.get());
    DeleteItem(hItem);
    RefreshMainTree();
}

std::shared_ptr<CCombineCondition> CFmlTreeWnd::AddCombinedCondition(const CCombineCondition& condition)
{
    CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
    if (conditions == nullptr)
        return nullptr;
    auto added = std::make_shared<CCombineCondition>(condition);
    // The file is written first; if that fails, the condition does not enter the list and the
    // caller gets null.
    if (!conditions->SaveConditionFile(*added))
        return nullptr;
    conditions->Add(added);
    RefillMainTree();
    return added;
}

void CFmlTreeWnd::NewCombined()
{
    if (!Hooks().editCombined)
        return;
    CCombineCondition condition;
    // A new condition opens in the editor with one group already in it.
    condition.Add(new CConditionGroup);
    if (!Hooks().editCombined(condition, this))
        return;
    const std::shared_ptr<CCombineCondition> added = AddCombinedCondition(condition);
    // A tree without a branch for combined conditions still adds the condition; there is just no
    // item to show.
    if (added == nullptr || m_hCombinedRoot == nullptr)
        return;
    // Adding has refilled the main tree. If this is that tree, the item is already there, so it is
    // looked up before one is inserted.
    HTREEITEM hItem = FindCombinedItem(added->m_strName);
    if (hItem == nullptr)
        hItem = InsertCombinedItem(added);
    Expand(m_hCombinedRoot, TVE_EXPAND);
    EnsureVisible(hItem);
}

void CFmlTreeWnd::EditCombined(HTREEITEM hItem)
{
    CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
    const tagENTRY* entry = EntryOf(hItem);
    const std::shared_ptr<CCombineCondition> condition = entry != nullptr ? entry->combined.lock() : nullptr;
    if (conditions == nullptr || condition == nullptr || !Hooks().editCombined)
        return;
    // The editor works on the condition itself, so the old name is kept aside to notice a rename.
    const std::string oldName = condition->m_strName;
    if (!Hooks().editCombined(*condition, this))
        return;
    // The old file goes only once the new one is written: a failed write loses nothing.
    if (conditions->SaveConditionFile(*condition) && condition->m_strName != oldName) {
        conditions->DeleteConditionFile(oldName);
        SetItemText(hItem, condition->m_strName.c_str());
    }
    // The host is told after an accepted edit whether or not the name changed, since the contents
    // may have.
    if (m_hNotifyWnd != nullptr)
        ::SendMessage(m_hNotifyWnd, WM_FMLTREE_NOTIFY, 0, 0);
}

void CFmlTreeWnd::RemoveCombined(HTREEITEM hItem)
{
    CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
    const tagENTRY* entry = EntryOf(hItem);
    const std::shared_ptr<CCombineCondition> condition = entry != nullptr ? entry->combined.lock() : nullptr;
    if (conditions == nullptr || condition == nullptr ||
        !AskYesNo(FormatStdString(LoadResString(IDS_REMOVE_COMBINED).c_str(), condition->m_strName.c_str())))
        return;
    conditions->DeleteConditionFile(condition->m_strName);
    conditions->Remove(condition.get());
    DeleteItem(hItem);
    RefreshMainTree();
}

void CFmlTreeWnd::OnRemoveItem()
{
    const HTREEITEM hSel = GetSelectedItem();
    const int kind = GetItemKind(hSel);
    // Patterns and combined conditions live in their own trees, so they are handled before the
    // check for a formula library.
    if (kind == FML_ITEM_PATTERN) {
        RemovePattern(hSel);
        return;
    }
    if (kind == FML_ITEM_COMBINED) {
        RemoveCombined(hSel);
        return;
    }
    if (Library() == nullptr)
        return;
    if (kind == FML_ITEM_FORMULA) {
        CFormula* formula = GetItemFormula(hSel);
        if (formula == nullptr ||
            !AskYesNo(FormatStdString(LoadResString(IDS_REMOVE_FORMULA).c_str(), formula->m_strName.c_str(),
                                      formula->m_strDescription.c_str())))
            return;
        // The formula is reached through the tree item, so it leaves the library before the item
        // is deleted.
        RemoveFormulaItem(hSel);
        DeleteItem(hSel);
        SaveLibrary();
        RefreshMainTree();
        FormulaChanged();
    } else if (kind == FML_ITEM_GROUP) {
        if (!AskYesNo(FormatStdString(LoadResString(IDS_REMOVE_GROUP).c_str(), GetItemText(hSel).c_str())))
            return;
        // The children stay in the tree during the loop, which keeps the sibling links usable;
        // deleting the group item afterwards removes them all. The library is then saved once, not
        // once for each formula.
        for (HTREEITEM hChild = GetChildItem(hSel); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
            RemoveFormulaItem(hChild);
        DeleteItem(hSel);
        SaveLibrary();
        RefreshMainTree();
        FormulaChanged();
    }
}

void CFmlTreeWnd::OnRenameGroup()
{
    const HTREEITEM hSel = GetSelectedItem();
    if (GetItemKind(hSel) != FML_ITEM_GROUP || !Hooks().askText || Library() == nullptr)
        return;
    const std::string oldName = GetItemText(hSel);
    // The old name is the text the question starts with, and the answer comes back in the same
    // variable.
    std::string name = oldName;
    const std::string prompt = FormatStdString(LoadResString(IDS_RENAME_PROMPT).c_str(), oldName.c_str());
    if (!Hooks().askText("修改公式組名稱", prompt, name, this))
        return;
    // Each formula carries its group's name as its own string, so the formulas, the library's
    // group and the tree item all have to change together. Missing one would leave a formula in a
    // group that no longer exists under that name.
    for (HTREEITEM hChild = GetChildItem(hSel); hChild != nullptr; hChild = GetNextSiblingItem(hChild)) {
        if (CFormula* formula = GetItemFormula(hChild)) {
            formula->m_strGroup = name;
            MarkChanged(*formula);
        }
    }
    Library()->RenameGroup(oldName, name, m_nSelType);
    SetItemText(hSel, name.c_str());
    SaveLibrary();
    RefreshMainTree();
}

void CFmlTreeWnd::ExpandAll(HTREEITEM hItem, UINT code)
{
    // Reaches the item and its direct children, no deeper: on the root it opens the types and
    // shows their groups, but the groups stay as they were.
    Expand(hItem, code);
    for (HTREEITEM hChild = GetChildItem(hItem); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
        Expand(hChild, code);
}

void CFmlTreeWnd::OnExpandAll()
{
    // Drawing is off during the changes, so the tree repaints once and not for each item.
    SetRedraw(FALSE);
    const HTREEITEM hSel = GetSelectedItem();
    ExpandAll(hSel, TVE_EXPAND);
    EnsureVisible(hSel);
    SetRedraw(TRUE);
}

void CFmlTreeWnd::OnCollapseAll()
{
    SetRedraw(FALSE);
    ExpandAll(GetSelectedItem(), TVE_COLLAPSE);
    SetRedraw(TRUE);
}

// --- hot flag, notes, check, move ---------------------------------------------------------------

void CFmlTreeWnd::ToggleHot(CFormula* formula)
{
    CFormulaTree* library = Library();
    if (formula == nullptr || library == nullptr)
        return;
    library->SetHot(formula, !formula->m_bHot, TRUE);
    // The hot view's contents depend on this flag, so the list is built again.
    if (m_nViewMode == FML_VIEW_HOT)
        Reload();
    Invalidate();
    if (CWnd* frame = AfxGetMainWnd())
        frame->SendMessage(WM_REDRAW_CHARTS, 0, 0);
}

void CFmlTreeWnd::OnHotFlag()
{
    const HTREEITEM hSel = GetSelectedItem();
    CFormula* formula = GetItemKind(hSel) == FML_ITEM_FORMULA ? GetItemFormula(hSel) : nullptr;
    if (formula == nullptr)
        return;
    Library()->SetHot(formula, !formula->m_bHot, TRUE);
    // SetHot has already changed the flag here. In the hot view a formula that is no longer hot
    // loses just its item, which spares the rebuild that ToggleHot does.
    if (m_nViewMode == FML_VIEW_HOT && !formula->m_bHot)
        DeleteItem(hSel);
    Invalidate();
    if (CWnd* frame = AfxGetMainWnd())
        frame->SendMessage(WM_REDRAW_CHARTS, 0, 0);
}

void CFmlTreeWnd::OnUsageNotes()
{
    CFormula* formula = GetSelFormula();
    if (formula != nullptr && Hooks().showUsage)
        Hooks().showUsage(*formula, this);
}

void CFmlTreeWnd::OnCheckFormula()
{
    if (CFormula* formula = GetSelFormula())
        AfxMessageBox(formula->GetCheckText(), MB_OK);
}

void CFmlTreeWnd::OnMoveToGroup()
{
    const HTREEITEM hSel = GetSelectedItem();
    CFormula* formula = GetItemKind(hSel) == FML_ITEM_FORMULA ? GetItemFormula(hSel) : nullptr;
    std::string group;
    if (formula == nullptr || !Hooks().chooseGroup || !Hooks().chooseGroup(*formula, group, this))
        return;
    // Two levels up from a formula in a grouped view is its type, so the group is looked for only
    // among that type's groups. If the tree has no item for it, nothing is changed.
    const HTREEITEM hType = GetParentItem(GetParentItem(hSel));
    const HTREEITEM hGroup = ChildByText(hType, group);
    if (hGroup == nullptr)
        return;
    formula->m_strGroup = group;
    // The copy is made first because it reads the text, images and data of the item that is
    // deleted next.
    CopyItem(hSel, hGroup, TVI_LAST);
    DeleteItem(hSel);
    MarkChanged(*formula);
    SaveLibrary();
}

HTREEITEM CFmlTreeWnd::CopyItem(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter)
{
    // Copies a single item without children, which is enough for formulas. The copy carries the
    // same item data as its source, and the callers here delete the source right after.
    int image = 0;
    int selected = 0;
    GetItemImage(hItem, image, selected);
    const HTREEITEM hNew = InsertItem(GetItemText(hItem).c_str(), image, selected, hParent, hAfter);
    SetItemData(hNew, GetItemData(hItem));
    // The full mask carries over every state bit, not just chosen ones.
    SetItemState(hNew, GetItemState(hItem, ~0u), ~0u);
    return hNew;
}

// --- search ------------------------------------------------------------------------------------------

void CFmlTreeWnd::OnFindFormula()
{
    CFmlSearchDlg search(this);
    search.m_pTree = this;
    search.DoModal();
}

void CFmlTreeWnd::FindNext(const std::string& text)
{
    // Starts behind the selected item and goes round the tree, so a repeated search moves to the
    // next match. If the selected formula is the only match, it is found again.
    const HTREEITEM hRoot = GetRootItem();
    if (hRoot == nullptr)
        return;
    // Depth first, in tree order.
    auto next = [this](HTREEITEM h) -> HTREEITEM {
        if (HTREEITEM child = GetChildItem(h))
            return child;
        // Without children the walk climbs until an item or one of its ancestors has a next
        // sibling; at the end of the tree it returns null.
        for (; h != nullptr; h = GetParentItem(h)) {
            if (HTREEITEM sibling = GetNextSiblingItem(h))
                return sibling;
        }
        return nullptr;
    };
    HTREEITEM hItem = GetSelectedItem();
    int rootPasses = 0;
    for (;;) {
        hItem = hItem == nullptr ? hRoot : next(hItem);
        if (hItem == nullptr)
            hItem = hRoot;
        // From an item in the middle, the first arrival at the root ends the rest of the tree and
        // the second ends a full round, so the third proves that there is no match. Stopping at
        // the first would miss matches above the starting item.
        if (hItem == hRoot && ++rootPasses > 2) {
            AfxMessageBox(LoadResString(IDS_NOT_FOUND), MB_OK);
            return;
        }
        if (GetItemKind(hItem) == FML_ITEM_FORMULA && GetItemText(hItem).find(text) != std::string::npos) {
            SelectItem(hItem);
            EnsureVisible(hItem);
            return;
        }
    }
}

// --- import and export ---------------------------------------------------------------------------

int CFmlTreeWnd::ImportFile(BOOL temporary, std::string path)
{
    CFormulaTree* library = Library();
    if (library == nullptr || !Hooks().importDialog)
        return 0;
    // A path given by the caller skips the file dialog.
    if (path.empty()) {
        CFileDialog dialog(TRUE, "ALG", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "公式檔案(*.alg;*.fnc)|*.alg;*.fnc| 公式檔案(*.alg)|*.alg|分析家公式檔案(*.fnc)|*.fnc|"
                           "所有檔案(*.*)|*.*||",
                           this);
        if (dialog.DoModal() != IDOK)
            return 0;
        path = dialog.GetPathName();
    }
    // The file is read whole into its own tree; the library changes only in the dialog.
    CFormulaTree source;
    if (ImportFormulaFile(source, path) == 0)
        return 0;
    if (!Hooks().importDialog(source, temporary, this))
        return 0;
    // The import may bring both system and user formulas, so both parts are marked. A temporary
    // import sets no flag and is not saved here, so it changes only the library in memory.
    if (!temporary) {
        library->m_bSysModified = TRUE;
        library->m_bUserModified = TRUE;
    }
    Reload();
    if (!temporary)
        SaveLibrary();
    return 1;
}

void CFmlTreeWnd::OnImport() { ImportFile(FALSE, {}); }

void CFmlTreeWnd::OnTempImport() { ImportFile(TRUE, {}); }

void CFmlTreeWnd::ExportSelection()
{
    CFormulaTree* library = Library();
    if (library == nullptr || !Hooks().exportDialog)
        return;
    const HTREEITEM hSel = GetSelectedItem();
    const int kind = GetItemKind(hSel);
    // Holds clones, so the export dialog works on copies and the library's formulas are not
    // touched when this tree is destroyed.
    CFormulaTree selection;
    auto take = [&](HTREEITEM hItem) {
        const CFormula* formula = GetItemFormula(hItem);
        // Formulas without the persistent flag are left out of a selected export.
        if (formula != nullptr && formula->m_bPersistent)
            selection.AddFormula(CloneFormula(formula), m_nSelType, FALSE);
    };
    if (kind == FML_ITEM_GROUP ||
        (kind == FML_ITEM_TYPE && (m_nViewMode == FML_VIEW_USER || m_nViewMode == FML_VIEW_HOT))) {
        // The children are formulas in an ungrouped view and groups in a grouped one; for groups
        // the walk goes one level deeper.
        for (HTREEITEM hChild = GetChildItem(hSel); hChild != nullptr; hChild = GetNextSiblingItem(hChild)) {
            if (GetItemKind(hChild) == FML_ITEM_FORMULA) {
                take(hChild);
            } else {
                for (HTREEITEM h = GetChildItem(hChild); h != nullptr; h = GetNextSiblingItem(h))
                    take(h);
            }
        }
        Hooks().exportDialog(selection, GetItemText(hSel), TRUE, m_nViewMode, this);
    } else if (kind == FML_ITEM_FORMULA) {
        take(hSel);
        const CFormula* formula = GetItemFormula(hSel);
        Hooks().exportDialog(selection, formula != nullptr ? formula->m_strName : std::string(), TRUE, m_nViewMode,
                             this);
    } else {
        // For the other items the whole library is passed, not a copy, with no name and FALSE in
        // place of TRUE.
        Hooks().exportDialog(*library, {}, FALSE, m_nViewMode, this);
    }
}

void CFmlTreeWnd::OnExport() { ExportSelection(); }

// --- screening and sorting --------------------------------------------------------------------------

void CFmlTreeWnd::OnScreening()
{
    if (Hooks().screening)
        Hooks().screening(GetSelFormula(), GetSelCombined(), GetSelPattern());
}

void CFmlTreeWnd::OnIndicatorSort()
{
    CFormula* formula = GetSelFormula();
    // The kind is tested again because a command can arrive without the menu that greys it.
    if (formula != nullptr && formula->m_nType == FML_INDICATOR && Hooks().sortQuoteList)
        Hooks().sortQuoteList(*formula);
}

// --- dragging and the double click --------------------------------------------------------------------

bool CFmlTreeWnd::IsOverTree(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    // The point is in client coordinates; the right and bottom edges count as outside.
    return client.PtInRect(point) != FALSE;
}

bool CFmlTreeWnd::IsDropTarget(HTREEITEM hDragged, HTREEITEM hTarget)
{
    if (!IsGrouped() || hDragged == nullptr || hTarget == nullptr || GetItemKind(hDragged) != FML_ITEM_FORMULA)
        return false;
    const HTREEITEM hGroup = GetParentItem(hDragged);
    // A formula may go only to another group of its own type: the target must be a group with the
    // same parent as the present one. Its own group is refused, as the move would change nothing.
    return hTarget != hGroup && GetItemKind(hTarget) == FML_ITEM_GROUP &&
           GetParentItem(hTarget) == GetParentItem(hGroup);
}

bool CFmlTreeWnd::DropOnItem(HTREEITEM hDragged, HTREEITEM hTarget)
{
    // Fetched before the move, because the dragged item is deleted below while the formula is
    // still needed.
    CFormula* formula = GetItemFormula(hDragged);
    if (formula == nullptr || !IsDropTarget(hDragged, hTarget))
        return false;
    CopyItem(hDragged, hTarget, TVI_LAST);
    DeleteItem(hDragged);
    SelectItem(hTarget);
    // The target item's text is the group's name, so the formula stays in step with the tree.
    formula->m_strGroup = GetItemText(hTarget);
    MarkChanged(*formula);
    SaveLibrary();
    return true;
}

void CFmlTreeWnd::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    const int kind = GetItemKind(hItem);
    // Combined conditions can be dragged too, though only out to a chart: IsDropTarget refuses
    // them inside the tree.
    if (kind != FML_ITEM_FORMULA && kind != FML_ITEM_COMBINED)
        return;
    m_hDragItem = hItem;
    m_bDragging = true;
    SelectDropTarget(nullptr);
    // With the mouse captured, the release arrives here even when it happens outside the tree.
    SetCapture();
}

void CFmlTreeWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_bDragging) {
        if (IsOverTree(point)) {
            const HTREEITEM hTarget = HitTest(point);
            // Only an item that would accept the drop is highlighted; over others the mark goes
            // away.
            SelectDropTarget(IsDropTarget(m_hDragItem, hTarget) ? hTarget : nullptr);
        }
    }
    Default();
}

void CFmlTreeWnd::OnLButtonUp(UINT, CPoint point)
{
    if (m_bDragging) {
        m_bDragging = false;
        ReleaseCapture();
        // Read before the next line clears the highlight.
        const HTREEITEM hMarked = GetDropHilightItem();
        SelectDropTarget(nullptr);
        CPoint screen = point;
        ClientToScreen(&screen);
        if (IsOverTree(point)) {
            const HTREEITEM hTarget = HitTest(point);
            // The item must be the one last highlighted, so a release on something the user did
            // not see marked does nothing.
            if (hTarget != nullptr && hTarget == hMarked)
                DropOnItem(m_hDragItem, hTarget);
        } else if (Hooks().applyToChart) {
            const bool formula = GetItemKind(m_hDragItem) == FML_ITEM_FORMULA;
            const tagENTRY* entry = EntryOf(m_hDragItem);
            // Released outside the tree, the item goes to the chart at this screen point: a
            // formula fills the first argument, a combined condition the second, and the other is
            // null.
            Hooks().applyToChart(formula ? GetItemFormula(m_hDragItem) : nullptr,
                                 !formula && entry != nullptr ? entry->combined.lock() : nullptr, &screen);
        }
        m_hDragItem = nullptr;
    }
    Default();
}

void CFmlTreeWnd::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint point;
    ::GetCursorPos(&point);
    // The notice carries no position, so the cursor's screen position is used and converted for
    // HitTest.
    ScreenToClient(&point);
    const HTREEITEM hItem = HitTest(point);
    if (hItem == nullptr)
        return;
    const int kind = GetItemKind(hItem);
    if (kind == FML_ITEM_PATTERN) {
        SelectItem(hItem);
        EditPattern(hItem);
        return;
    }
    if (kind == FML_ITEM_FORMULA || kind == FML_ITEM_COMBINED) {
        const tagENTRY* entry = EntryOf(hItem);
        // In the manager and in trees of type 2 a double click first offers the item to the chart,
        // without a point. If the hook returns false or is not installed, the item is opened for
        // editing instead.
        if ((m_bManager || m_nTreeType == 2) && Hooks().applyToChart &&
            Hooks().applyToChart(kind == FML_ITEM_FORMULA ? GetItemFormula(hItem) : nullptr,
                                 kind == FML_ITEM_COMBINED && entry != nullptr ? entry->combined.lock() : nullptr,
                                 nullptr))
            return;
        OnModifyFormula();
    }
}
