/*
 * Brings the program up from its command line to a running main frame and takes it down again.
 * InitInstance settles the installation folder and starts a list of steps; the bool methods here
 * are such steps and report whether the start can go on. They build on each other through members
 * such as m_strAppDir, m_pCore, m_hMainFrame and m_pWindows. ExitInstance undoes the work and must
 * cope with a start that stopped early, so it tests pointers and flags before it uses or saves
 * anything.
 */
#include "app/shell/WispTraderApp.h"

#include <filesystem>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "analysis/stats/PatternTree.h"
#include "app/AppIni.h"
#include "app/AppPaths.h"
#include "app/DataBackup.h"
#include "app/FncDataLink.h"
#include "app/GlobalSettings.h"
#include "app/LayoutlArray.h"
#include "app/LogSwitch.h"
#include "app/ShellMessages.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStartup.h"
#include "app/SettingsUpgrade.h"
#include "foundation/StartupPassword.h"
#include "app/UpdateInstaller.h"
#include "app/shell/FrameDriverHost.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/AboutDlg.h"
#include "app/shell/ExitSignalWnd.h"
#include "app/shell/AddPlugDlg.h"
#include "app/shell/SharedImageLists.h"
#include "app/shell/SplashWnd.h"
#include "app/shell/TipDlg.h"
#include "app/shell/ShellShortcut.h"
#include "app/shell/WorkspaceOptions.h"
#include "drawing/StkDrawObjects.h"
#include "formulas/EncryptXOR.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/StkIndiReport.h"
#include "formulas/editor/FncEditDlg.h"
#include "formulas/editor/FormulaTreeDialogs.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/LogThread1.h"
#include "foundation/ProgramObject.h"
#include "foundation/SimpleLog.h"
#include "foundation/StartupPlace.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/VersionText.h"
#include "history/HisFileSet.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"
#include "net/InfoMineManage.h"
#include "options/OptionsData.h"
#include "platform/base/File.h"
#include "platform/base/FloatTraps.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/ModuleLoader.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/InstanceChecker.h"
#include "platform/ui/ToolBarsCustomizeDialog.h"
#include "platform/ui/VisualLook.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"
#include "quotedriver/StkDrvData.h"
#include "res/FrameRes.h"
#include "settings/ColorFontSchemes.h"
#include "settings/InputDlg.h"
#include "settings/OptionHandOver.h"
#include "settings/OptionSlots.h"
#include "settings/StkDataStartup.h"
#include "settings/SystemOptions.h"

namespace {

namespace fs = std::filesystem;

// LoadSettings compares this with the stored "Build" value and drops the saved window state when
// they differ.
constexpr const char* kBuildStamp = "230612";
// The check refuses this version too: a driver has to be newer than 3.0.44.0.
constexpr const char* kOldestDriver = "3.0.44.0";
constexpr DWORD kDriverSilenceMs = 2000;
constexpr std::uintmax_t kLowDiskMegabytes = 20;

// The installation folder: "--appdir DIR", else the program's own folder.
std::string FindAppDir(const std::vector<std::string>& args)
{
    // The loop stops one short of the end, so a closing "--appdir" without a folder is ignored. A
    // relative folder is made absolute against the current directory.
    for (size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--appdir") return fs::absolute(args[i + 1]).lexically_normal().string();
    const std::string own = CProcess::GetOwnPath();
    return own.empty() ? fs::current_path().string() : fs::path(own).parent_path().string();
}

}  // namespace

IMPLEMENT_DYNAMIC(CWispTraderApp, CWinAppEx)

BEGIN_MESSAGE_MAP(CWispTraderApp, CWinAppEx)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_TIP_OF_DAY, OnTipOfTheDay)
    ON_COMMAND(CWispTraderApp::kPluginListCommand, OnPluginList)
    ON_COMMAND(CWispTraderApp::kCustomizeCommand, OnCustomize)
END_MESSAGE_MAP()

CWispTraderApp::CWispTraderApp() : CWinAppEx("Lanwisp") {}

// Defined here, where the includes give the complete types that the unique_ptr members need to
// delete their objects.
CWispTraderApp::~CWispTraderApp() = default;

