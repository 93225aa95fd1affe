// CFmlTreeWnd: the tree through which the user sees the formula library by type (and by group or
// time of change, by view mode), with the stored combined conditions, the fundamental conditions
// and the K-line patterns. One class serves the workspace pane (tree type 1, the manager and the
// main tree), the formula manager and player (2), the alert editor (512) and the pickers, whose
// tree type chooses what is shown. It borrows what it shows: formulas are checked against the
// library and conditions and patterns are held by weak handles, so an item of something removed
// elsewhere gives nothing, never freed memory. Every selection change is sent to the notify
// window as WM_FMLTREE_NOTIFY. The tree shows the library as it was at its last fill.
// User-interface thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/WndHandle.h"
#include "platform/ui/TreeCtrl.h"

class CCombineCondition;
class CFormula;
class CFormulaTree;
class CMenu;
class CPattern;
class CWnd;

enum FmlTreeViewMode : int {
    FML_VIEW_GROUPS = 0,  // "公式組": under their groups
    FML_VIEW_ALL = 1,     // "全部公式"
    FML_VIEW_USER = 2,    // "自編公式": user formulas only
    FML_VIEW_HOT = 3,     // "常用公式": hot formulas only
    FML_VIEW_TIME = 4,    // "修改時間": under the day of their last change or import
};

enum FmlTreeItemKind : int {
    FML_ITEM_ROOT = 0,
    FML_ITEM_TYPE = 1,
    FML_ITEM_GROUP = 2,
    FML_ITEM_TIME_GROUP = 3,
    FML_ITEM_FORMULA = 4,
    FML_ITEM_COMBINED_ROOT = 5,
    FML_ITEM_COMBINED = 6,
    FML_ITEM_PATTERN_ROOT = 7,
    FML_ITEM_PATTERN = 8,
    FML_ITEM_FUNDAMENTALS = 9,
    FML_ITEM_OTHER = 10,
};

// Parts of the tree by show-mask bit: 1 << type for the formula types 0 to 3.
enum : WORD { FML_SHOW_COMBINED = 16, FML_SHOW_FUNDAMENTALS = 32, FML_SHOW_PATTERNS = 64 };
// Selected type numbers beyond the formula types.
enum : int { FML_SEL_COMBINED = 4, FML_SEL_FUNDAMENTALS = 5, FML_SEL_PATTERNS = 6 };


// What the tree's commands need from dialogs and views built on top of the formula library:
// the formula editor and the small dialogs (installed by InstallFormulaTreeDialogs of the
// editor library), the chart view, the screening dialog and the quote list (installed by
// their owners). A missing hook greys the menu items that need it; without the chart hook a
// double click edits.
struct tagFMLTREE_HOOKS {
    // The formula editor on a new formula; TRUE on OK.
    std::function<BOOL(CFormula& formula, CWnd* parent)> editNew;
    // The guarded edit of a library formula (questions, password, editor, save); TRUE on OK.
    std::function<BOOL(CFormula& formula, CWnd* parent)> edit;
    // A one-line input; false on Cancel.
    std::function<bool(const std::string& title, const std::string& prompt, std::string& text, CWnd* parent)>
        askText;
    // Another group for the formula; false on Cancel.
    std::function<bool(CFormula& formula, std::string& group, CWnd* parent)> chooseGroup;
    // The import dialog on a file's formulas; TRUE when at least one was merged.
    std::function<BOOL(CFormulaTree& source, BOOL forThisRun, CWnd* parent)> importDialog;
    // The export dialog on the library or a selection.
    std::function<void(CFormulaTree& source, const std::string& fileName, BOOL selection, int viewMode,
                       CWnd* parent)>
        exportDialog;
    // The usage notes, read-only.
    std::function<void(const CFormula& formula, CWnd* parent)> showUsage;
    // A formula (or a combined condition) onto the chart under the screen point, or with no
    // point onto the active chart view's current chart; false when there is no chart.
    std::function<bool(CFormula* formula, const std::shared_ptr<CCombineCondition>& condition,
                       const POINT* screen)>
        applyToChart;
    std::function<void(CFormula* formula, const std::shared_ptr<CCombineCondition>& condition,
                       const std::shared_ptr<CPattern>& pattern)>
        screening;
    // The combined-condition dialog on the condition; TRUE on OK, the condition then edited.
    std::function<BOOL(CCombineCondition& condition, CWnd* parent)> editCombined;
    std::function<void(CFormula& indicator)> sortQuoteList;
    // The views after a formula change.
    std::function<void()> formulasChanged;
};

