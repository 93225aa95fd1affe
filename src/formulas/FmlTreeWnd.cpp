/*
 * Fills a tree control with the formula library, patterns and combined conditions, and tracks what
 * is selected in it. Insert stores an entry in m_entries and puts its position in the item data;
 * EntryOf leads from an item back to that entry. FillTree builds the branches from the show mask
 * and the view mode, so both must be set before it runs. What an item is follows from its depth
 * and parent, for selection as well as for drawing. Formulas are kept as raw pointers checked
 * against the library, patterns and conditions as weak references.
 */
#include "formulas/FmlTreeWnd.h"

#include <ctime>

#include "analysis/stats/PatternTree.h"
#include "formulas/FormulaMessages.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "platform/base/Clock.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/UiMessageMap.h"
#include "screening/ConditionTree.h"

namespace {

// Pictures of the shared small images.
constexpr int kIndicatorImage = 2;
constexpr int kOverlayImage = 3;
constexpr int kGroupImage = 18;
constexpr int kTypeImage = 19;
constexpr int kCombinedImage = 22;
constexpr int kRootImage = 29;
constexpr int kFundamentalsImage = 45;
constexpr int kCombinedRootImage = 49;
constexpr int kPatternRootImage = 78;
constexpr int kPatternImage = 79;

constexpr UINT IDS_TIME_GROUP = 65130;
constexpr time32_t kUndatedStamp = 86400;  // stamps at or below it were never edited or imported here
constexpr const char* kUndatedGroup = " 以前匯入";
constexpr const char* kRootText = "指標系統";
// Indexed by m_nViewMode in FillTree, so the texts must stay in the order of the FML_VIEW_ values.
constexpr const char* kViewSuffixes[] = {"(公式組)", "(全部)", "(自編)", "(常用)", "(時間)"};
// Bit n of the show mask stands for formula type n, so 1 means type 0 alone.
constexpr WORD kIndicatorsOnly = 1;
constexpr WORD kCodeFlagListed = 0x80;  // tree type 2048 shows only indicators with this code flag

constexpr COLORREF kRootColor = RGB(165, 42, 0);
constexpr COLORREF kTypeColor = RGB(0, 64, 128);
constexpr COLORREF kHotColor = RGB(255, 0, 0);
constexpr COLORREF kUserColor = RGB(0, 0, 255);
constexpr COLORREF kChangedBack = RGB(224, 255, 255);
constexpr COLORREF kSelectedBack = RGB(217, 217, 217);

// Held as a window handle, not an object pointer, so that GetMainTree can find out whether the
// window still exists.
HWND g_hMainTree = nullptr;

// The result can be null, and callers test for that before they use it.
CFormulaTree* Library() { return CProgramObject<CFormulaTree>::Get(); }

// Two formulas fall into the same time group when their stamps give the same text here, so the
// format string in the resource decides how long a period one group spans. A stamp of 86400 still
// goes to the undated group; 86401 is the first to be formatted.
std::string TimeGroupLabel(time32_t stamp)
{
    std::tm tm{};
    if (stamp <= kUndatedStamp || !LocalTime32(stamp, &tm))
        return kUndatedGroup;
    char text[128] = {};
    std::strftime(text, sizeof text, LoadResString(IDS_TIME_GROUP).c_str(), &tm);
    return text;
}

}  // namespace

IMPLEMENT_DYNCREATE(CFmlTreeWnd, CTreeCtrl)

