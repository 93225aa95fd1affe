// The main frame's menus: the pop-ups trimmed and their placeholders filled as they open, the
// menu bar rebuilt after a chart window changed it, and the toolbars' drop-down buttons.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/LayoutlArray.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "trading/orderlink/PlugSt.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/View.h"
#include "res/FrameRes.h"

namespace {

// What a placeholder item stands for: the menu whose first pop-up replaces the pop-up holding
// it, without some of that menu's items.
struct tagPLACEHOLDER {
    UINT nPlaceholder;
    UINT nMenu;
    std::initializer_list<UINT> removed;
};
const tagPLACEHOLDER kPlaceholders[] = {
    {ID_PLACEHOLDER_INTERFACE, IDR_INTERFACE_MENU, {32790, 33427}},
    {ID_PLACEHOLDER_HELP, IDR_HELP_MENU, {32701, 33265, 33053, 32704, 33429}},
    {ID_PLACEHOLDER_TOOLS, IDR_TOOLS_MENU, {33440, 153, 33022, 33289, 33267}},
    // "盤後電傳" (32913) stays: the download list has no other way in.
    {ID_PLACEHOLDER_DATA, IDR_DATA_MENU, {33042, 33439, 33299, 33212, 33161}},
    {ID_PLACEHOLDER_SPECIAL, IDR_SPECIAL_MENU, {}},
    {ID_PLACEHOLDER_PLUGINS, IDR_PLUGINS_MENU, {}},
    {ID_PLACEHOLDER_SPECIAL_INDICATORS, IDR_SPECIAL_INDICATOR_MENU, {ID_PLACEHOLDER_SPECIAL_INDICATORS}},
    {ID_PLACEHOLDER_TEMPLATES, IDR_TEMPLATE_MENU, {ID_PLACEHOLDER_TEMPLATES}},
    {ID_PLACEHOLDER_TEMPLATES_3, IDR_TEMPLATE_KIND_MENU, {ID_PLACEHOLDER_TEMPLATES_3}},
    {ID_PLACEHOLDER_TEMPLATES_1, IDR_TEMPLATE_KIND_MENU, {ID_PLACEHOLDER_TEMPLATES_3}},
    {ID_PLACEHOLDER_TEMPLATES_2, IDR_TEMPLATE_KIND_MENU, {ID_PLACEHOLDER_TEMPLATES_3}},
    {ID_PLACEHOLDER_LAYOUTS, IDR_LAYOUT_MENU, {ID_PLACEHOLDER_LAYOUTS}},
    {ID_PLACEHOLDER_SHORT_HELP, IDR_SHORT_HELP_MENU, {32701}},
    {ID_PLACEHOLDER_INFO, IDR_INFO_MENU, {33347}},
};

// Items no pop-up shows: their windows are not part of this program's menus.
constexpr UINT kNeverShown[] = {33268, 33038, 33435};
// Items that only an intraday chart of a market with an index offers.
constexpr UINT kIndexOverlay = 33436;
constexpr UINT kIntradayOnly[] = {33301, 33056, 33436};
constexpr UINT kIntradayPair = 32982;  // with the item after it
constexpr UINT kSaveLayout = 32945;
constexpr UINT kSaveLayoutCompanion = 33434;
constexpr UINT kCompactMarker = 33338;
constexpr UINT kTrailingItem = 32915;

int FindItem(const CMenu& menu, UINT nID)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.GetMenuItemID(i) == nID) return i;
    return -1;
}

void RemoveItem(CMenu& menu, UINT nID)
{
    const int position = FindItem(menu, nID);
    if (position >= 0) menu.DeleteMenu(static_cast<UINT>(position), MF_BYPOSITION);
}

// Moves every item of the source pop-up to the end of the target (pop-ups with their items).
void MoveItems(CMenu& source, CMenu& target)
{
    while (source.GetMenuItemCount() > 0) {
        std::string text;
        source.GetMenuString(0, text, MF_BYPOSITION);
        if (CMenu* sub = source.GetSubMenu(0)) {
            const HMENU handle = sub->GetSafeHmenu();
            source.RemoveMenu(0, MF_BYPOSITION);
            target.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(handle), text.c_str());
            continue;
        }
        const UINT nID = source.GetMenuItemID(0);
        const UINT state = source.GetMenuState(0, MF_BYPOSITION);
        if (nID == 0) target.AppendMenu(MF_SEPARATOR);
        else target.AppendMenu(MF_STRING | (state & (MF_GRAYED | MF_CHECKED | MF_MENUBARBREAK)), nID, text.c_str());
        source.DeleteMenu(0, MF_BYPOSITION);
    }
}