CWispTraderApp* GetWispTraderApp()
{
    return dynamic_cast<CWispTraderApp*>(AfxGetApp());
}

// Looks the frame up by its handle and checks the type, so callers must be ready for null.
CMainFrame* CWispTraderApp::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(CWnd::FromHandle(m_hMainFrame));
}

bool CWispTraderApp::HasArgument(const std::string& argument) const
{
    // This is a case-sensitive search in the whole command line, so the text is also found inside
    // a longer argument.
    return m_strCmdLine.find(argument) != std::string::npos;
}

// A step that failed always stops the start. One that succeeded still stops it when an exit was
// requested before the frame exists. m_pExitSignal must have been made by then, which is why
// InitInstance makes it early.
bool CWispTraderApp::Proceed(bool stepDone)
{
    // Once the frame exists it takes the request and closes from the loop.
    return stepDone && (m_hMainFrame != nullptr || !m_pExitSignal->IsExitRequested());
}

BOOL CWispTraderApp::InitInstance()
{
    CWinAppEx::InitInstance();
    // Ctrl+C and the session's end are heard from here on, also while a start-up box waits.
    m_pExitSignal = std::make_unique<CExitSignalWnd>();
    m_pExitSignal->Create();
    // The folder is settled before any step runs, since the steps build their paths from
    // m_strAppDir.
    m_strAppDir = FindAppDir(m_args);
    SetAppDir(m_strAppDir);
    // Formula plug-ins and the time-pipe add-on load only from the installation.
    CModuleLoader::SetInstallFolder(m_strAppDir);
    m_steps = CStartupSteps();
    AddOwnSteps();
    m_steps.AddAll(CStartupSteps::Program());
    // FALSE means the message loop is never entered, but ExitInstance still runs and cleans up
    // what was started.
    return m_steps.Start() ? TRUE : FALSE;
}

std::string CWispTraderApp::RunningMarkerPath() const
{
    return MapPath(m_strAppDir + "\\System\\running.lock");
}