BEGIN_MESSAGE_MAP(CFmlTreeWnd, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_COMMAND_RANGE(32940, 32944, OnViewMode)
    ON_COMMAND(34011, OnNewItem)
    ON_COMMAND(1127, OnExpandAll)
    ON_COMMAND(1128, OnCollapseAll)
    ON_COMMAND(34013, OnRemoveItem)
    ON_COMMAND(1059, OnRenameGroup)
    ON_COMMAND(1631, OnModifyFormula)
    ON_COMMAND(34008, OnHotFlag)
    ON_COMMAND(32946, OnUsageNotes)
    ON_COMMAND(33020, OnCheckFormula)
    ON_COMMAND(33243, OnMoveToGroup)
    ON_COMMAND(32938, OnExport)
    ON_COMMAND(32937, OnImport)
    ON_COMMAND(32939, OnTempImport)
    ON_COMMAND(32976, OnScreening)
    ON_COMMAND(33098, OnIndicatorSort)
    ON_COMMAND(33263, OnFindFormula)
END_MESSAGE_MAP()

CFmlTreeWnd::CFmlTreeWnd() = default;

CFmlTreeWnd::~CFmlTreeWnd()
{
    // The lookup finds this object only while its window is still attached. Once the window is
    // gone GetMainTree returns null anyway.
    if (GetMainTree() == this)
        g_hMainTree = nullptr;
}

CFmlTreeWnd* CFmlTreeWnd::GetMainTree()
{
    // The permanent map creates no temporary wrapper, so a null or destroyed handle gives null.
    // The cast also turns away a handle that belongs to a window of another class.
    return dynamic_cast<CFmlTreeWnd*>(CWnd::FromHandlePermanent(g_hMainTree));
}

void CFmlTreeWnd::SetMainTree(CFmlTreeWnd* tree)
{
    g_hMainTree = tree != nullptr ? tree->GetSafeHwnd() : nullptr;
}

// --- set-up and filling ----------------------------------------------------------------------

void CFmlTreeWnd::InitTree(WORD type)
{
    // FillType and FormulaParent read this flag, so it has to be set before FillTree at the end.
    m_bManager = type == 1 ? 1 : 0;
    SetTreeType(type);
    if (CImageList* images = GetSharedSmallImages())
        SetImageList(images, TVSIL_NORMAL);
    FillTree();
}

// Adjusts the current mask instead of starting from a fixed one, so calls build on each other:
// after type 64 has left the mask at 1, type 4 gives type 0 plus patterns and fundamentals. The
// tree itself is not refilled here.
void CFmlTreeWnd::SetTreeType(WORD type)
{
    m_nTreeType = type;
    WORD mask = m_nShowMask;
    switch (type) {
    case 1: mask |= FML_SHOW_PATTERNS; break;
    case 4: mask |= FML_SHOW_PATTERNS | FML_SHOW_FUNDAMENTALS; break;
    case 8: mask = (mask | FML_SHOW_FUNDAMENTALS) & ~FML_SHOW_COMBINED; break;
    // The plain numbers in these cases are type bits: 8 is type 3, 4 is type 2 and 1 is type 0.
    case 16: mask &= ~(8 | FML_SHOW_COMBINED); break;
    case 32:
    case 64:
    case 128:
    case 1024:
    // Type 2048 is narrowed further in IsShown, which also looks at the code flags of a formula.
    case 2048: mask = kIndicatorsOnly; break;
    case 256: mask &= ~FML_SHOW_COMBINED; break;
    case 512: mask &= ~(8 | 1); break;
    // Types 0 and 1 only, with patterns, conditions and fundamentals off unless their bits lie
    // within 3.
    case 4096: mask = 3; break;
    case 8192: mask &= ~(4 | FML_SHOW_COMBINED); break;
    default: break;
    }
    m_nShowMask = mask;
}

void CFmlTreeWnd::FillTree()
{
    // Items still in the control hold positions in m_entries, so the table may be emptied only
    // when there are none. Reload, RefillMainTree and SetViewMode delete all items before they
    // come here.
    if (GetCount() == 0)
        m_entries.clear();
    m_hRoot = Insert(std::string(kRootText) + kViewSuffixes[m_nViewMode], kRootImage, {}, TVI_ROOT, TVI_SORT, true);
    // A branch that the mask leaves out must read as null, because the look-ups take a null handle
    // to mean that the branch is not there. A handle from the previous fill would point to a
    // deleted item.
    for (HTREEITEM& hType : m_hTypes)
        hType = nullptr;
    m_hCombinedRoot = m_hFundamentals = m_hPatternRoot = nullptr;
    if (CFormulaTree* library = Library())
        for (int type = 0; type < FML_KIND_COUNT; ++type)
            if ((m_nShowMask & (1 << type)) != 0)
                FillType(type, *library);
    if ((m_nShowMask & FML_SHOW_PATTERNS) != 0)
        FillPatterns();
    if ((m_nShowMask & FML_SHOW_COMBINED) != 0)
        FillCombined();
    if ((m_nShowMask & FML_SHOW_FUNDAMENTALS) != 0)
        m_hFundamentals = Insert("基本面條件", kFundamentalsImage, {}, m_hRoot, TVI_SORT, true);
    Expand(m_hRoot, TVE_EXPAND);
}

HTREEITEM CFmlTreeWnd::Insert(const std::string& text, int image, tagENTRY entry, HTREEITEM hParent, HTREEITEM hAfter,
                              bool bold)
{
    // The item data is the size of the table after this push, which makes it the position plus
    // one: the first entry gets 1, and 0 is left to mean no entry. The push may move the table, so
    // a pointer from EntryOf must not be used after another Insert.
    m_entries.push_back(std::move(entry));
    const UINT mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    return InsertItem(mask, text.c_str(), image, image, bold ? TVIS_BOLD : 0, TVIS_BOLD,
                      static_cast<LPARAM>(m_entries.size()), hParent, hAfter);
}

const CFmlTreeWnd::tagENTRY* CFmlTreeWnd::EntryOf(HTREEITEM hItem) const
{
    const DWORD_PTR data = hItem != nullptr ? GetItemData(hItem) : 0;
    // Data 1 maps to m_entries[0]. A null item, data 0 or data beyond the table gives null, so
    // callers can pass any handle they got from the control.
    return data >= 1 && data <= m_entries.size() ? &m_entries[data - 1] : nullptr;
}

CFmlTreeWnd::tagENTRY* CFmlTreeWnd::EntryOf(HTREEITEM hItem)
{
    return const_cast<tagENTRY*>(static_cast<const CFmlTreeWnd*>(this)->EntryOf(hItem));
}

void CFmlTreeWnd::FillType(int type, CFormulaTree& library)
{
    CFormulaType* formulas = library.GetType(type);
    // Only the manager tree in group view rebuilds the list. FormulaParent adds a name when it
    // creates the group's item, so a group without a shown formula does not come back.
    if (m_bManager != 0 && m_bGrouped != 0)
        formulas->m_aGroups.clear();  // rebuilt from the formulas below
    tagENTRY entry;
    // OnSelChanged reads the type from this entry, both for the type item and for the groups below
    // it.
    entry.nType = type;
    // TVI_LAST keeps the types in numeric order, while groups and formulas below them are sorted
    // by text.
    const HTREEITEM hType = Insert(formulas->m_strTitle, kTypeImage, entry, m_hRoot, TVI_LAST, true);
    m_hTypes[type] = hType;
    for (int i = 0; i < formulas->GetSize(); ++i) {
        CFormula* formula = formulas->GetFormula(i);
        if (formula != nullptr && IsShown(*formula))
            InsertFormulaItem(*formula, FormulaParent(*formula, hType, formulas->m_aGroups));
    }
    // A mask of exactly 1 shows a single type, so its branch is opened at once.
    if (m_bManager != 0 || m_nShowMask == kIndicatorsOnly)
        Expand(hType, TVE_EXPAND);
}

bool CFmlTreeWnd::IsShown(const CFormula& formula) const
{
    // The hot and user views filter the formulas here; the group and time views list all that pass
    // the type test below.
    if (m_nViewMode == FML_VIEW_HOT && formula.m_bHot == 0)
        return false;
    if (m_nViewMode == FML_VIEW_USER && formula.m_bSystem != 0)
        return false;
    return m_nTreeType != 2048 || (formula.m_wCodeFlags & kCodeFlagListed) != 0;
}

// Returns the item a formula belongs under, creating the group item on first need. In the flat
// views that is the type item itself.
HTREEITEM CFmlTreeWnd::FormulaParent(const CFormula& formula, HTREEITEM hType, std::vector<std::string>& groups)
{
    std::string label;
    if (m_bGrouped != 0)
        label = formula.m_strGroup.empty() ? kDefaultFormulaGroup : formula.m_strGroup;
    else if (m_nViewMode == FML_VIEW_TIME)
        label = TimeGroupLabel(formula.m_tStamp);
    else
        return hType;
    // Looking first keeps a label unique under its type. The second formula of a group finds the
    // item made for the first, and the name is not pushed to groups again.
    if (const HTREEITEM hFound = ChildByText(hType, label))
        return hFound;
    if (m_bGrouped != 0 && m_bManager != 0)
        groups.push_back(label);
    return Insert(label, kGroupImage, {}, hType, TVI_SORT, true);
}

HTREEITEM CFmlTreeWnd::ChildByText(HTREEITEM hParent, const std::string& text) const
{
    // Compares the displayed text of direct children, which works for groups because their label
    // is shown unchanged. A formula item also shows its description, so it would not match by
    // name.
    for (HTREEITEM h = GetChildItem(hParent); h != nullptr; h = GetNextSiblingItem(h))
        if (GetItemText(h) == text)
            return h;
    return nullptr;
}

HTREEITEM CFmlTreeWnd::InsertFormulaItem(CFormula& formula, HTREEITEM hParent)
{
    tagENTRY entry;
    entry.pFormula = &formula;
    // Inserted under its name, so that the sorted insertion orders formulas by name.
    const HTREEITEM hItem = Insert(formula.m_strName, FormulaImage(formula), entry, hParent, TVI_SORT, false);
    // In group view hParent is the group item, and the mark makes ItemColor report the whole group
    // as changed. The entry is fetched after Insert because the insertion may have moved the
    // table.
    if (m_bGrouped != 0 && formula.m_bModified != 0)
        if (tagENTRY* group = EntryOf(hParent))
            group->nChanged = 1;
    SetFormulaItemText(hItem, formula);
    return hItem;
}

void CFmlTreeWnd::FillPatterns()
{
    // Must be set before the loop, since FindOrInsertItem does nothing without a pattern root.
    // Patterns that share a name end up on one item, which refers to the last of them.
    m_hPatternRoot = Insert("模式匹配", kPatternRootImage, {}, m_hRoot, TVI_LAST, true);
    if (const CPatternTree* patterns = CProgramObject<CPatternTree>::Get())
        for (int i = 0; i < patterns->GetSize(); ++i)
            if (const auto pattern = patterns->GetAt(i))
                FindOrInsertItem(pattern);
}

void CFmlTreeWnd::FillCombined()
{
    m_hCombinedRoot = Insert("組合條件", kCombinedRootImage, {}, m_hRoot, TVI_LAST, true);
    if (const CConditionTree* conditions = CProgramObject<CConditionTree>::Get()) {
        for (int i = 0; i < conditions->GetSize(); ++i) {
            const auto condition = conditions->GetAt(i);
            if (condition != nullptr)
                InsertCombinedItem(condition);
        }
    }
    Expand(m_hCombinedRoot, TVE_EXPAND);
}

// Needs m_hCombinedRoot to be set, as a null parent would put the item at the top level. The entry
// holds a weak reference, so the tree does not keep a deleted condition alive.
HTREEITEM CFmlTreeWnd::InsertCombinedItem(const std::shared_ptr<CCombineCondition>& condition)
{
    tagENTRY entry;
    entry.combined = condition;
    return Insert(condition->m_strName, kCombinedImage, entry, m_hCombinedRoot, TVI_SORT, false);
}

// Rebuilds this tree from the library and then the main tree as well, unless this is the main
// tree. Drawing stays off during the rebuild so that the half-filled tree is not painted.
void CFmlTreeWnd::Reload()
{
    SetRedraw(FALSE);
    DeleteAllItems();
    FillTree();
    SetRedraw(TRUE);
    Invalidate();
    RefreshMainTree();
}

void CFmlTreeWnd::RefreshMainTree()
{
    if (GetMainTree() != this)
        RefillMainTree();
}

void CFmlTreeWnd::RefillMainTree()
{
    CFmlTreeWnd* main = GetMainTree();
    if (main == nullptr)
        return;
    // The main tree refills with its own view mode and show mask, so it need not show the same
    // items as the tree that asked for it.
    main->SetRedraw(FALSE);
    main->DeleteAllItems();
    main->FillTree();
    main->SetRedraw(TRUE);
    main->Invalidate();
}

bool CFmlTreeWnd::SaveLibrary()
{
    CFormulaTree* library = Library();
    return library != nullptr && library->SaveFormulaFiles();
}

void CFmlTreeWnd::SetViewMode(int mode)
{
    // The range check also protects kViewSuffixes, which FillTree indexes with the mode.
    if (mode < FML_VIEW_GROUPS || mode > FML_VIEW_TIME)
        return;
    m_nViewMode = mode;
    // m_bGrouped follows from the mode, and FillTree depends on both, so they change together
    // before the refill. Other trees keep their own view.
    m_bGrouped = mode == FML_VIEW_GROUPS ? 1 : 0;
    SetRedraw(FALSE);
    DeleteAllItems();
    FillTree();
    SetRedraw(TRUE);
    Invalidate();
}

// --- items -----------------------------------------------------------------------------------

std::string CFmlTreeWnd::FormulaItemText(const CFormula& formula)
{
    std::string text = formula.m_strName + "  " + formula.m_strDescription;
    const bool password = formula.m_nPasswordHash != 0;
    const bool whole = formula.m_strSource.empty();
    // System formulas get no tags. A user formula with a password hash and an empty source ends in
    // "( 加密 完全)"; with the hash alone it ends in "( 加密)".
    if (formula.m_bSystem == 0 && (password || whole))
        text += std::string("(") + (password ? " 加密" : "") + (whole ? " 完全" : "") + ")";
    return text;
}

int CFmlTreeWnd::FormulaImage(const CFormula& formula)
{
    // Indicators choose between pictures 2 and 3 by their overlay flag. The other types are
    // computed from the type number, so their pictures must follow in type order.
    if (formula.m_nType == FML_INDICATOR) {
        const auto* indicator = dynamic_cast<const CIndicator*>(&formula);
        return indicator != nullptr && indicator->m_bOverlay != 0 ? kOverlayImage : kIndicatorImage;
    }
    return kIndicatorImage + 1 + formula.m_nType;  // 4 screening, 5 trading system, 6 candle pattern
}

void CFmlTreeWnd::SetFormulaItemText(HTREEITEM hItem, const CFormula& formula)
{
    SetItemText(hItem, FormulaItemText(formula).c_str());
}

// The entry may outlive its formula, so the pointer is handed out only while the library still
// contains it. Items without a formula, such as types and groups, give null.
CFormula* CFmlTreeWnd::GetItemFormula(HTREEITEM hItem) const
{
    const tagENTRY* entry = EntryOf(hItem);
    const CFormulaTree* library = Library();
    return entry != nullptr && entry->pFormula != nullptr && library != nullptr && library->Contains(entry->pFormula)
        ? entry->pFormula
        : nullptr;
}

CFormula* CFmlTreeWnd::GetSelFormula() const
{
    const CFormulaTree* library = Library();
    // The formula may have been removed since it was selected, hence the same check against the
    // library as in GetItemFormula.
    return m_pSelFormula != nullptr && library != nullptr && library->Contains(m_pSelFormula) ? m_pSelFormula : nullptr;
}

// Classifies an item by its depth and the remembered branch handles, not by its entry. As a side
// effect it stores the item's text in m_strLastItemText, which becomes empty for a null item.
int CFmlTreeWnd::GetItemKind(HTREEITEM hItem)
{
    m_strLastItemText = hItem != nullptr ? GetItemText(hItem) : std::string();
    if (hItem == nullptr)
        return FML_ITEM_OTHER;
    const HTREEITEM hParent = GetParentItem(hItem);
    if (hParent == nullptr)
        return hItem == m_hRoot ? FML_ITEM_ROOT : FML_ITEM_OTHER;
    const HTREEITEM hGrand = GetParentItem(hParent);
    // No grandparent means level 1, directly below the root. What is not one of the three special
    // branches there is a formula type.
    if (hGrand == nullptr) {
        if (hItem == m_hCombinedRoot)
            return FML_ITEM_COMBINED_ROOT;
        if (hItem == m_hPatternRoot)
            return FML_ITEM_PATTERN_ROOT;
        if (hItem == m_hFundamentals)
            return FML_ITEM_FUNDAMENTALS;
        return FML_ITEM_TYPE;
    }
    // These two tests must come before the group tests, because conditions and patterns sit at
    // level 2 in every view and would otherwise count as groups.
    if (hParent == m_hCombinedRoot)
        return FML_ITEM_COMBINED;
    if (hParent == m_hPatternRoot)
        return FML_ITEM_PATTERN;
    if (m_bGrouped == 0 && m_nViewMode != FML_VIEW_TIME)
        return FML_ITEM_FORMULA;
    // In a nested view the path is root, type, group, formula. For a formula hGrand is the type,
    // which has a parent; for a group hGrand is the root, which has none.
    if (GetParentItem(hGrand) != nullptr)
        return FML_ITEM_FORMULA;
    return m_bGrouped != 0 ? FML_ITEM_GROUP : FML_ITEM_TIME_GROUP;
}

// --- look-ups --------------------------------------------------------------------------------

HTREEITEM CFmlTreeWnd::FindFormulaItem(const CFormula* formula) const
{
    // The kind is checked before it serves as an index into m_hTypes. A null handle there means
    // that the current mask does not show this type.
    if (formula == nullptr || !IsFormulaKind(formula->m_nType) || m_hTypes[formula->m_nType] == nullptr)
        return nullptr;
    return FindFormulaItemUnder(formula, m_hTypes[formula->m_nType]);
}

// Compares pointers, so a different formula with the same name is not found. In group and time
// view the formulas lie one level deeper, and the children of hType are only passed through.
HTREEITEM CFmlTreeWnd::FindFormulaItemUnder(const CFormula* formula, HTREEITEM hType) const
{
    const auto holds = [&](HTREEITEM h) {
        const tagENTRY* entry = EntryOf(h);
        return entry != nullptr && entry->pFormula == formula;
    };
    const bool nested = m_bGrouped != 0 || m_nViewMode == FML_VIEW_TIME;
    for (HTREEITEM h = GetChildItem(hType); h != nullptr; h = GetNextSiblingItem(h)) {
        if (!nested) {
            if (holds(h))
                return h;
            continue;
        }
        for (HTREEITEM c = GetChildItem(h); c != nullptr; c = GetNextSiblingItem(c))
            if (holds(c))
                return c;
    }
    return nullptr;
}

BOOL CFmlTreeWnd::SelectFound(HTREEITEM hItem)
{
    if (hItem == nullptr)
        return 0;
    // Changing the selection makes the control send TVN_SELCHANGED, so OnSelChanged has updated
    // the remembered selection by the time this returns.
    SelectItem(hItem);
    EnsureVisible(hItem);
    return 1;
}

BOOL CFmlTreeWnd::SelectFormula(const CFormula* formula, int flag)
{
    (void)flag;  // callers pass 0 or 1; the outcome is the same
    return SelectFound(FindFormulaItem(formula));
}

// Matches the name of the live object behind an item, not the displayed text. Items whose object
// is gone are skipped, and the pattern flag decides which of the two weak references is looked at.
HTREEITEM CFmlTreeWnd::FindChild(HTREEITEM hParent, const std::string& name, bool pattern) const
{
    if (hParent == nullptr)
        return nullptr;
    for (HTREEITEM h = GetChildItem(hParent); h != nullptr; h = GetNextSiblingItem(h)) {
        const tagENTRY* entry = EntryOf(h);
        if (entry == nullptr)
            continue;
        if (pattern) {
            if (const auto p = entry->pattern.lock(); p != nullptr && p->m_strName == name)
                return h;
        } else if (const auto c = entry->combined.lock(); c != nullptr && c->m_strName == name) {
            return h;
        }
    }
    return nullptr;
}

HTREEITEM CFmlTreeWnd::FindCombinedItem(const std::string& name) const { return FindChild(m_hCombinedRoot, name, false); }
// Goes by name alone, so it also finds the item of another condition object with the same name.
HTREEITEM CFmlTreeWnd::FindCombinedItemOf(const CCombineCondition& c) const { return FindCombinedItem(c.m_strName); }
BOOL CFmlTreeWnd::SelectCombinedByName(const std::string& name) { return SelectFound(FindCombinedItem(name)); }
BOOL CFmlTreeWnd::SelectNamedItem(const CCombineCondition& c) { return SelectCombinedByName(c.m_strName); }
HTREEITEM CFmlTreeWnd::FindPatternItem(const std::string& name) const { return FindChild(m_hPatternRoot, name, true); }
HTREEITEM CFmlTreeWnd::FindPatternItemOf(const CPattern& p) const { return FindPatternItem(p.m_strName); }
BOOL CFmlTreeWnd::SelectPatternByName(const std::string& name) { return SelectFound(FindPatternItem(name)); }
BOOL CFmlTreeWnd::SelectPattern(const CPattern& p) { return SelectPatternByName(p.m_strName); }

// Looks for an item in three steps: one whose live pattern has this name, then one whose pattern
// is gone but whose text matches, and failing both it appends a new item.
HTREEITEM CFmlTreeWnd::FindOrInsertItem(const std::shared_ptr<CPattern>& pattern)
{
    if (pattern == nullptr || m_hPatternRoot == nullptr)
        return nullptr;
    HTREEITEM hItem = FindPatternItem(pattern->m_strName);
    // A pattern replaced by one of the same name takes over the old one's item.
    for (HTREEITEM h = GetChildItem(m_hPatternRoot); hItem == nullptr && h != nullptr; h = GetNextSiblingItem(h))
        if (const tagENTRY* entry = EntryOf(h); entry != nullptr && entry->pattern.expired()
            && GetItemText(h) == pattern->m_strName)
            hItem = h;
    if (hItem == nullptr) {
        tagENTRY entry;
        entry.pattern = pattern;
        return Insert(pattern->m_strName, kPatternImage, entry, m_hPatternRoot, TVI_LAST, false);
    }
    // The entry cannot be null here, since both searches accept only items that have one. An item
    // that still refers to another live pattern of this name is redirected too.
    EntryOf(hItem)->pattern = pattern;
    return hItem;
}

// --- messages --------------------------------------------------------------------------------

void CFmlTreeWnd::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    m_nPrevSelKind = m_nSelKind;
    m_nSelKind = GetItemKind(hItem);
    // All remembered references are cleared first, so that at most one of them is set afterwards
    // and nothing remains from the previous item.
    m_pSelFormula = nullptr;
    m_selCombined.reset();
    m_selPattern.reset();
    const tagENTRY* entry = EntryOf(hItem);
    switch (m_nSelKind) {
    case FML_ITEM_TYPE: m_nSelType = entry != nullptr ? entry->nType : -1; break;
    case FML_ITEM_GROUP:
    case FML_ITEM_TIME_GROUP: {
        // Group and time items carry no type of their own, so it is taken from the type item above
        // them.
        const tagENTRY* type = EntryOf(GetParentItem(hItem));
        m_nSelType = type != nullptr ? type->nType : -1;
        break;
    }
    case FML_ITEM_FORMULA:
        m_pSelFormula = GetItemFormula(hItem);
        m_nSelType = m_pSelFormula != nullptr ? m_pSelFormula->m_nType : -1;
        break;
    case FML_ITEM_COMBINED_ROOT: m_nSelType = FML_SEL_COMBINED; break;
    case FML_ITEM_COMBINED:
        m_selCombined = entry != nullptr ? entry->combined : std::weak_ptr<CCombineCondition>();
        m_nSelType = FML_SEL_COMBINED;
        break;
    case FML_ITEM_PATTERN_ROOT: m_nSelType = FML_SEL_PATTERNS; break;
    case FML_ITEM_PATTERN:
        m_selPattern = entry != nullptr ? entry->pattern : std::weak_ptr<CPattern>();
        m_nSelType = FML_SEL_PATTERNS;
        break;
    case FML_ITEM_FUNDAMENTALS: m_nSelType = FML_SEL_FUNDAMENTALS; break;
    default: m_nSelType = -1; break;
    }
    // SendMessage runs the receiver before it returns, so kind, type and references must be
    // complete by now for it to read them.
    if (m_hNotifyWnd != nullptr)
        ::SendMessage(m_hNotifyWnd, WM_FMLTREE_NOTIFY, 0, 0);
    *pResult = 0;
}

