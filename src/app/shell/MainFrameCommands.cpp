// The main frame's own commands: the index charts, named blocks and ranking pairs, the built-in
// indicators on the active chart, the options boards, re-initialising the data, the defaults,
// the account book, the start-up password, help and web pages, and the plug-ins.
#include <filesystem>
#include <iterator>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/OptionListLink.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/IniFile.h"
#include "app/SettingsKeys.h"
#include "foundation/StartupPassword.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildInvestFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/OutsideProgram.h"
#include "trading/orderlink/PlugSt.h"
#include "app/shell/WorkspaceOptions.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaTree.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/ProgramObject.h"
#include "history/TickWriter.h"
#include "platform/base/PathMap.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/Shell.h"
#include "platform/sys/UiService.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/View.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"
#include "settings/PwdEditDlg.h"
#include "settings/SetRemoteAlertDlg.h"
#include "settings/SystemOptions.h"
#include "widgets/status/StatusInfoDlg.h"

namespace {

// The built-in formulas of commands 33413 to 33417 (indicators) and 154 to 156 (trading systems).
struct tagBUILT_IN_FORMULA {
    UINT nCommand;
    const char* pszName;
    int nKind;
};
constexpr tagBUILT_IN_FORMULA kBuiltInFormulas[] = {
    {33413, "MACD", 0}, {33414, "SAR", 0}, {33415, "KDJ", 0}, {33416, "RSI", 0}, {33417, "OBV", 0},
    {154, "1.策略一", 2}, {155, "2.策略二", 2}, {156, "3.玉米日線交易系統", 2},
};

// Commands 33384 to 33395: a named block, or (empty name) a ranking pair the ranking window
// registered under its own command.
constexpr const char* kNamedBlocks[] = {
    "上海A股", "上海B股", "上海基金", "上海權證", nullptr, nullptr,
    "深圳A股", "深圳B股", "深圳基金", "深圳權證", nullptr, nullptr,
};
constexpr UINT kAccountBookCommand = 32706;
constexpr UINT kLunarCalendarCommand = 32707;
constexpr UINT kMasterNoticeCommand = 33148;
constexpr UINT kNamedBlockFirst = 33384;
constexpr int kBlockSortColumn = 14;
constexpr UINT kIndexCodeFirst = 33396;
constexpr const char* kIndexCodes[] = {"1A0001", "1A0002", "1A0003", "399001", "399002", "399003"};

constexpr const char* kInitWhileReceiving = "請先結束行情驅動器\n  再做初始化數據\n";
constexpr const char* kInitQuestion = "初始化數據將移除所有市場即時數據。是否繼續?";
constexpr const char* kDefaultsQuestion = "您確定要恢復為系統預設狀態嗎";
constexpr const char* kDefaultsDone = "系統設定已回復，螢幕佈局參數將於程式重啟動後生效";
constexpr const char* kModeNotice = "新模式會在程式下一次啟動的時候生效";
constexpr const char* kNoNotice = "未發現主站通知!";
constexpr const char* kPasswordPrompt = "設定軟體執行密碼，軟體啟動須輸入該密碼";
constexpr const char* kRatesFile = "rates.xml";

constexpr const char* kHomePage = "https://www.morvane.com/lanwisp/";
constexpr const char* kForumPage = "https://forum.morvane.com/";
constexpr const char* kServiceNoticePage = "https://www.morvane.com/weblink.php?v=serviceNotice";
constexpr const char* kTransferHelpPage = "https://www.morvane.com/weblink.php?v=transferHelp";

// What a page command opens: a web page, a file of the user folder, or nothing.
struct tagLINK {
    UINT nCommand;
    const char* pszTarget;
    bool bUserFile;
};
constexpr tagLINK kLinks[] = {
    {32700, kHomePage, false},
    {32701, "TradePlan.wri", true},
    {32702, kForumPage, false},
    {32703, "https://forum.morvane.com/board/analysis", false},
    {32704, "https://forum.morvane.com/board/futures", false},
    {32705, "https://forum.morvane.com/board/newcomers", false},
    {33337, "https://www.morvane.com/download/", false},
    {33368, "https://www.twse.com.tw/", false},
    {33369, "https://www.tpex.org.tw/", false},
    {33370, "https://www.taifex.com.tw/", false},
    {33344, "https://partners.morvane.com/", false},
    {33429, "", false},
    {172, "", false},
};

const tagLINK* FindLink(UINT nID)
{
    for (const tagLINK& link : kLinks)
        if (link.nCommand == nID) return &link;
    return nullptr;
}

// Only web addresses go to the desktop's opener: a configured value is the user's text.
void OpenWebPage(const std::string& address)
{
    if (CShell::IsWebAddress(address)) ShellExecute(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

const CAppPaths* Paths()
{
    return CProgramObject<CAppPaths>::Get();
}

}  // namespace

bool CMainFrame::RunRegisteredCommand(UINT nID)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(nID);
    if (!command) return false;
    command->run(*this);
    return true;
}

void CMainFrame::SaveOptionValues() const
{
    if (const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get()) {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        if (OpenSettingsKey(registry, kSystemKey, true)) settings->SaveOptionValues(registry);
    }
}

StkHandle CMainFrame::PickStk(bool listFirst) const
{
    const tagQUOTE_LIST_ACCESS& list = CWindowRegistry::GetQuoteListAccess();
    const StkHandle listed = list.selectedStk ? list.selectedStk() : StkHandle();
    CStkDoc* doc = m_core.GetDocument();
    const StkHandle current = doc ? doc->GetCurStk() : StkHandle();
    if (listFirst) return listed ? listed : current;
    return current ? current : listed;
}

void CMainFrame::OpenChart(const StkHandle& stk)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    if (CStkDoc* doc = m_core.GetDocument()) request.pBlock = doc->GetCurBlock();
    openers->OpenChartWindow(request);
}