// Runs the checks that can refuse a start: the folder's lock, the driver, a shortcut request and a
// trial of the data files. The lock comes first because everything after it may touch files of a
// running instance.
bool CWispTraderApp::CheckInstallation()
{
    // The lock file and the running marker both lie in this folder.
    EnsureDirExists(m_strAppDir + "\\System", 0);
    // One instance per folder first: a second start leaves the running one's marker alone.
    m_pInstance = std::make_unique<CInstanceChecker>(m_strAppDir + "\\System\\Lanwisp52_MMF.lock");
    if (!m_pInstance->TrackFirstInstanceRunning()) {
        AfxMessageBox("已有相同位置資料夾下的程式正在使用中...");
        return false;
    }
    // Set only once the lock is won; RemoveRunningMarker relies on it. From here a refused start
    // also has its marker removed on exit.
    m_bInstanceHeld = true;
    const std::string marker = RunningMarkerPath();
    std::error_code ec;
    // ExitInstance removes the marker, so one still lying here means that the last run did not get
    // that far. InstallLinks hands the result to the driver host.
    m_bUncleanExit = fs::exists(marker, ec);
    if (!m_bUncleanExit) {
        CFile file;
        file.Open(marker.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    }
    if (!CheckDriver() || !HandleShortcut()) return false;
    HisStorageMap blocks;
    // The storages are opened as a trial: blocks is local and goes when the method returns.
    if (!OpenGlobalStorage(blocks, 50, m_strAppDir + "\\DATA\\", m_strAppDir + "\\StkBlock\\")) {
        AfxMessageBox("檔案創建測試失敗，請檢查軟體是否已加入防毒軟體的排除清單!");
        return false;
    }
    return true;
}

bool CWispTraderApp::CheckDriver()
{
    const std::string driver = MapPath(m_strAppDir + "\\System\\ZVSTKDRV.EXE");
    std::error_code ec;
    if (!fs::exists(driver, ec)) {
        AfxMessageBox("行情驅動程式ZVSTKDRV.EXE被移除! 請檢查!");
        return false;
    }
    // A driver that tells no version, or not within the wait, counts as too old.
    std::string version;
    // White space is trimmed first, because a program's output usually ends in a line break that
    // is no part of the version.
    if (!CProcess::ReadOutput({driver, "--version"}, version, kDriverSilenceMs) ||
        CompareVersionText(TrimWhiteStd(version), kOldestDriver) <= 0) {
        AfxMessageBox("行情驅動程式版本過低, 請升級!");
        return false;
    }
    return true;
}

// True means that no shortcut was asked for and the start goes on. With "shortcut NAME" the method
// makes the shortcut, or tells why not, and returns false in both cases, so the program ends
// without opening.
bool CWispTraderApp::HandleShortcut()
{
    // The installation folder's option is the launcher's, not one of the program's arguments.
    std::vector<std::string> args;
    // Skips the option and its folder together: {program, --appdir, D, -shortcut, Name} becomes
    // {program, -shortcut, Name}. Index 0 is kept as the program's name.
    for (size_t i = 0; i < m_args.size(); ++i) {
        if (i > 0 && m_args[i] == "--appdir") ++i;
        else args.push_back(m_args[i]);
    }
    if (args.size() < 3) return true;
    std::string option = args[1];
    // One leading sign is taken off, so "shortcut", "-shortcut" and "/shortcut" are the same.
    if (!option.empty() && (option[0] == '-' || option[0] == '/')) option.erase(0, 1);
    if (option != "shortcut") return true;
    if (!CreateShellShortcut(m_strAppDir, args[2], CProcess::GetOwnPath()))
        AfxMessageBox("捷徑名稱必須是單純的檔名: " + args[2]);
    return false;
}

// Decides whether a start without the user's settings may go on. A damaged store lets it continue
// with defaults after a message; a store that could not be opened at all stops it.
bool CWispTraderApp::TakeDamagedSettings(const CRegistryStore& store)
{
    switch (store.LastOpened()) {
    case CRegistryStore::EOpened::setAside:
        AfxMessageBox("設定檔 registry.lwr 已損壞，已另存為 registry.lwr.err，本次以預設設定啟動。");
        break;
    case CRegistryStore::EOpened::damagedInPlace:
        AfxMessageBox("設定檔 registry.lwr 已損壞且無法另存，本次以預設設定啟動，設定不會儲存。");
        break;
    default:
        AfxMessageBox("設定檔無法開啟，找不到使用者資料夾 " + MapPath(m_strAppDir + "\\User"));
        return false;
    }
    // OpenMainFrame's save step reads this flag and then leaves the last window layout unwritten.
    m_bSettingsLost = true;
    return true;
}

// Opens the settings store and loads from it in order of need: clean-up and option updates come
// before the options are read, and the look is applied last, from the options just loaded. Only a
// store that cannot be used at all returns false.
bool CWispTraderApp::LoadSettings()
{
    SetFloatingPointTraps(GetAppIniBool("System", "FloatingException"));
    CRegistryStore& store = CRegistryStore::CurrentUser();
    if (!OpenSettingsStore(m_strAppDir, store) && !TakeDamagedSettings(store))
        return false;
    // The profile's sections lie under the system key: the frame's window state in
    // "NewFrameSettings" (kWorkspaceKey, which a new build and 33308 clear), the settings in
    // "Settings".
    SetRegistryProfileKey(kSystemKey);
    CBCGPRegImpl registry(store);
    std::string build;
    // A store without a "Build" value is left alone; only a value that differs clears the window
    // state.
    if (OpenSettingsKey(registry, kSystemKey, false) && registry.ReadString("Build", build) && build != kBuildStamp)
        registry.DeleteKey(kWorkspaceKey, FALSE);
    // The file's presence is the switch: the log opens only when WispLog.txt already lies in the
    // installation folder.
    if (CSimpleLog* log = CProgramObject<CSimpleLog>::Get(); log && fs::exists(MapPath(m_strAppDir + "\\WispLog.txt"))) {
        log->Open(m_strAppDir, "WispLog.txt", 0, false);
        log->SetLevel(3);
        log->Enable(true);
    }
    InitLogging();
    // Asked before the clean-up and the updates, so that their work on the registry can't change
    // the answer.
    m_bFirstRun = !OpenSettingsKey(registry, std::string(kSystemKey) + "\\BCGWorkspace", false);
    UpgradeCleanup(m_strAppDir, registry);
    ApplyOptionUpdates(m_strAppDir, registry);
    if (GetTimeZoneHours() != 8) AfxMessageBox("請檢查您的電腦時區，在中國請設定為東八區(GMT+08:00)");
    m_pWorkspace = std::make_unique<CWorkspaceOptions>(store);
    m_pWorkspace->Load(m_bFirstRun);
    // Has to follow Load, which supplies the option.
    CStkDoc::SetStkSyncDefault(m_pWorkspace->m_options.bStkSync != 0);
    RegisterTemplates();
    InitGlobalSettings(m_strAppDir, store);
    LoadSystemOptions();
    LoadColorFontSchemes();
    ApplyVisualLook(g_Options.System.nVisualLook);  // the interface look the user chose
    return true;
}

void CWispTraderApp::InitLogging()
{
    // The securities' diagnostic records go to the log thread only while the switch is on.
    const std::string path = MapPath(m_strAppDir + "\\WispTrader_log.ini");
    int level = 0;
    // An unreadable switch file leaves the diagnostic log as it is and does not stop the start.
    if (!ReadLogSwitch(path, level)) {
        OutputDebugLine("error CLogThread1::OnData(). open file " + path + " failed.");
        return;
    }
    CStk::SetDiagnosticLog(level != 0 ? CProgramObject<CLogThread1>::Get() : nullptr);
}

// Lets the start go on when no password is set or the right one is entered. A salted key takes
// precedence over the older hash, which is looked at only when there is no key. Cancelling counts
// as a wrong password unless an exit was requested.
bool CWispTraderApp::AskStartupPassword()
{
    tagSYSTEM_OPTIONS& system = g_Options.System;
    if (system.strStartupPasswordKey.empty() && system.dwStartupPasswordHash == 0) return true;
    CInputDlg input(TRUE);
    input.SetTitle("輸入密碼");
    input.SetPrompt("請輸入軟體執行密碼");
    const bool entered = input.DoModal() == IDOK;
    // Ctrl+C ended the question: no wrong password to tell of.
    if (m_pExitSignal->IsExitRequested()) return false;
    const std::string password = input.GetPassword();
    bool accepted = false;
    if (entered && !system.strStartupPasswordKey.empty()) {
        accepted = CheckStartupPasswordKey(password, system.strStartupPasswordKey);
    } else if (entered && CEncryptXOR::HashString(password) == system.dwStartupPasswordHash) {
        // The older hash is taken this once and replaced by the salted key.
        system.strStartupPasswordKey = MakeStartupPasswordKey(password);
        // The old hash is cleared only when a new key was really made; otherwise it stays, so the
        // password is not lost.
        system.dwStartupPasswordHash = system.strStartupPasswordKey.empty() ? system.dwStartupPasswordHash : 0;
        accepted = true;
        SaveSystemOptions();
    }
    if (accepted) return true;
    AfxMessageBox("密碼錯誤!");
    // ExitInstance returns this code in place of the usual one.
    m_nEarlyExitCode = kPasswordRefused;
    return false;
}

bool CWispTraderApp::ShowSplash()
{
    // "/nosplash" shows neither the splash nor the tip at start-up.
    if (!HasArgument("/nosplash")) {
        m_pSplash = std::make_unique<CSplashWnd>();
        // The result is not used, as the program can start without a splash; EndSplash tests for
        // the window itself.
        m_pSplash->Create(m_strAppDir);
    }
    return true;
}

bool CWispTraderApp::MakeOptionData()
{
    m_pOptionsData = std::make_unique<COptionsData>();
    return true;
}

bool CWispTraderApp::LoadFormulaLibrary()
{
    if (CFormulaTree* formulas = CProgramObject<CFormulaTree>::Get()) {
        const CAppPaths& paths = *CProgramObject<CAppPaths>::Get();
        // The folders must be set first, since LoadFormulaFiles is given no path of its own.
        formulas->SetFolders(paths.SystemDir, paths.UserDir);
        formulas->LoadFormulaFiles();
    }
    return true;
}

bool CWispTraderApp::StartStore()
{
    // What the last run restored into the folders the store holds open goes in place first.
    CDataBackup::ApplyStaged(MapPath(m_strAppDir));
    m_pHisLink = std::make_unique<CHisStoreLink>(*CProgramObject<CTickWriter>::Get());
    // The store gets its history link before it starts. m_pHisLink also tells ExitInstance to
    // release the store, even when StartStkData fails.
    SetStkHisLink(m_pHisLink.get());
    return StartStkData(*GetStkData());
}

bool CWispTraderApp::InstallStoreLinks()
{
    // The link names securities by their market from now on (the status bar asks for its board's).
    GetStkDrv().SetStore(CProgramObject<CStkDataDriverStore>::Get());
    // The data link is given a bare pointer to this object, so it has to live until ExitInstance
    // has uninstalled the link.
    m_pFormulaLookup = std::make_unique<CFormulaTreeLookup>(CProgramObject<CFormulaTree>::Get());
    CFncDataLink::Install(*GetStkData(), m_pFormulaLookup.get()).SetSettings(GetFncSettings());
    // The callback captures this and can be called while there are no windows, hence the test.
    // ExitInstance replaces it with an empty one.
    SetStkReloadBroadcast([this](const tagSTK_RELOAD& notice) {
        if (!m_pWindows) return;
        // The notice carries a plain pointer; locking its weak reference gives a handle that
        // shares ownership. A notice without a security passes an empty handle.
        m_pWindows->BroadcastReload(false, notice.pStk ? notice.pStk->weak_from_this().lock() : StkHandle());
        m_pWindows->BroadcastListReload();
    });
    return true;
}

bool CWispTraderApp::LoadPatterns()
{
    if (CPatternTree* patterns = CProgramObject<CPatternTree>::Get())
        patterns->LoadFolder(CProgramObject<CAppPaths>::Get()->PatternDir);
    return true;
}

bool CWispTraderApp::LoadDrawings()
{
    // The folder is set before loading, and the alerts are registered last, when the drawings are
    // there.
    m_pDrawings = std::make_unique<CInstalledObject<CStkDrawObjects>>();
    (*m_pDrawings)->SetFolder(CProgramObject<CAppPaths>::Get()->UserDir);
    (*m_pDrawings)->LoadAtStartup();
    (*m_pDrawings)->RegisterTrendLineAlerts();
    return true;
}

bool CWispTraderApp::MakeImageLists()
{
    m_pImages = std::make_unique<CSharedImageLists>();
    std::error_code ec;
    const fs::space_info space = fs::space(m_strAppDir, ec);
    // The division drops the remainder: 20,000,000 bytes count as 19 and bring the warning,
    // 20,971,520 are exactly 20 and do not. A failed query gives no warning.
    if (!ec && space.available / (1024 * 1024) < kLowDiskMegabytes)
        AfxMessageBox("可用磁碟空間僅" + std::to_string(space.available / (1024 * 1024)) + "M,請移除一些不必要的檔案!");
    return true;
}

bool CWispTraderApp::OpenMainFrame()
{
    CStkData& store = *GetStkData();
    // The core is made before the frame, which is built on a reference to it.
    m_pCore = std::make_unique<CMainFrameCore>(store, *CProgramObject<CTickWriter>::Get(), GetStkDrv(),
                                               GetStkDrvData());
    // No smart pointer holds the frame, because a frame window deletes itself once its window is
    // destroyed.
    auto* frame = new CMainFrame(*m_pCore, m_pWorkspace->m_options);
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return false;
    m_pMainWnd = frame;
    // From here Proceed no longer stops the start on an exit request, as the frame handles it.
    m_hMainFrame = frame->GetSafeHwnd();
    // The step runs at closing time, so it tests m_pWindows and m_bSettingsLost then and not now.
    m_pCore->CloseSteps().saves.Join("window layouts: the last exit's", EStartupPlace::kLayouts, [this] {
        if (m_pWindows && !m_bSettingsLost) m_pWindows->SaveLastLayout();
    });
    m_pCore->CloseSteps().closeWindow = [frame] { frame->DestroyWindow(); };
    m_pCore->Entries().broadcastReload.Join("application: reload broadcast", EStartupPlace::kMainFrame, [this] {
        if (m_pWindows) m_pWindows->BroadcastReload(false, nullptr);
    });
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    // A terminal's Ctrl+C or the session's end closes like an exit request: without questions.
    m_pExitSignal->SetFrame(m_hMainFrame);
    InstallLinks();
    return true;
}

// Connects the running parts to the frame. It needs m_pCore and a valid m_hMainFrame, so
// OpenMainFrame calls it last.
void CWispTraderApp::InstallLinks()
{
    const HWND frame = m_hMainFrame;
    GetStkData()->SetNotifyWindow(frame);
    CProgramObject<CTickWriter>::Get()->SetNotifyWindow(frame);
    CSTKDRV& link = GetStkDrv();
    m_pDriverHost = std::make_unique<CFrameDriverHost>(*m_pCore, *GetStkData());
    // Set before the host is handed over, so the link never sees a host without it.
    m_pDriverHost->SetUncleanExit(m_bUncleanExit);
    // The link keeps using the host through a bare pointer; ExitInstance stops the link and then
    // takes the host away.
    link.SetHost(m_pDriverHost.get());
    link.SetV6Host(m_pDriverHost.get());
    // Captures nothing and looks the openers up at each call, so it does no harm when called
    // without windows.
    auto formulasChanged = [] {
        if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->BroadcastReload(true, nullptr);
    };
    CFncEditDlg::SetFormulaChangeHook(formulasChanged);
    InstallFormulaTreeDialogs(formulasChanged);
    InstallInfoMines();
}

// The information folder of the options (the installation's "StkInfo") and the note folder.
void CWispTraderApp::InstallInfoMines()
{
    m_pInfoMines = std::make_unique<CInstalledObject<CInfoMineManage>>();
    (*m_pInfoMines)->SetRoots(g_Options.InfoMine.strInfoDir.c_str(), CProgramObject<CAppPaths>::Get()->MemoDir.c_str());
    // Stores the driver names stay open for the run.
    GetStkDrv().Entries().openInfoMine.Join("information mine: stores", EStartupPlace::kMainFrame,
                                            [](const std::string& code) { CInfoMineManage::OpenShared(code); });
}

bool CWispTraderApp::StartStoreRunTime()
{
    CStkData& store = *GetStkData();
    store.OpenSplitCaches();
    store.OpenFinanceStores();
    return true;
}

bool CWispTraderApp::OpenDocument()
{
    m_pDoc = std::make_unique<CStkDoc>();
    // The core gets a bare pointer, which ExitInstance takes back before the document is
    // destroyed.
    m_pCore->SetDocument(m_pDoc.get());
    OpenDocWindows();
    return true;
}

bool CWispTraderApp::LoadLayouts()
{
    GetLayoutList().LoadAll();
    return true;
}

bool CWispTraderApp::InstallUpdateFiles()
{
    CUpdateInstaller(*CProgramObject<CAppPaths>::Get(), CRegistryStore::CurrentUser()).InstallUpdateFiles();
    return true;
}

bool CWispTraderApp::StartReceiving()
{
    if (!HasArgument("/noreceive") && CProgramObject<CGlobalSettings>::Get()->AutoStkDrv)
        ::PostMessage(m_hMainFrame, WM_COMMAND, CMainFrameCore::kConnectCommand, 0);
    return true;
}

bool CWispTraderApp::SyncDriverList()
{
    GetStkDrv().SyncStkList();
    // ExitInstance saves the options, the global settings and the workspace only when this is set,
    // so a start that broke off before this point does not overwrite them.
    m_bStartupDone = true;
    return true;
}

bool CWispTraderApp::StartTickWriter()
{
    CTickWriter& writer = *CProgramObject<CTickWriter>::Get();
    writer.Enable(true);
    writer.Start();
    return true;
}

bool CWispTraderApp::OpenFirstWindows()
{
    // m_pWindows is used without a test, so OpenDocument must have run before this step.
    m_pWindows->OpenQuoteList();
    // The restore is posted and so comes after the quote list has been opened.
    if (IsOptionOn(EOption::RestoreLayout)) ::PostMessage(m_hMainFrame, WM_RESTORE_LAYOUT, 0, 0);
    return true;
}

bool CWispTraderApp::EndSplash()
{
    // The tip hangs on the splash's end: without a splash window there is no tip either.
    if (m_pSplash && ::IsWindow(m_pSplash->GetSafeHwnd())) m_pSplash->Dismiss([this] { ShowTipAtStartup(); });
    return true;
}

void CWispTraderApp::OnAppAbout()
{
    CAboutDlg about(GetMainFrame());
    about.DoModal();
}

void CWispTraderApp::OnTipOfTheDay()
{
    CTipDlg tip(GetMainFrame());
    tip.DoModal();
}

void CWispTraderApp::OnPluginList()
{
    CAddPlugDlg plugins(GetMainFrame());
    plugins.DoModal();
}

void CWispTraderApp::OnCustomize()
{
    if (CMainFrame* frame = GetMainFrame()) {
        CMFCToolBarsCustomizeDialog customize(frame);
        customize.DoModal();
    }
}

void CWispTraderApp::ShowTipAtStartup()
{
    // The dialog object reads the start-up choice in its constructor, so it is built even when it
    // is not shown.
    CTipDlg tip(GetMainFrame());
    if (tip.IsShownAtStartup()) tip.DoModal();
}

BOOL CWispTraderApp::OnIdle(LONG lCount)
{
    // The frame core gets its turn only when the base class has no idle work left. TRUE asks for
    // another call.
    if (CWinAppEx::OnIdle(lCount)) return TRUE;
    return m_pCore ? m_pCore->OnIdle() : FALSE;
}

void CWispTraderApp::RemoveRunningMarker()
{
    // Only a run that holds the folder removes the marker; a second start leaves it.
    std::error_code ec;
    if (m_bInstanceHeld) fs::remove(RunningMarkerPath(), ec);
}

// Runs after a normal end and after a start that stopped part way. Incoming quotes are cut off
// first, then settings are saved, then objects go while those they point to still exist, and last
// come the marker and the exit code.
int CWispTraderApp::ExitInstance()
{
    CSTKDRV& link = GetStkDrv();
    if (m_pCore) {
        // Stopped before its hosts are removed, so that no driver message is on its way to a host
        // that is gone.
        link.Stop();
        link.SetHost(nullptr);
        link.SetV6Host(nullptr);
    }
    link.SetStore(nullptr);
    if (GetStkData() && m_pHisLink) ReleaseStkData(*GetStkData());
    if (m_bStartupDone) {
        SaveGlobalSettings(CRegistryStore::CurrentUser());
        // The report is loaded by the first quote list shown; one never loaded is not written.
        if (CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get(); report && report->m_bLoaded) report->SaveFile();
        SaveSystemOptions();
    }
    // What the subsystems started they undo, the last started first.
    m_steps.Exit();
    if (m_pCore) m_pCore->SetDocument(nullptr);
    m_pWindows.reset();
    m_pSplash.reset();
    m_pDoc.reset();
    m_pDrawings.reset();
    m_pInfoMines.reset();
    // Like the saves above, this needs a completed start.
    if (m_pWorkspace && m_bStartupDone) m_pWorkspace->Save();
    CFncDataLink::Uninstall();
    CFncEditDlg::SetFormulaChangeHook({});
    RemoveFormulaTreeDialogs();
    // The old callback holds this and must not outlive the application object.
    SetStkReloadBroadcast({});
    if (m_pHisLink) SetStkHisLink(nullptr);
    RemoveRunningMarker();
    m_pExitSignal.reset();
    // Read into a local here and acted on only at the end, after the saves are done and the marker
    // is gone, so the next start does not take the power-off for an unclean exit.
    const bool powerOff = m_pCore && m_pCore->IsPowerOffWanted();
    SetRegistryProfileKey({});
    const int code = CWinAppEx::ExitInstance();
    if (powerOff) {
        CProcess shutdown;
        shutdown.Start({"systemctl", "poweroff"});
    }
    // A code set during a refused start, such as the one for a wrong password, takes precedence
    // over the base class's.
    return m_nEarlyExitCode != 0 ? m_nEarlyExitCode : code;
}
