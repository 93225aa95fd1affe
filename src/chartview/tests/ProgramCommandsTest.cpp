// The program's commands as a user reaches them: every command the views and the frame handle
// is sent by a menu, a toolbar, the toolbox, a key or a named piece of code, and every key a
// menu shows reaches its command through the frame's pre-translation, with the chart window and
// the quote list active in the running program (this test program links the chart view, the
// quote list and the shell, as the program does).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppContext.h"
#include "app/WindowOpeners.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/DocWindows.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/ToolBoxBar.h"
#include "app/shell/WispTraderApp.h"
#include "app/tests/TempFolder.h"
#include "chartview/StkChartView.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/FileHelpers.h"
#include "platform/res/ResModule.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/Shell.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/KeyHeld.h"
#include "quotelist/FormulaColumns.h"
#include "quotelist/SortedListsDlg.h"
#include "quotelist/StkListCtrl.h"
#include "quotelist/StkListView.h"
#include "res/ChartMenuRes.h"
#include "res/FrameRes.h"
#include "res/RankingRes.h"
#include "res/SettingsDialogRes.h"
#include "screening/backtest/dialogs/ParamOptDlg.h"
#include "settings/InputDlg.h"
#include "settings/pickers/SeleFmlDlg.h"
#include "widgets/status/StatusSources.h"