void CMainFrame::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnAccountBook()
{
    const tagSYSTEM_OPTIONS& options = g_Options.System;
    if (options.bOtherInvestBook && !options.strOtherInvestBook.empty()) {
        if (!StartOutsideProgram(options.strOtherInvestBook, {}))
            AfxMessageBox(("無法啟動投資管理程式: " + options.strOtherInvestBook).c_str(), MB_ICONERROR);
        return;
    }
    if (CWnd* book = CChildInvestFrame::Instance()) {
        if (book->IsIconic()) book->ShowWindow(SW_RESTORE);
        MDIActivate(book);
        return;
    }
    // A new account book comes from the subsystem that registered it.
    RunRegisteredCommand(kAccountBookCommand);
}

void CMainFrame::OnUpdateAccountBook(CCmdUI* pCmdUI)
{
    const tagSYSTEM_OPTIONS& options = g_Options.System;
    const bool outside = options.bOtherInvestBook && !options.strOtherInvestBook.empty();
    const bool registered = CWindowRegistry::FindRunnableCommand(kAccountBookCommand) != nullptr;
    pCmdUI->Enable(outside || CChildInvestFrame::Instance() || registered ? TRUE : FALSE);
}

void CMainFrame::OnQuoteList()
{
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->ActivateQuoteList();
}

void CMainFrame::OnNextWindow()
{
    MDINext();
}

void CMainFrame::OnInterfaceMode()
{
    int& mode = g_Options.System.nInterfaceMode;
    mode = mode == 2 ? 1 : 2;
    AfxMessageBox(kModeNotice, MB_ICONINFORMATION);
}

void CMainFrame::OnUpdateInterfaceMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetText(g_Options.System.nInterfaceMode == 2 ? "切換到完整模式" : "切換到精粹模式");
}

void CMainFrame::OnUpdateAutoHideToolbar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_workspace.bAutoHideToolbar ? 1 : 0);
}

