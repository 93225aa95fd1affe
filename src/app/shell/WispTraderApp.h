// CWispTraderApp: the application object. InitInstance runs the start-up steps (CStartupSteps):
// its own, at the places of EStartupPlace, with those the subsystems joined: it checks the
// installation (the unclean-exit marker, the driver's version, one instance per folder, a file
// the block store can make), loads the settings, options, formulas and the market data store,
// installs the links between the subsystems (history store, driver link with its store and
// hosts, formula data provider, notify windows), opens the main frame, connects the driver when
// the options say so, starts the tick writer and opens the quote list; ExitInstance runs the
// joined steps' exits, saves what start-up loaded and removes the marker. It owns the document templates, opens the document windows and sends the
// application-wide broadcasts. The application context must be made before it and destroyed
// after it. One per process, on the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DocWindows.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupSteps.h"
#include "platform/ui/WinAppEx.h"

class CDocWindows;
class CExitSignalWnd;
class CFormulaTreeLookup;
class CFrameDriverHost;
class CHisStoreLink;
class CInfoMineManage;
class CInstanceChecker;
class CMainFrame;
class CMainFrameCore;
class CMultiDocTemplate;
class COptionsData;
class CRegistryStore;
class CSharedImageLists;
class CSplashWnd;
class CStkDoc;
class CStkDrawObjects;
class CWorkspaceOptions;

class CWispTraderApp : public CWinAppEx {
    DECLARE_DYNAMIC(CWispTraderApp)

public:
    static constexpr int kPasswordRefused = 1;  // the process's exit code

    CWispTraderApp();
    ~CWispTraderApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;

    // The run's start-up: the program's own steps and the subsystems' (CStartupSteps::Program()
    // as InitInstance found it), with what ran.
    const CStartupSteps& GetStartupSteps() const { return m_steps; }
    // Set when start-up connected the driver link's host; the exit then saves what it loaded.
    bool IsStartupDone() const { return m_bStartupDone; }
    // The run found the previous run's marker: it did not end through the exit.
    bool IsUncleanStart() const { return m_bUncleanExit; }
    // The process's exit code when start-up ended it early (0 otherwise).
    int GetEarlyExitCode() const { return m_nEarlyExitCode; }
    CMainFrameCore* GetFrameCore() const { return m_pCore.get(); }
    CMainFrame* GetMainFrame() const;
    CStkDoc* GetDocument() const { return m_pDoc.get(); }

    // The document windows, their openers, broadcasts, commands and layouts; null until the
    // main frame and the shared document exist.
    CDocWindows* GetWindows() const { return m_pWindows.get(); }
    // The window commands go to the document windows first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Help: the about box (57664) and the tip of the day (118, whatever its start-up setting);
    // at start-up the tip follows the splash when its setting asks for it.
    void OnAppAbout();
    void OnTipOfTheDay();
    void ShowTipAtStartup();
    // The plug-in list (33045).
    void OnPluginList();
    static constexpr UINT kPluginListCommand = 33045;
    // "定制...": the layer's customisation of the main frame's toolbars and menus (33009).
    void OnCustomize();
    static constexpr UINT kCustomizeCommand = 33009;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The program's own start-up steps, in their order; each false ends the start-up.
    void AddOwnSteps();
    bool CheckInstallation();
    bool CheckDriver();
    bool HandleShortcut();
    bool LoadSettings();
    // After a failed open of the settings store: a damaged file lets the start go on with the
    // defaults, once told; false when the store cannot be used at all.
    bool TakeDamagedSettings(const CRegistryStore& store);
    void InitLogging();
    bool AskStartupPassword();
    bool ShowSplash();
    bool MakeOptionData();
    bool LoadFormulaLibrary();
    bool StartStore();
    bool InstallStoreLinks();
    bool LoadPatterns();
    bool LoadDrawings();
    bool MakeImageLists();
    bool OpenMainFrame();
    bool StartStoreRunTime();
    bool OpenDocument();
    bool LoadLayouts();
    bool InstallUpdateFiles();
    bool StartReceiving();
    bool SyncDriverList();
    bool StartTickWriter();
    bool OpenFirstWindows();
    bool EndSplash();
    void RegisterTemplates();
    void OpenDocWindows();
    void InstallLinks();
    void InstallInfoMines();
    void RemoveRunningMarker();
    std::string RunningMarkerPath() const;
    bool HasArgument(const std::string& argument) const;
    // The step succeeded and no request to end came meanwhile.
    bool Proceed(bool stepDone);

    std::string m_strAppDir;
    bool m_bUncleanExit = false;
    bool m_bInstanceHeld = false;
    bool m_bStartupDone = false;
    bool m_bFirstRun = false;
    // The settings store was damaged: this run's defaults must not replace what the user's
    // other files hold (the last exit's layout is left as it is).
    bool m_bSettingsLost = false;
    int m_nEarlyExitCode = 0;
    CStartupSteps m_steps;
    std::unique_ptr<CInstanceChecker> m_pInstance;
    std::unique_ptr<CWorkspaceOptions> m_pWorkspace;
    std::unique_ptr<COptionsData> m_pOptionsData;
    std::unique_ptr<CHisStoreLink> m_pHisLink;
    std::unique_ptr<CFormulaTreeLookup> m_pFormulaLookup;
    std::unique_ptr<CMainFrameCore> m_pCore;
    std::unique_ptr<CFrameDriverHost> m_pDriverHost;
    std::unique_ptr<CSharedImageLists> m_pImages;
    std::unique_ptr<CExitSignalWnd> m_pExitSignal;  // from the first step to the end of the exit
    std::unique_ptr<CStkDoc> m_pDoc;
    std::unique_ptr<CSplashWnd> m_pSplash;  // from the password check to shortly after the frame shows
    std::unique_ptr<CInstalledObject<CStkDrawObjects>> m_pDrawings;  // the program's drawing store
    std::unique_ptr<CInstalledObject<CInfoMineManage>> m_pInfoMines;  // from the frame on; outlives the windows
    tagDOC_TEMPLATES m_templates;  // owned by the application, as every template
    std::unique_ptr<CDocWindows> m_pWindows;
    HWND m_hMainFrame = nullptr;
};

// The running application; null outside its life.
CWispTraderApp* GetWispTraderApp();