namespace {

namespace fs = std::filesystem;

// A class's own message map, which DECLARE_MESSAGE_MAP keeps protected.
template <class T>
struct COwnMap : T {
    using T::GetThisMessageMap;
};

constexpr UINT kIndicatorSortCommand = 33098;  // "指標排序" of the formula tree
constexpr int kDayPeriod = 8;

struct tagID_RANGE {
    UINT first;
    UINT last;
    const char* who;  // the sender, the owner to come, or why nothing sends it
};

// Commands sent by the program's code or by menus it builds when they open.
constexpr tagID_RANGE kCodePaths[] = {
    {186, 191, "the information panel's broker page buttons"},
    {159, 166, "the one-key keys, the frame's own table that sends on a key's first press only"},
    {196, 196, "the chart view's statistics sub area asks for its security's feed"},
    {3000, 3799, "the indicator template pop-ups, built when they open"},
    {3800, 3999, "the special indicator pop-up, built from the list when it opens"},
    {6000, 6199, "the plug-in pop-up, built from the plug-in list"},
    {6200, 6399, "the layout pop-up, built from the saved layouts"},
    {10036, 15999, "the chart view's common-indicator pop-up, built when it opens"},
    {33011, 33011, "the quote list's opening (CDocWindows::ActivateQuoteList)"},
    {33465, 33465, "Ctrl+Q in the frame's pre-translation"},
    {35104, 35104, "a click on a toolbox button"},
    {59141, 59141, "a double click on the status bar's receive pane"},
    {59143, 59143, "a double click on the status bar's index pane"},
    {59151, 59152, "a double click on the status bar's title and clock panes"},
    {60000, 61999, "the formula pickers of the chart view's menus, built when they open"},
};

// Commands whose sender is a window still to come.
constexpr tagID_RANGE kLaterOwners[] = {
    {33310, 33310, "the keyboard wizard (market analysis): \"TP\""},
};

// Commands whose window a later subsystem registers; its menu item and key are there already
// (the frame greys the item until then).
constexpr tagID_RANGE kLaterHandlers[] = {
    {32789, 32789, "the data manager's custom indices and markets (data management)"},
    {32929, 32929, "the alert manager (alerts and radar)"},
    {33267, 33267, "the automatic trading system (futures order link and trade plug-ins)"},
};

// Commands the program keeps handled though no window of its design sends them.
constexpr tagID_RANGE kWithoutSender[] = {
    {172, 172, "a link command without a target"},
    {179, 180, "the driver's own requests of kinds 1003 and 1004"},
    {6401, 6499, "web search ids without an address, refused"},
    {32703, 32703, "a forum page no menu offers"},
    {32705, 32705, "a forum page no menu offers"},
    {33337, 33337, "a download page no menu offers"},
    {33344, 33344, "a partner page no menu offers"},
    {33368, 33370, "finance portal pages no menu offers"},
    {33376, 33401, "blocks, rankings and index codes of markets the program does not carry"},
    {33896, 33899, "drawing-tool kinds without a tool"},
};

bool InRanges(std::span<const tagID_RANGE> ranges, UINT id)
{
    for (const tagID_RANGE& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

using Handlers = std::map<UINT, std::string>;

void AddOwnCommands(const AFX_MSGMAP* map, const char* owner, Handlers& handlers)
{
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e)
        if (e->nMessage == WM_COMMAND && e->nCode == CN_COMMAND)
            for (UINT id = e->nID; id <= e->nLastID; ++id) handlers[id] += std::string(handlers[id].empty() ? "" : ", ") + owner;
}

Handlers ProgramHandlers()
{
    Handlers handlers;
    AddOwnCommands(COwnMap<CStkChartView>::GetThisMessageMap(), "chart view", handlers);
    AddOwnCommands(COwnMap<CStkListView>::GetThisMessageMap(), "quote list view", handlers);
    AddOwnCommands(COwnMap<CStkListCtrl>::GetThisMessageMap(), "quote list control", handlers);
    AddOwnCommands(COwnMap<CSpListCtrl>::GetThisMessageMap(), "list control", handlers);
    AddOwnCommands(COwnMap<CMainFrame>::GetThisMessageMap(), "frame", handlers);
    AddOwnCommands(COwnMap<CMainFrameCore>::GetThisMessageMap(), "frame core", handlers);
    AddOwnCommands(COwnMap<CWispTraderApp>::GetThisMessageMap(), "application", handlers);
    AddOwnCommands(COwnMap<CDocWindows>::GetThisMessageMap(), "document windows", handlers);
    AddOwnCommands(COwnMap<CStkDoc>::GetThisMessageMap(), "shared document", handlers);
    for (UINT id : CWindowRegistry::RegisteredCommands()) handlers[id] += std::string(handlers[id].empty() ? "" : ", ") + "registered";
    return handlers;
}

// What the resources send: menu items, toolbar buttons, the toolbox, the accelerators, and the
// frame's own keys (F2 and F11 send 164 and 165 under "AccelerlatorOverride").
std::set<UINT> ResourceCommands()
{
    std::set<UINT> ids{ID_QUOTE_LIST, ID_EX_RIGHTS, ID_ALT_S, ID_F2_OVERRIDE, ID_F11_OVERRIDE};
    const tagRES_MODULE& module = GetBuiltInResources();
    for (const tagMENU_RES& menu : module.menus)
        for (const tagMENU_RES_ITEM& item : menu.items) ids.insert(item.id);
    for (const tagTOOLBAR_RES& bar : module.toolbars) ids.insert(bar.commands.begin(), bar.commands.end());
    for (const tagACCEL_RES& table : module.accelerators)
        for (const tagACCEL_RES_ENTRY& entry : table.entries) ids.insert(entry.cmd);
    for (int page = 0; page < 2; ++page)
        for (int button = 0; button < CToolBoxBar::ButtonCount(page); ++button) ids.insert(CToolBoxBar::CommandOf(page, button));
    return ids;
}

TEST(ProgramCommands, EveryHandledCommandIsSentBySomethingOrNamedWithItsOwner)
{
    const Handlers handlers = ProgramHandlers();
    const std::set<UINT> sent = ResourceCommands();
    for (const auto& [id, owners] : handlers) {
        const bool named = InRanges(kCodePaths, id) || InRanges(kLaterOwners, id) || InRanges(kWithoutSender, id);
        EXPECT_TRUE(sent.count(id) || named) << id << " (" << owners << ") is reached by nothing";
    }
    // A later owner's command that has a handler now leaves its list.
    for (const tagID_RANGE& r : kLaterHandlers) EXPECT_FALSE(handlers.count(r.first)) << r.first << " is handled: " << r.who;
    // The named lists hold handled commands only, so that none outlives its handler unseen.
    for (std::span<const tagID_RANGE> ranges : {std::span<const tagID_RANGE>(kCodePaths), std::span<const tagID_RANGE>(kLaterOwners),
                                                std::span<const tagID_RANGE>(kWithoutSender)})
        for (const tagID_RANGE& r : ranges) {
            EXPECT_TRUE(handlers.count(r.first) && handlers.count(r.last)) << r.first << ".." << r.last << " " << r.who;
            EXPECT_FALSE(sent.count(r.first) && r.first == r.last) << r.first << " is sent by a resource: " << r.who;
        }
}

// --- the keys the menus show --------------------------------------------------------------------

enum class EKeyKind {
    accelerator,  // a combination the frame's pre-translation turns into the item's command
    windowKey,    // a key the focused window handles itself (arrows, page keys, Enter)
    wizardWord,   // a word typed into the keyboard wizard ("K", "BAR")
    unreadable,
};

struct tagMENU_KEY {
    EKeyKind kind = EKeyKind::unreadable;
    BYTE fVirt = FVIRTKEY;
    UINT vk = 0;
    std::string text;
};

UINT NamedKey(const std::string& name)
{
    static const std::map<std::string, UINT> kNames = {
        {"TAB", VK_TAB}, {"Enter", VK_RETURN}, {"PgDn", VK_NEXT}, {"PgUp", VK_PRIOR}, {"↑", VK_UP}, {"↓", VK_DOWN},
    };
    if (const auto found = kNames.find(name); found != kNames.end()) return found->second;
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int n = std::stoi(name.substr(1));
        return n >= 1 && n <= 12 ? VK_F1 + static_cast<UINT>(n - 1) : 0;
    }
    if (name.size() == 1 && (std::isupper(static_cast<unsigned char>(name[0])) || std::isdigit(static_cast<unsigned char>(name[0]))))
        return static_cast<UINT>(name[0]);
    return 0;
}

tagMENU_KEY ReadMenuKey(const std::string& text)
{
    tagMENU_KEY key;
    key.text = text;
    std::string rest = text;
    for (const auto& [prefix, flag] : {std::pair<const char*, BYTE>{"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}})
        if (rest.rfind(prefix, 0) == 0) {
            key.fVirt |= flag;
            rest = rest.substr(std::string(prefix).size());
        }
    key.vk = NamedKey(rest);
    const bool modified = key.fVirt != FVIRTKEY;
    const bool function = key.vk >= VK_F1 && key.vk <= VK_F12;
    if (key.vk != 0 && (modified || function || key.vk == VK_TAB)) key.kind = EKeyKind::accelerator;
    else if (key.vk != 0 && rest.size() > 1) key.kind = EKeyKind::windowKey;
    else if (!modified && !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }))
        key.kind = EKeyKind::wizardWord;
    return key;
}

struct tagSHOWN_KEY {
    UINT menu;
    UINT command;
    tagMENU_KEY key;
};

// The keys the menus of a window show: its menu bar and its context menus.
std::vector<tagSHOWN_KEY> KeysOf(const std::vector<UINT>& menus)
{
    std::vector<tagSHOWN_KEY> keys;
    for (UINT id : menus) {
        const tagMENU_RES* menu = FindMenuResource(id);
        if (!menu) continue;
        for (const tagMENU_RES_ITEM& item : menu->items) {
            const char* tab = item.text ? std::strchr(item.text, '\t') : nullptr;
            if (tab && item.id != 0) keys.push_back({id, item.id, ReadMenuKey(tab + 1)});
        }
    }
    return keys;
}

// The menus each window shows: the quote list's bar and context menus, the chart's, and the
// frame's (its bar, the pop-ups filled into it, the toolbars' and the management pane's).
const std::vector<UINT> kListMenus = {IDR_LIST_TEMPLATE, 206, 328};
const std::vector<UINT> kChartMenus = {IDR_CHART_TEMPLATE, IDR_CHART_BROWSE_MENU, IDR_CHART_PERIOD_MENU,
                                       IDR_CHART_INFO_COLUMN_MENU, IDR_CHART_RANGE_MENU, IDR_CHART_DRAWING_MENU,
                                       IDR_CHART_PRICE_AXIS_MENU, IDR_CHART_TIME_AXIS_MENU, IDR_CHART_OBJECT_MENU};
std::vector<UINT> FrameMenus()
{
    std::vector<UINT> menus;
    for (const tagMENU_RES& menu : GetBuiltInResources().menus)
        if (std::count(kListMenus.begin(), kListMenus.end(), menu.id) + std::count(kChartMenus.begin(), kChartMenus.end(), menu.id) == 0)
            menus.push_back(menu.id);
    return menus;
}
// Keys the frame's pre-translation serves itself: Ctrl+Q opens the options board of the selected
// security (33465), so no table maps it and one key opens one board.
constexpr std::pair<BYTE, UINT> kFrameHandledKeys[] = {{FVIRTKEY | FCONTROL, 'Q'}};

bool IsFrameHandled(const tagMENU_KEY& key)
{
    for (const auto& [fVirt, vk] : kFrameHandledKeys)
        if (key.fVirt == fVirt && key.vk == vk) return true;
    return false;
}

TEST(ProgramKeys, EveryMenuKeyIsReadableAndOneWindowsMenusGiveAKeyOneCommand)
{
    // Every accelerator a menu shows, for its command, is one the windows below try.
    std::set<std::tuple<BYTE, UINT, UINT>> tried;
    for (const std::vector<UINT>& window : {kListMenus, kChartMenus, FrameMenus()})
        for (const tagSHOWN_KEY& shown : KeysOf(window)) tried.emplace(shown.key.fVirt, shown.key.vk, shown.command);
    for (const tagMENU_RES& menu : GetBuiltInResources().menus)
        for (const tagSHOWN_KEY& shown : KeysOf({static_cast<UINT>(menu.id)})) {
            EXPECT_NE(shown.key.kind, EKeyKind::unreadable) << menu.id << ": \"" << shown.key.text << "\"";
            if (shown.key.kind == EKeyKind::accelerator)
                EXPECT_TRUE(tried.count({shown.key.fVirt, shown.key.vk, shown.command}))
                    << "menu " << menu.id << " shows " << shown.key.text << " for " << shown.command << ", tried nowhere";
        }
    for (const std::vector<UINT>& window : {kListMenus, kChartMenus, FrameMenus()}) {
        std::map<std::pair<BYTE, UINT>, tagSHOWN_KEY> first;
        for (const tagSHOWN_KEY& shown : KeysOf(window)) {
            if (shown.key.kind != EKeyKind::accelerator) continue;
            const auto [it, fresh] = first.try_emplace({shown.key.fVirt, shown.key.vk}, shown);
            EXPECT_TRUE(fresh || it->second.command == shown.command)
                << shown.key.text << " is shown for " << it->second.command << " (menu " << it->second.menu << ") and for "
                << shown.command << " (menu " << shown.menu << ")";
        }
    }
}

// Records the commands that reach the main frame or the child frame.
class CCommandTap : public CWnd {
public:
    CCommandTap(CWnd& frame, CWnd& child) : m_frame(frame), m_child(child)
    {
        CreateEx(0, "", "tap", 0, 0, 0, 0, 0, nullptr, 0);
        m_frame.HookMessages(this);
        m_child.HookMessages(this);
    }
    ~CCommandTap() override
    {
        if (::IsWindow(m_child.GetSafeHwnd())) m_child.UnhookMessages(this);
        m_frame.UnhookMessages(this);
        DestroyWindow();
    }
    void OnHookedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam == 0) commands.push_back(LOWORD(wParam));
    }
    std::vector<UINT> commands;

private:
    CWnd& m_frame;
    CWnd& m_child;
};