void CMainFrame::OnAutoHideWorkspace()
{
    const bool wasOn = m_workspace.bAutoHideWorkspace != 0;
    m_workspace.bAutoHideWorkspace = wasOn ? 0 : 1;
    ShowBar(m_wndWorkspace, wasOn);
}

void CMainFrame::OnUpdateAutoHideWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_workspace.bAutoHideWorkspace ? 1 : 0);
}

LRESULT CMainFrame::OnKbdIndexPosition(WPARAM wParam, LPARAM)
{
    m_nIndexCycle = static_cast<int>(wParam);
    return 0;
}

void CMainFrame::OnNextIndex()
{
    CStkData& store = m_core.GetStore();
    const int markets = store.GetMarketCount();
    if (m_nIndexCycle >= markets || m_nIndexCycle < 0) m_nIndexCycle = 0;
    const auto indexOf = [&](int i) { return i < markets ? store.GetMarket(i)->GetIndexStk() : StkHandle(); };
    StkHandle index = indexOf(m_nIndexCycle);
    if (!index && markets > 0) {
        const int start = m_nIndexCycle;
        do {
            m_nIndexCycle = (m_nIndexCycle + 1) % markets;
            index = indexOf(m_nIndexCycle);
        } while (!index && m_nIndexCycle != start);
    }
    if (!index) index = store.FindStkById(kFallbackIndexLabel);
    OpenChart(index);
    ++m_nIndexCycle;
}

void CMainFrame::OnBoardIndex()
{
    OpenChart(m_core.GetBoardStk(0));
}

void CMainFrame::OnClockPane()
{
    SendMessage(WM_COMMAND, kLunarCalendarCommand, 0);
}

void CMainFrame::OnIndexCode(UINT nID)
{
    const UINT offset = nID - kIndexCodeFirst;
    if (offset < std::size(kIndexCodes)) OpenChart(m_core.GetStore().FindStk(kIndexCodes[offset], false));
}

void CMainFrame::OnNamedBlock(UINT nID)
{
    const UINT offset = nID - kNamedBlockFirst;
    if (offset >= std::size(kNamedBlocks)) return;
    if (!kNamedBlocks[offset]) {
        RunRegisteredCommand(nID);  // the ranking window's market pair
        return;
    }
    CStkBlock* block = m_core.GetStore().FindBlockByName(kNamedBlocks[offset]);
    const tagQUOTE_LIST_ACCESS& list = CWindowRegistry::GetQuoteListAccess();
    if (block && list.showSortedBlock) list.showSortedBlock(block, kBlockSortColumn);
}

void CMainFrame::OnListCommand(UINT nID)
{
    const tagQUOTE_LIST_ACCESS& list = CWindowRegistry::GetQuoteListAccess();
    if (list.postListCommand) list.postListCommand(nID);
}

CFormula* CMainFrame::BuiltInFormula(int index)
{
    // Looked up once: the library keeps its formula objects for the run.
    if (!m_builtInLooked[index]) {
        const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
        if (!library) return nullptr;
        m_builtInFormulas[index] = library->FindFormula(kBuiltInFormulas[index].pszName, kBuiltInFormulas[index].nKind);
        m_builtInLooked[index] = true;
    }
    return m_builtInFormulas[index];
}

void CMainFrame::OnBuiltInFormula(UINT nID)
{
    for (int i = 0; i < static_cast<int>(std::size(kBuiltInFormulas)); ++i) {
        if (kBuiltInFormulas[i].nCommand != nID) continue;
        CMDIChildWnd* child = MDIGetActive();
        auto* chart = dynamic_cast<CStkChartViewBase*>(child ? child->GetActiveView() : nullptr);
        if (!chart) return;
        if (CFormula* formula = BuiltInFormula(i)) chart->ApplyFormula(formula);
        return;
    }
}

void CMainFrame::OnNewFormula(UINT nID)
{
    // The new formula goes into the library the management pane's tree shows.
    CFmlTreeWnd* tree = CFmlTreeWnd::GetMainTree();
    if (tree && tree->NewFormula(static_cast<int>(nID - 33320), std::string())) tree->Reload();
}