void InsertFormulaPopup(CMenu& menu, UINT position, int kind, const char* title)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    CMenu formulas;
    formulas.CreatePopupMenu();
    if (library) library->BuildFormulaMenu(formulas, kind);
    menu.InsertMenu(position, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(formulas.Detach()), title);
}

void AddDynamicContent(CMenu& menu, UINT placeholder)
{
    switch (placeholder) {
    case ID_PLACEHOLDER_DATA:
        menu.ModifyMenu(32949, MF_BYCOMMAND | MF_STRING, 32949, "開啟行情驅動器(&G)");
        menu.ModifyMenu(33178, MF_BYCOMMAND | MF_STRING, 33178, "結束行情驅動器(&Q)");
        break;
    case ID_PLACEHOLDER_SPECIAL:
        InsertFormulaPopup(menu, 1, 0, "技術分析指標");
        InsertFormulaPopup(menu, 2, 2, "交易系統指標");
        menu.InsertMenu(4, MF_BYPOSITION | MF_STRING, 33307, "顯示波段高低價");
        menu.InsertMenu(5, MF_BYPOSITION | MF_STRING, 33091, "反轉坐標");
        break;
    case ID_PLACEHOLDER_PLUGINS: {
        const std::vector<PLUG_ST>& plugins = GetPlugins();
        const size_t count = std::min<size_t>(plugins.size(), CMainFrame::kPluginLast - CMainFrame::kPluginFirst + 1);
        for (size_t i = 0; i < count; ++i)
            if (!plugins[i].strName.empty())
                menu.AppendMenu(MF_STRING, CMainFrame::kPluginFirst + static_cast<UINT>(i), plugins[i].strName.c_str());
        break;
    }
    case ID_PLACEHOLDER_LAYOUTS:
        GetLayoutList().AppendMenuItems(&menu);
        break;
    default:
        break;
    }
}

}  // namespace

void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    if (!bSysMenu && pPopupMenu) OnShowPopupMenu(*pPopupMenu);
    CMDIFrameWndEx::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMainFrame::OnShowPopupMenu(CMenu& popup)
{
    for (UINT nID : kNeverShown) RemoveItem(popup, nID);
    CMDIChildWnd* child = MDIGetActive();
    if (const auto* chart = dynamic_cast<const CStkChartViewBase*>(child ? child->GetActiveView() : nullptr)) {
        const StkHandle stk = chart->GetViewStk();
        const CStkMarket* market = stk ? m_core.GetStore().GetMarket(stk->GetMarketIndex()) : nullptr;
        if (!market || !market->GetIndexStk()) RemoveItem(popup, kIndexOverlay);
        if (!chart->IsIntradayMode() || chart->IsBrowseMode()) {
            for (UINT nID : kIntradayOnly) RemoveItem(popup, nID);
            const int pair = FindItem(popup, kIntradayPair);
            if (pair >= 0) {
                popup.DeleteMenu(static_cast<UINT>(pair), MF_BYPOSITION);
                if (pair < popup.GetMenuItemCount()) popup.DeleteMenu(static_cast<UINT>(pair), MF_BYPOSITION);
            }
        }
    }
    // A rebuilt pop-up no longer holds its placeholder but is filled again each time it opens.
    const auto rebuilt = m_rebuiltPopups.find(popup.GetSafeHmenu());
    UINT placeholder = rebuilt != m_rebuiltPopups.end() ? rebuilt->second : 0;
    for (const tagPLACEHOLDER& entry : kPlaceholders)
        if (!placeholder && FindItem(popup, entry.nPlaceholder) >= 0) placeholder = entry.nPlaceholder;
    if (placeholder) {
        ReplacePlaceholder(popup, placeholder);
        std::erase_if(m_rebuiltPopups, [](const auto& entry) { return CMenu::FromHandle(entry.first) == nullptr; });
        m_rebuiltPopups[popup.GetSafeHmenu()] = placeholder;
    }
    if (FindItem(popup, kSaveLayout) >= 0) RemoveItem(popup, kSaveLayoutCompanion);
    if (FindItem(popup, kCompactMarker) < 0) {
        if (popup.GetMenuItemID(15) == kTrailingItem) popup.DeleteMenu(15, MF_BYPOSITION);
    } else {
        RemoveItem(popup, kInterfaceModeCommand);
        RemoveItem(popup, kCompactMarker);
    }
}