class RunningProgramTest : public ::testing::Test {
protected:
    RunningProgramTest()
    {
        GetRecordingUiSink().Clear();
        // Whatever a command opens is answered at once and nothing leaves the program.
        CDialog::SetModalHook([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
        CShell::SetOpener([this](const std::string& target) {
            m_opened.push_back(target);
            return true;
        });
    }
    ~RunningProgramTest() override
    {
        if (m_app && m_app->GetMainFrame()) {
            ::PostMessage(m_app->GetMainFrame()->GetSafeHwnd(), WM_EXIT_REQUEST, 0, 0);
            m_app->Run();
        }
        m_app.reset();
        m_context.reset();
        SetAppDir("");
        CShell::SetOpener(nullptr);
        CDialog::SetModalHook({});
        GetRecordingUiSink().Clear();
    }
    bool Start()
    {
        const std::string driver = m_dir / "System/ZVSTKDRV.EXE";
        PutFile(driver, "#!/bin/sh\necho 3.0.50.0\n");
        fs::permissions(driver, fs::perms::owner_all);
        m_args = {"lanwisp", "--appdir", m_dir.Path(), "/noreceive", "/nosplash"};
        for (std::string& a : m_args) m_argv.push_back(a.data());
        m_context = std::make_unique<CAppContext>();
        m_app = std::make_unique<CWispTraderApp>();
        m_app->SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
        return m_app->InitInstance() != FALSE;
    }
    // A chart window on a security of the first market.
    CMDIChildWnd* OpenChart(int nPeriod = -1)
    {
        CStkData& store = *GetStkData();
        if (store.GetMarketCount() == 0) return nullptr;
        StkHandle stk = store.FindStkInMarket("2330", store.GetMarket(0));
        if (!stk) stk = store.AddStk(store.GetMarket(0), "2330", "台積電", {});
        tagCHART_REQUEST request;
        request.pStk = stk;
        request.nNewWindow = 1;
        request.nPeriod = nPeriod;
        return dynamic_cast<CMDIChildWnd*>(CWindowOpeners::Get()->OpenChartWindow(request));
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) PumpUiEvents();
        DispatchWaitingMessages();
    }
    // The key pressed in the child frame's view, with its modifiers held, as the message loop
    // hands it to the pre-translation: the commands that reached the frame.
    std::vector<UINT> Press(CMDIChildWnd& child, const tagMENU_KEY& key)
    {
        child.MDIActivate();
        Settle();
        CView* view = child.GetActiveView();
        CCommandTap tap(*m_app->GetMainFrame(), child);
        {
            std::vector<std::unique_ptr<CKeyHeld>> held;
            if (key.fVirt & FCONTROL) held.push_back(std::make_unique<CKeyHeld>(VK_CONTROL));
            if (key.fVirt & FSHIFT) held.push_back(std::make_unique<CKeyHeld>(VK_SHIFT));
            if (key.fVirt & FALT) held.push_back(std::make_unique<CKeyHeld>(VK_MENU));
            MSG msg{};
            msg.hwnd = view ? view->GetSafeHwnd() : child.GetSafeHwnd();
            msg.message = (key.fVirt & FALT) ? WM_SYSKEYDOWN : WM_KEYDOWN;
            msg.wParam = key.vk;
            m_bTaken = m_app->PreTranslateMessage(&msg) != FALSE;
        }
        Settle();
        return tap.commands;
    }
    // Some target on the frame's route handles the command while the child is active, or a
    // window registered it (the frame runs those last; later owners' commands need not).
    bool Handled(CMDIChildWnd& child, UINT command)
    {
        child.MDIActivate();
        Settle();
        AFX_CMDHANDLERINFO info{};
        return m_app->GetMainFrame()->OnCmdMsg(command, CN_COMMAND, nullptr, &info) != FALSE ||
               CWindowRegistry::FindRunnableCommand(command) != nullptr || InRanges(kLaterHandlers, command);
    }
    // The key as the keyboard gives it, its modifiers held, with the focus in the child frame's
    // view (the quote list's is in its list): the commands that reached the frame.
    std::vector<UINT> Type(CMDIChildWnd& child, BYTE fVirt, WORD vk)
    {
        // A window an earlier key opened (a modeless tool window) may hold the activation.
        m_app->GetMainFrame()->SetActiveWindow();
        child.MDIActivate();
        Settle();
        CView* view = child.GetActiveView();
        if (view) view->SetFocus();
        Settle();
        CWnd* focus = CWnd::GetFocus();
        m_bFocused = view && focus && (focus == view || view->IsChild(focus));
        return TypeHere(child, fVirt, vk);
    }
    // The key as the keyboard gives it where the focus is now: the commands that reached the
    // frame or the child frame.
    std::vector<UINT> TypeHere(CMDIChildWnd& child, BYTE fVirt, WORD vk)
    {
        CCommandTap tap(*m_app->GetMainFrame(), child);
        {
            std::vector<std::unique_ptr<CKeyHeld>> held;
            if (fVirt & FCONTROL) held.push_back(std::make_unique<CKeyHeld>(VK_CONTROL));
            if (fVirt & FSHIFT) held.push_back(std::make_unique<CKeyHeld>(VK_SHIFT));
            if (fVirt & FALT) held.push_back(std::make_unique<CKeyHeld>(VK_MENU));
            keybd_event(static_cast<BYTE>(vk), 0, 0, 0);
            keybd_event(static_cast<BYTE>(vk), 0, KEYEVENTF_KEYUP, 0);
        }
        Settle();
        return tap.commands;
    }
    // One of the frame's own keys (F2, F11, Alt+S, Ctrl+T) whose item is greyed with the child
    // active, as its menu would show it, and that no table of the window holds: it goes on to
    // the focused window.
    bool IsGreyedOwnKey(CMDIChildWnd& child, BYTE fVirt, UINT vk)
    {
        CMainFrame& frame = *m_app->GetMainFrame();
        std::vector<ACCEL> own(static_cast<size_t>(CopyAcceleratorTable(frame.GetOwnAccelerators(), nullptr, 0)));
        CopyAcceleratorTable(frame.GetOwnAccelerators(), own.data(), static_cast<int>(own.size()));
        const auto entry = std::find_if(own.begin(), own.end(), [&](const ACCEL& a) { return a.fVirt == fVirt && a.key == vk; });
        if (entry == own.end()) return false;
        for (const tagACCEL_RES& table : GetBuiltInResources().accelerators) {
            const bool window = table.id == IDR_MAINFRAME || LoadAccelerators(nullptr, table.id) == child.m_hAccelTable;
            for (const tagACCEL_RES_ENTRY& e : table.entries)
                if (window && e.fVirt == fVirt && e.key == vk) return false;
        }
        child.MDIActivate();
        Settle();
        return !frame.IsCommandEnabled(entry->cmd);
    }
    // The keys of the menus pressed in the child frame's view; the commands without a handler
    // there.
    std::set<UINT> TryKeys(CMDIChildWnd& child, const std::vector<UINT>& menus)
    {
        std::set<UINT> unhandled;
        for (const tagSHOWN_KEY& shown : KeysOf(menus)) {
            SCOPED_TRACE(shown.key.text + " of menu " + std::to_string(shown.menu));
            if (shown.key.kind == EKeyKind::wizardWord || IsFrameHandled(shown.key)) continue;
            if (shown.key.kind == EKeyKind::accelerator && !Handled(child, shown.command)) unhandled.insert(shown.command);
            const bool greyed = IsGreyedOwnKey(child, shown.key.fVirt, shown.key.vk);
            const std::vector<UINT> commands = Press(child, shown.key);
            if (shown.key.kind == EKeyKind::windowKey || greyed) {
                // The focused window gets the key: no table takes it (a frame key whose item is
                // greyed goes on as well: Alt+S is then the menu bar's "系統(&S)").
                EXPECT_FALSE(m_bTaken);
                EXPECT_TRUE(commands.empty());
                continue;
            }
            EXPECT_TRUE(m_bTaken);
            EXPECT_EQ(commands.empty() ? 0u : commands.front(), shown.command);
        }
        return unhandled;
    }

    CTempFolder m_dir;
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
    std::unique_ptr<CAppContext> m_context;
    std::unique_ptr<CWispTraderApp> m_app;
    std::vector<std::string> m_opened;
    bool m_bTaken = false;
    bool m_bFocused = false;
};

TEST_F(RunningProgramTest, EveryKeyAMenuShowsReachesItsCommandWithTheChartAndTheQuoteListActive)
{
    ASSERT_TRUE(Start());
    CMDIChildWnd* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(dynamic_cast<CStkChartView*>(chart->GetActiveView()), nullptr);
    CChildListFrame* list = CChildListFrame::Instance();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(dynamic_cast<CStkListView*>(list->GetActiveView()), nullptr);

    // A window's own keys reach a handler in it; the frame's keys one in the list or the chart.
    EXPECT_EQ(TryKeys(*list, kListMenus), std::set<UINT>());
    EXPECT_EQ(TryKeys(*chart, kChartMenus), std::set<UINT>());
    const std::set<UINT> notInList = TryKeys(*list, FrameMenus());
    for (UINT command : TryKeys(*chart, FrameMenus()))
        EXPECT_FALSE(notInList.count(command)) << command << " has no handler";
    // Every entry of every table sends a command that some target handles in its window (the
    // main frame's table serves both).
    for (const tagACCEL_RES& table : GetBuiltInResources().accelerators)
        for (const tagACCEL_RES_ENTRY& entry : table.entries) {
            const bool inList = table.id != IDR_CHART_TEMPLATE && Handled(*list, entry.cmd);
            const bool inChart = table.id != IDR_LIST_TEMPLATE && Handled(*chart, entry.cmd);
            EXPECT_TRUE(inList || inChart) << table.id << ": " << entry.cmd << " has no handler";
        }
}

// The command each key of a window sends: the frame's own keys and its one-key keys, then the
// child frame's table (none: 0), then the main frame's, as the frame translates them.
std::map<std::pair<BYTE, WORD>, UINT> KeysOfWindow(const CMainFrame& frame, UINT childTable)
{
    std::map<std::pair<BYTE, WORD>, UINT> keys;
    for (HACCEL table : {frame.GetOwnAccelerators(), frame.GetOneKeyAccelerators()}) {
        std::vector<ACCEL> own(static_cast<size_t>(CopyAcceleratorTable(table, nullptr, 0)));
        CopyAcceleratorTable(table, own.data(), static_cast<int>(own.size()));
        for (const ACCEL& a : own) keys.try_emplace({a.fVirt, a.key}, a.cmd);
    }
    for (UINT id : {childTable, static_cast<UINT>(IDR_MAINFRAME)})
        for (const tagACCEL_RES& table : GetBuiltInResources().accelerators)
            if (table.id == id)
                for (const tagACCEL_RES_ENTRY& e : table.entries) keys.try_emplace({e.fVirt, e.key}, e.cmd);
    return keys;
}

struct tagWINDOW_KEY {
    UINT table;  // the child frame's table: the window
    BYTE fVirt;
    WORD vk;
    UINT command;
    const char* why;
};

// Keys a window serves whatever its menus show.
constexpr tagWINDOW_KEY kRequiredKeys[] = {
    {IDR_LIST_TEMPLATE, FVIRTKEY, VK_F10, 32863, "the company text opens with F10 wherever a security is selected"},
    {IDR_CHART_TEMPLATE, FVIRTKEY, VK_F10, 32863, "the company text opens with F10 wherever a security is selected"},
};

// Keys the focused window takes before any table, with the effect of the table's command (on
// the list's first row).
constexpr tagWINDOW_KEY kWindowsOwnKeys[] = {
    {IDR_LIST_TEMPLATE, FVIRTKEY | FCONTROL, VK_RETURN, 32710, "the list's Enter opens the chart, in a new window with Ctrl"},
};

// The frame's keys of commands a window has no use for: the item is greyed there, and the key
// does nothing but go on to the window (Alt+S to the menu bar's "系統(&S)").
constexpr tagWINDOW_KEY kGreyedKeys[] = {
    {IDR_LIST_TEMPLATE, FVIRTKEY, VK_F11, ID_EX_RIGHTS, "the ex-rights adjustment of a chart's bars"},
    {IDR_LIST_TEMPLATE, FVIRTKEY | FALT, 'S', ID_ALT_S, "the intraday chart's statistics sub area"},
};

void SelectFirstRow(CChildListFrame& list)
{
    auto* view = dynamic_cast<CStkListView*>(list.GetActiveView());
    ASSERT_TRUE(view != nullptr && view->GetListCtrl().GetItemCount() > 0);
    view->GetListCtrl().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

const tagWINDOW_KEY* FindKey(std::span<const tagWINDOW_KEY> keys, UINT table, BYTE fVirt, WORD vk)
{
    for (const tagWINDOW_KEY& k : keys)
        if (k.table == table && k.fVirt == fVirt && k.vk == vk) return &k;
    return nullptr;
}

// What a trader types into a text field, whatever the frame's tables say: letters, digits and
// space with or without Shift, the editing keys, and with Ctrl select-all, the clipboard and undo.
bool IsTypedIntoAField(BYTE fVirt, WORD vk)
{
    if ((fVirt & FALT) != 0) return false;
    const bool editing = vk == VK_BACK || vk == VK_DELETE || vk == VK_INSERT || vk == VK_HOME || vk == VK_END ||
                         vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN;
    if ((fVirt & FCONTROL) != 0) return editing || (vk != 0 && std::strchr("ACVXYZ", vk) != nullptr);
    return editing || vk == VK_SPACE || (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z');
}

// The text a key types: a letter or digit, capital with Shift; empty for the others.
std::string TypedText(BYTE fVirt, WORD vk)
{
    if ((fVirt & (FCONTROL | FALT)) != 0 || !((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))) return {};
    const bool shift = (fVirt & FSHIFT) != 0;
    return std::string(1, static_cast<char>(vk >= 'A' && !shift ? std::tolower(vk) : vk));
}

// Where the focus is when a frame key is typed: a text field, and what holds it.
enum class EField {
    modalDialog,            // a modal dialog of the frame: the frame is disabled
    modelessWindowsDialog,  // a modal dialog of a modeless tool window: the frame is not
    cellEditor,             // a list cell's in-place editor in such a dialog
};

TEST_F(RunningProgramTest, EveryKeyTypedActsInTheFocusedViewAndGoesToAFocusedTextFieldAsItsText)
{
    ASSERT_TRUE(Start());
    CMDIChildWnd* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    CChildListFrame* list = CChildListFrame::Instance();
    ASSERT_NE(list, nullptr);
    CMainFrame& frame = *m_app->GetMainFrame();
    for (auto [child, table] : {std::pair<CMDIChildWnd*, UINT>{list, IDR_LIST_TEMPLATE}, {chart, IDR_CHART_TEMPLATE}}) {
        std::map<std::pair<BYTE, WORD>, UINT> keys = KeysOfWindow(frame, table);
        for (const tagWINDOW_KEY& k : kRequiredKeys)
            if (k.table == table) EXPECT_EQ(keys.try_emplace({k.fVirt, k.vk}, 0).first->second, k.command) << k.why;
        for (const auto& [key, command] : keys) {
            const auto [fVirt, vk] = key;
            SCOPED_TRACE("key " + std::to_string(vk) + " with modifiers " + std::to_string(fVirt) + " in the window of table " +
                         std::to_string(table) + ", command " + std::to_string(command));
            const tagWINDOW_KEY* own = FindKey(kWindowsOwnKeys, table, fVirt, vk);
            if (own) SelectFirstRow(*list);
            const bool greyed = IsGreyedOwnKey(*child, fVirt, vk);
            EXPECT_TRUE(greyed || !FindKey(kGreyedKeys, table, fVirt, vk)) << "enabled now";
            const std::vector<UINT> commands = Type(*child, fVirt, vk);
            ASSERT_TRUE(m_bFocused);
            if (own) {
                EXPECT_TRUE(commands.empty()) << own->why;
                CMDIChildWnd* opened = m_app->GetMainFrame()->MDIGetActive();
                EXPECT_TRUE(opened != child && opened != chart && dynamic_cast<CStkChartView*>(opened->GetActiveView()))
                    << own->why;
                continue;
            }
            if (greyed) {
                EXPECT_TRUE(commands.empty()) << "a greyed item's key does nothing";
                continue;
            }
            EXPECT_EQ(commands.empty() ? 0u : commands.front(), command);
            // A registered command's window may be a subsystem this program does not link.
            const tagREGISTERED_COMMAND* registered = CWindowRegistry::FindCommand(command);
            EXPECT_TRUE(Handled(*child, command) || (registered && registered->run)) << "no handler";
        }
    }

    // The frame's keys with a text field focused, the quote list behind: what the field types or
    // edits with is its text; the other keys act as in the list, none while the frame is disabled.
    frame.SendMessage(WM_COMMAND, ID_RANKING_BLOCK, 0);
    Settle();
    CSortedListsDlg* ranking = CSortedListsDlg::GetInstance();
    ASSERT_TRUE(ranking != nullptr && ::IsWindow(ranking->GetSafeHwnd()));
    const std::map<std::pair<BYTE, WORD>, UINT> keys = KeysOfWindow(frame, 0);
    for (const EField place : {EField::modalDialog, EField::modelessWindowsDialog, EField::cellEditor}) {
        SCOPED_TRACE("field " + std::to_string(static_cast<int>(place)));
        CInputDlg input(FALSE, place == EField::modalDialog ? static_cast<CWnd*>(&frame) : ranking);
        CParamOptDlg cells(ranking);
        CDialog& dialog = place == EField::cellEditor ? static_cast<CDialog&>(cells) : input;
        // The field the key goes to, made again when a window a key opened took the focus from it.
        const auto field = [&]() -> CWnd* {
            if (place != EField::cellEditor) return dialog.GetDlgItem(IDC_INPUT_TEXT);
            CGridListCtrl& grid = cells.GetList();
            if (grid.GetItemCount() == 0) grid.InsertItem(0, "1");
            CInPlaceEdit* editor = grid.GetCellEditor();
            return editor ? editor : grid.BeginCellEdit(0, 2);
        };
        int typed = 0;
        CDialog::SetModalHook([&](CDialog& shown) {
            if (&shown != &dialog) {
                shown.EndDialog(IDCANCEL);  // what a key opened
                return;
            }
            for (const auto& [key, command] : keys) {
                const auto [fVirt, vk] = key;
                SCOPED_TRACE("key " + std::to_string(vk) + " with modifiers " + std::to_string(fVirt) + ", command " +
                             std::to_string(command));
                const bool greyed = IsGreyedOwnKey(*list, fVirt, vk);
                dialog.SetActiveWindow();  // a window a key opened may have taken it
                Settle();
                CWnd* pField = field();
                ASSERT_NE(pField, nullptr);
                pField->SetWindowText("");
                pField->SetFocus();
                Settle();
                ASSERT_EQ(CWnd::GetFocus(), pField);
                const std::vector<UINT> commands = TypeHere(*list, fVirt, vk);
                const bool dialogsOwn = vk == VK_TAB && fVirt == FVIRTKEY;  // it moves the focus or edits
                if (IsTypedIntoAField(fVirt, vk) || dialogsOwn || place == EField::modalDialog || greyed)
                    EXPECT_TRUE(commands.empty());
                else
                    EXPECT_EQ(commands.empty() ? 0u : commands.front(), command);
                if (const std::string text = TypedText(fVirt, vk); !text.empty()) {
                    CWnd* pNow = field();
                    EXPECT_EQ(pNow ? pNow->GetWindowText() : std::string(), text) << "typed into the field";
                    ++typed;
                }
            }
        });
        dialog.DoModal();
        CDialog::SetModalHook([](CDialog& shown) { shown.EndDialog(IDCANCEL); });
        EXPECT_GT(typed, 0);
    }
}

TEST_F(RunningProgramTest, TheFormulaTreesIndicatorSortAndTheStatusWindowsChartOpenerReachTheirWindows)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenChart(), nullptr);
    auto* indicator = new CIndicator;
    indicator->m_strName = "MA";
    CProgramObject<CFormulaTree>::Get()->AddFormula(indicator, FML_INDICATOR, FALSE);
    CFmlTreeWnd* tree = CFmlTreeWnd::GetMainTree();
    ASSERT_NE(tree, nullptr);
    tree->Reload();
    const HTREEITEM hItem = tree->FindFormulaItem(indicator);
    ASSERT_NE(hItem, nullptr);
    tree->SelectItem(hItem);
    // "指標排序": the quote list comes forward and its new sort column's picker opens on the
    // indicator.
    int pickers = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
        pickers += dynamic_cast<CSeleFmlDlg*>(&dialog) != nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    tree->SendMessage(WM_COMMAND, kIndicatorSortCommand, 0);
    Settle();
    CChildListFrame* list = CChildListFrame::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(m_app->GetMainFrame()->MDIGetActive(), list);
    auto* view = dynamic_cast<CStkListView*>(list->GetActiveView());
    ASSERT_TRUE(view != nullptr && view->GetFormulaColumns() != nullptr);
    EXPECT_EQ(view->GetFormulaColumns()->GetLastFormula(), indicator);
    EXPECT_EQ(pickers, 1);

    // The status window's alerts and events open the chart of their security and period.
    const StkHandle stk = GetStkData()->AddStk(GetStkData()->GetMarket(0), "2317", "鴻海", {});
    ASSERT_TRUE(StatusSources().openChart);
    StatusSources().openChart(stk, kDayPeriod);
    Settle();
    auto* shown = dynamic_cast<CStkChartView*>(m_app->GetMainFrame()->MDIGetActive()->GetActiveView());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetViewStk(), stk);
    EXPECT_EQ(shown->GetPeriod(), kDayPeriod);
}

}  // namespace