class CFmlTreeWnd : public CTreeCtrl {
    DECLARE_DYNCREATE(CFmlTreeWnd)

public:
    CFmlTreeWnd();
    ~CFmlTreeWnd() override;

    // The workspace pane's tree, which every other tree refreshes after changing the library;
    // null when there is none (its window is gone).
    static CFmlTreeWnd* GetMainTree();
    static void SetMainTree(CFmlTreeWnd* tree);

    // Once, after the window exists: the manager flag (type 1), the tree type, the shared small
    // images and the filling.
    void InitTree(WORD type);
    void SetTreeType(WORD type);
    WORD GetTreeType() const { return m_nTreeType; }
    WORD GetShowMask() const { return m_nShowMask; }
    // Hosts may narrow what is shown before the first fill.
    void SetShowMask(WORD mask) { m_nShowMask = mask; }
    // Fills the tree from the library, the condition tree and the pattern tree; existing items
    // stay (callers delete them first).
    void FillTree();
    // Fills this tree again, and then the main tree when this is not it.
    void Reload();
    bool SaveLibrary();
    // The view commands: the mode, the grouped flag (set only in the group view), and a new fill.
    void SetViewMode(int mode);
    int GetViewMode() const { return m_nViewMode; }
    bool IsGrouped() const { return m_bGrouped != 0; }
    void SetNotifyWnd(HWND hWnd) { m_hNotifyWnd = hWnd; }

    // The hooks of every tree; reset them with an empty set.
    static void SetHooks(tagFMLTREE_HOOKS hooks);
    static const tagFMLTREE_HOOKS& GetHooks();

    // Library operations, also called from outside the tree. NewFormula edits a new formula
    // of the type in the group and, on OK, adds it and saves; null on Cancel.
    CFormula* NewFormula(int type, const std::string& group);
    // Reads the file (asks for one when path is empty), runs the import dialog and, when
    // something was merged, refills and (unless temporary) saves; 1 when formulas came in.
    int ImportFile(BOOL temporary, std::string path);
    void ToggleHot(CFormula* formula);
    // A copy of the condition, once its file is written, joins the program's condition tree and
    // the main tree; null without a condition tree or when the file could not be written.
    static std::shared_ptr<CCombineCondition> AddCombinedCondition(const CCombineCondition& condition);
    // Walks the formula items after the selection, wrapping; "未找到" after the third pass
    // over the root.
    void FindNext(const std::string& text);
    // The context menu's pop-up for an item kind, adjusted for this item, the mode and the
    // hooks (menu 276 is loaded into menu); null for kinds without a menu.
    CMenu* LoadContextMenu(HTREEITEM hItem, CMenu& menu);
    // Whether the dragged formula item may be dropped on hTarget.
    bool IsDropTarget(HTREEITEM hDragged, HTREEITEM hTarget);
    // Moves the dragged formula item under the target group and saves; false when it is no
    // valid target.
    bool DropOnItem(HTREEITEM hDragged, HTREEITEM hTarget);
    // A copy of the item (text, images, data, state) appended under hParent; no children.
    HTREEITEM CopyItem(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter);

    void OnModifyFormula();
    void OnUsageNotes();

    // The selection, as the last selection change left it; null for what is gone since.
    CFormula* GetSelFormula() const;
    std::shared_ptr<CCombineCondition> GetSelCombined() const { return m_selCombined.lock(); }
    std::shared_ptr<CPattern> GetSelPattern() const { return m_selPattern.lock(); }
    // 0 to 3 a formula type, FML_SEL_COMBINED, FML_SEL_FUNDAMENTALS, FML_SEL_PATTERNS; -1 none.
    int GetSelType() const { return m_nSelType; }
    int GetSelKind() const { return m_nSelKind; }
    int GetPrevSelKind() const { return m_nPrevSelKind; }

    // The item's FmlTreeItemKind; keeps its text as the last asked text.
    int GetItemKind(HTREEITEM hItem);
    const std::string& GetLastItemText() const { return m_strLastItemText; }
    // The formula of a formula item (null for another item or a formula gone from the library).
    CFormula* GetItemFormula(HTREEITEM hItem) const;

    HTREEITEM FindFormulaItem(const CFormula* formula) const;
    HTREEITEM FindFormulaItemUnder(const CFormula* formula, HTREEITEM hType) const;
    BOOL SelectFormula(const CFormula* formula, int flag);
    HTREEITEM FindCombinedItem(const std::string& name) const;
    HTREEITEM FindCombinedItemOf(const CCombineCondition& condition) const;
    BOOL SelectCombinedByName(const std::string& name);
    BOOL SelectNamedItem(const CCombineCondition& condition);
    HTREEITEM FindPatternItem(const std::string& name) const;
    HTREEITEM FindPatternItemOf(const CPattern& pattern) const;
    BOOL SelectPatternByName(const std::string& name);
    BOOL SelectPattern(const CPattern& pattern);
    // The pattern's item (found by its name, else made), which then refers to this pattern.
    HTREEITEM FindOrInsertItem(const std::shared_ptr<CPattern>& pattern);