// Returns true when it has chosen a colour for the item. The formula is passed back as well, so
// that OnCustomDraw can see whether it was modified.
bool CFmlTreeWnd::ItemColor(const NMTVCUSTOMDRAW& cd, COLORREF& text, bool& groupChanged,
                            const CFormula*& formula) const
{
    const HTREEITEM hItem = reinterpret_cast<HTREEITEM>(cd.nmcd.dwItemSpec);
    const tagENTRY* entry = EntryOf(hItem);
    const bool nested = m_bGrouped != 0 || m_nViewMode == FML_VIEW_TIME;
    const HTREEITEM hParent = GetParentItem(hItem);
    const bool object = hParent != nullptr && (hParent == m_hCombinedRoot || hParent == m_hPatternRoot);
    switch (cd.iLevel) {
    case 0: text = kRootColor; return true;
    case 1: text = kTypeColor; return true;
    case 2:
        // At level 2 a nested view has groups, a flat view has formulas, and both have conditions
        // and patterns. Those last two get no colour of their own: nested views leave just below,
        // and flat views leave because the item has no formula.
        if (!object && nested) {
            text = kTypeColor;
            groupChanged = entry != nullptr && entry->nChanged != 0;
            return true;
        }
        if (nested)
            return false;
        break;
    case 3: break;
    default: return false;
    }
    formula = GetItemFormula(hItem);
    if (formula == nullptr)
        return false;
    // The hot flag is tested first, so a user formula that is also hot appears red, not blue.
    // System formulas that are not hot keep the default colour.
    if (formula->m_bHot != 0)
        text = kHotColor;
    else if (formula->m_bSystem == 0)
        text = kUserColor;
    else
        return false;
    return true;
}

void CFmlTreeWnd::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto& cd = *reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    // Without this answer the control would not send the per-item stage handled below.
    if (cd.nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    *pResult = CDRF_DODEFAULT;
    if (cd.nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    COLORREF text = 0;
    bool groupChanged = false;
    const CFormula* formula = nullptr;
    const bool chosen = ItemColor(cd, text, groupChanged, formula);
    const bool changed = formula != nullptr && formula->m_bModified != 0;
    // Has to be read before the group tint below can overwrite clrTextBk.
    const bool highlighted = cd.clrTextBk == GetSysColor(COLOR_HIGHLIGHT);
    if (groupChanged)
        cd.clrTextBk = kChangedBack;
    // Any state bit counts here, not just selection. An item without the highlight background
    // turns grey, even a changed group. A highlighted one takes its own colour as background,
    // unless its formula was modified, in which case the highlight stays.
    if (cd.nmcd.uItemState != 0) {
        if (!highlighted)
            cd.clrTextBk = kSelectedBack;
        else if (chosen && !changed)
            cd.clrTextBk = text;
    } else if (chosen) {
        cd.clrText = text;
        if (changed)
            cd.clrTextBk = kChangedBack;
    }
    *pResult = CDRF_NEWFONT;
}