void CMainFrame::ReplacePlaceholder(CMenu& popup, UINT placeholder)
{
    const tagPLACEHOLDER* entry = nullptr;
    for (const tagPLACEHOLDER& candidate : kPlaceholders)
        if (candidate.nPlaceholder == placeholder) entry = &candidate;
    CMenu resource;
    if (!entry || !resource.LoadMenu(entry->nMenu) || !resource.GetSubMenu(0)) return;
    while (popup.GetMenuItemCount() > 0) popup.DeleteMenu(0, MF_BYPOSITION);
    MoveItems(*resource.GetSubMenu(0), popup);
    for (UINT nID : entry->removed) RemoveItem(popup, nID);
    AddDynamicContent(popup, placeholder);
}

int CMainFrame::RebuildMenuBar()
{
    CMenu* bar = CMenu::FromHandle(m_wndMenuBar.GetHMenu());
    CMenu* windows = nullptr;
    for (int i = bar ? bar->GetMenuItemCount() - 1 : -1; i >= 0 && !windows; --i) {
        std::string text;
        bar->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (text.find("視窗") != std::string::npos) windows = bar->GetSubMenu(i);
    }
    // The framework's list of open windows hangs below the pop-up's last separator; that
    // separator is the list's too (the framework adds it again with the next list).
    bool removed = false;
    while (windows && windows->GetMenuItemCount() > 0) {
        const int last = windows->GetMenuItemCount() - 1;
        const UINT nID = windows->GetMenuItemID(last);
        if (nID == 0 && removed) windows->DeleteMenu(static_cast<UINT>(last), MF_BYPOSITION);
        if (nID == 0 || nID == static_cast<UINT>(-1)) break;
        windows->DeleteMenu(static_cast<UINT>(last), MF_BYPOSITION);
        removed = true;
    }
    if (bar) m_wndMenuBar.CreateFromMenu(bar->GetSafeHmenu(), TRUE, TRUE);
    if (CMDIChildWnd* child = MDIGetActive()) child->ActivateFrame();
    return 1;
}

void CMainFrame::SetButtonMenu(CMFCToolBar& bar, UINT nButton, UINT nMenu, bool showImage)
{
    auto menu = std::make_unique<CMenu>();
    const int index = bar.CommandToIndex(nButton);
    if (index < 0 || !menu->LoadMenu(nMenu) || !menu->GetSubMenu(0)) return;
    bar.SetButtonMenu(index, menu->GetSubMenu(0)->GetSafeHmenu(), showImage ? TRUE : FALSE);
    m_buttonMenus.push_back(std::move(menu));
}

void CMainFrame::OnResetToolbar(UINT nToolbarId)
{
    if (nToolbarId == IDR_STANDARD_TOOLBAR) {
        SetButtonMenu(m_wndToolBar, ID_EX_RIGHTS, IDR_EX_RIGHTS_MENU, true);
        const int index = m_wndToolBar.CommandToIndex(ID_EX_RIGHTS);
        if (index >= 0) m_wndToolBar.SetButtonText(index, "權");
        SetButtonMenu(m_wndToolBar, ID_TEMPLATE_BUTTON, IDR_TEMPLATE_MENU, false);
    } else if (nToolbarId == IDR_DRAW_TOOLBAR) {
        const UINT groups[] = {IDR_DRAW_LINES_MENU,  IDR_DRAW_RATIOS_MENU, IDR_DRAW_CYCLES_MENU, IDR_DRAW_GANN_MENU,
                               IDR_DRAW_CHANNELS_MENU, IDR_DRAW_FORK_MENU, IDR_DRAW_SHAPES_MENU, IDR_DRAW_CURVES_MENU,
                               IDR_DRAW_MARKS_MENU,  IDR_DRAW_COLOUR_MENU, IDR_DRAW_SAVE_MENU};
        for (UINT i = 0; i < std::size(groups); ++i) SetButtonMenu(m_wndDrawToolBar, ID_DRAW_GROUP_FIRST + i, groups[i], true);
    }
}

void CMainFrame::OnContextMenu(CWnd* pWnd, CPoint point)
{
    const CWnd* bars[] = {&m_wndMenuBar, &m_wndToolBar, &m_wndDrawToolBar, &m_wndPeriodToolBar};
    if (pWnd && std::find(std::begin(bars), std::end(bars), pWnd) != std::end(bars)) OnToolbarContextMenu(point);
    else Default();
}

void CMainFrame::OnToolbarContextMenu(CPoint point)
{
    // The placeholder fills the menu as it opens, as the interface options pop-up is filled.
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_PLACEHOLDER_INTERFACE, "介面選項");
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