    // Name, two blanks, description, and for a protected user formula its note.
    void SetFormulaItemText(HTREEITEM hItem, const CFormula& formula);
    static std::string FormulaItemText(const CFormula& formula);
    // The picture of a formula item by kind (and, for an indicator, by m_bOverlay).
    static int FormulaImage(const CFormula& formula);

protected:
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnViewMode(UINT nID);
    void OnNewItem();
    void OnExpandAll();
    void OnCollapseAll();
    void OnRemoveItem();
    void OnRenameGroup();
    void OnHotFlag();
    void OnCheckFormula();
    void OnMoveToGroup();
    void OnExport();
    void OnImport();
    void OnTempImport();
    void OnScreening();
    void OnIndicatorSort();
    void OnFindFormula();
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    // What an item stands for; its item data is its index + 1.
    struct tagENTRY {
        int nType = -1;                // a type item's type number
        CFormula* pFormula = nullptr;  // checked against the library before use
        std::weak_ptr<CCombineCondition> combined;
        std::weak_ptr<CPattern> pattern;
        int nChanged = 0;              // a group holding a formula changed since load
    };

    // The library changed flag that fits the formula.
    static void MarkChanged(const CFormula& formula);
    void RemoveFormulaItem(HTREEITEM hItem);
    // Patterns through their design dialog and the pattern tree.
    void NewPattern();
    void EditPattern(HTREEITEM hItem);
    void RemovePattern(HTREEITEM hItem);
    // Combined conditions through the editCombined hook and the condition tree.
    void NewCombined();
    void EditCombined(HTREEITEM hItem);
    void RemoveCombined(HTREEITEM hItem);
    void ExpandAll(HTREEITEM hItem, UINT code);
    void ExportSelection();
    bool IsOverTree(CPoint point) const;
    void FormulaChanged();

    const tagENTRY* EntryOf(HTREEITEM hItem) const;
    tagENTRY* EntryOf(HTREEITEM hItem);
    HTREEITEM Insert(const std::string& text, int image, tagENTRY entry, HTREEITEM hParent, HTREEITEM hAfter,
                     bool bold);
    void FillType(int type, CFormulaTree& library);
    bool IsShown(const CFormula& formula) const;
    HTREEITEM FormulaParent(const CFormula& formula, HTREEITEM hType, std::vector<std::string>& groups);
    HTREEITEM ChildByText(HTREEITEM hParent, const std::string& text) const;
    HTREEITEM InsertFormulaItem(CFormula& formula, HTREEITEM hParent);
    void FillPatterns();
    void FillCombined();
    HTREEITEM FindChild(HTREEITEM hParent, const std::string& name, bool pattern) const;
    BOOL SelectFound(HTREEITEM hItem);
    void RefreshMainTree();
    static void RefillMainTree();
    HTREEITEM InsertCombinedItem(const std::shared_ptr<CCombineCondition>& condition);
    // The colours of an item by its level, or false when it keeps the system colours.
    bool ItemColor(const NMTVCUSTOMDRAW& cd, COLORREF& text, bool& groupChanged, const CFormula*& formula) const;

    WORD m_nTreeType = 0;
    WORD m_nShowMask = 31;
    int m_nViewMode = FML_VIEW_GROUPS;
    int m_nSelKind = FML_ITEM_OTHER;
    int m_nPrevSelKind = FML_ITEM_OTHER;
    int m_nSelType = -1;
    CFormula* m_pSelFormula = nullptr;
    std::weak_ptr<CCombineCondition> m_selCombined;
    std::weak_ptr<CPattern> m_selPattern;
    HTREEITEM m_hRoot = nullptr;
    HTREEITEM m_hTypes[4] = {};
    HTREEITEM m_hCombinedRoot = nullptr;
    HTREEITEM m_hFundamentals = nullptr;
    HTREEITEM m_hPatternRoot = nullptr;
    HWND m_hNotifyWnd = nullptr;
    int m_bManager = 0;
    int m_bGrouped = 1;
    std::string m_strLastItemText;
    HTREEITEM m_hDragItem = nullptr;
    bool m_bDragging = false;
    std::vector<tagENTRY> m_entries;
};