void CMainFrame::OnUpdateNewFormula(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CFmlTreeWnd::GetMainTree() ? TRUE : FALSE);
}

void CMainFrame::OnOptionsForSelection()
{
    CMDIChildWnd* child = MDIGetActive();
    auto* role = dynamic_cast<CStkViewBase*>(child ? child->GetActiveView() : nullptr);
    const bool listActive = role && role->GetStkViewRole() == EStkViewRole::quoteList;
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->OpenOptionsWindow(PickStk(listActive), false);
}

void CMainFrame::OnOptionsNewWindow()
{
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->OpenOptionsWindow(PickStk(false), true);
}

void CMainFrame::OnOptionsBoard()
{
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->OpenOptionsWindow(StkHandle(), false);
}

void CMainFrame::OnInitData()
{
    if (m_core.GetLink().m_bReceiving) {
        AfxMessageBox(kInitWhileReceiving, MB_ICONWARNING);
        return;
    }
    if (AfxMessageBox(kInitQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    CStkData& store = m_core.GetStore();
    CTickWriter& writer = m_core.GetTickWriter();
    writer.Stop();
    // The loaded securities stay; their real-time data goes and the day starts afresh.
    store.ClearAllRealtime(false);
    for (int i = 0; i < store.GetMarketArraySize(); ++i) m_core.GetPackets().DropBackfill(store.GetMarket(i)->GetMarketCode());
    writer.Start();
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->BroadcastListReload();
    if (COptionListLink* options = GetOptionListLink()) {
        options->LoadOptionRates(store.GetDataFolder() + kRatesFile);
        options->ClearTotals();
    }
}

void CMainFrame::OnRestoreDefaults()
{
    if (::MessageBox(m_hWnd, kDefaultsQuestion, "警告", MB_YESNO | MB_ICONWARNING) != IDYES) return;
    if (CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get()) {
        settings->ResetOptionTables();
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        CGlobalSettings::ClearWorkspaceSettings(registry);
    }
    SaveOptionValues();
    ::MessageBox(m_hWnd, kDefaultsDone, "通知", MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OnMasterNotice()
{
    const CAppPaths* paths = Paths();
    const std::string notice = paths ? paths->NewsDir + "note.htm" : std::string();
    std::error_code ec;
    if (notice.empty() || !std::filesystem::is_regular_file(MapPath(notice), ec)) {
        AfxMessageBox(kNoNotice, MB_ICONINFORMATION);
        return;
    }
    if (!RunRegisteredCommand(kMasterNoticeCommand)) ShellExecute(nullptr, "open", notice.c_str(), nullptr, nullptr, SW_SHOW);
}

void CMainFrame::OnOnlineHelp()
{
    const CAppPaths* paths = Paths();
    std::string address;
    if (paths) {
        CIniFile ini(MapPath(paths->IniFilePath));
        if (ini.ReadFile()) address = ini.GetValue("HelpOnline", "HelpUrl");
        if (address.empty()) address = paths->HelpUrl;
    }
    OpenWebPage(address.empty() ? CAppPaths::kHelpUrl : address);
}

void CMainFrame::OnOpenLink(UINT nID)
{
    const tagLINK* link = FindLink(nID);
    if (!link || !*link->pszTarget) return;
    const tagSYSTEM_OPTIONS& options = g_Options.System;
    if (nID == 32700 && !options.strHomePageUrl.empty()) return OpenWebPage(options.strHomePageUrl);
    if (!link->bUserFile) return OpenWebPage(link->pszTarget);
    const CAppPaths* paths = Paths();
    if (!paths) return;
    const std::string file = paths->UserDir + link->pszTarget;
    if (ShellExecute(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOW) <= 32)
        AfxMessageBox(("無法開啟檔案: " + file).c_str(), MB_ICONWARNING);
}

void CMainFrame::OnServiceNotice()
{
    const std::string& configured = g_Options.System.strNoticeUrl;
    OpenWebPage(configured.empty() ? kServiceNoticePage : configured);
}

void CMainFrame::OnTransferHelp()
{
    OpenWebPage(kTransferHelpPage);
}

void CMainFrame::OnStartupPassword()
{
    CPwdEditDlg dialog(TRUE, this);
    dialog.SetAccountForm(false);
    dialog.SetPrompt(kPasswordPrompt);
    if (dialog.DoModal() != IDOK) return;
    // An empty password removes the question at start-up.
    std::string key;
    if (!dialog.GetPassword().empty()) {
        key = MakeStartupPasswordKey(dialog.GetPassword());
        if (key.empty()) {
            AfxMessageBox("無法設定啟動密碼: 系統無法產生隨機數。", MB_ICONERROR);
            return;
        }
    }
    g_Options.System.strStartupPasswordKey = key;
    g_Options.System.dwStartupPasswordHash = 0;
    if (!SaveSystemOptions()) AfxMessageBox("無法儲存啟動密碼。", MB_ICONERROR);
}

void CMainFrame::OnInstallFolder()
{
    if (const CAppPaths* paths = Paths()) ShellExecute(nullptr, "open", paths->AppDir.c_str(), nullptr, nullptr, SW_SHOW);
}

void CMainFrame::OnUpdateProgramFolder(CCmdUI* pCmdUI)
{
    pCmdUI->SetText((g_Options.System.strAppTitle + "資料夾").c_str());
}

void CMainFrame::OnRemoteAlert()
{
    CSetRemoteAlertDlg dialog(g_Options.Sms);
    if (dialog.DoModal() != IDOK) return;
    g_Options.Sms = dialog.GetSettings();
    // The gateway password goes to the user's store, never into the options file.
    if (!SaveSystemOptions()) AfxMessageBox("無法儲存手機短信遠程報警設定。", MB_ICONERROR);
}

void CMainFrame::OnStatusInfo()
{
    if (m_pStatusInfo) m_pStatusInfo->ShowPage(m_pStatusInfo->GetCurrentPage());
}

void CMainFrame::OnPlugin(UINT nID)
{
    const auto index = static_cast<size_t>(nID - kPluginFirst);
    if (index < GetPlugins().size()) m_core.Entries().openPlugin.Each(static_cast<int>(index));
}

void CMainFrame::OnUpdatePlugin(CCmdUI* pCmdUI)
{
    const auto index = static_cast<size_t>(pCmdUI->m_nID - kPluginFirst);
    pCmdUI->Enable(index < GetPlugins().size() && !m_core.Entries().openPlugin.IsEmpty() ? TRUE : FALSE);
}

LRESULT CMainFrame::OnOpenStockChart(WPARAM, LPARAM text)
{
    if (!text) return 0;
    const std::string request(reinterpret_cast<const char*>(text));
    const size_t colon = request.find(':');
    if (colon == std::string::npos || colon == 0) return 0;
    OpenChart(m_core.GetStore().FindStk(request.substr(colon + 1), true));
    return 0;
}

// The driver's passed-on text is the broker queue it answers a kind-22 request with.
LRESULT CMainFrame::OnDriverPassthrough(WPARAM text, LPARAM)
{
    const CWindowRegistry::BrokerQueueWindow& show = CWindowRegistry::GetBrokerQueueWindow();
    if (show && text != 0) show(*this, reinterpret_cast<const char*>(text));
    return 0;
}

// A chart's "優選交易系統": the test window of the security the message carries.
LRESULT CMainFrame::OnBestTradeSystem(WPARAM, LPARAM ticket)
{
    if (StkHandle stk = CStkTickets::Take(ticket)) m_core.Entries().openTradeSystemTest.Each(stk);
    return 0;
}

LRESULT CMainFrame::OnPluginEvent(WPARAM wParam, LPARAM lParam)
{
    m_core.Entries().handlePluginMessage.Each(wParam, lParam);
    return 0;
}
