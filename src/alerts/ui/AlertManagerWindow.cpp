// The alert manager in the shell: made hidden once the main frame exists, it lives for the run.
// It joins the frame's refresh of the fired alerts, the quote batches, the option sheet's alert
// interval and the status window's alert page; "預警系統" and the status bar's alert pane open
// it (checked while monitoring). When its option is on, start-up switches monitoring on without
// showing the window. The frame's end destroys the window; the exit drops the object.
#include "alerts/ui/AlertManagerWindow.h"

#include <memory>
#include <set>

#include "BaseObject/Stk.h"
#include "alerts/Alert.h"
#include "alerts/AlertRecord.h"
#include "alerts/AutoTradeOrderPane.h"
#include "alerts/ui/AlertEditors.h"
#include "app/AppMessages.h"
#include "app/AppPaths.h"
#include "app/FrameEntries.h"
#include "app/ShellMessages.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "news/MobileSMS.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "res/AlertRes.h"
#include "res/FrameRes.h"
#include "settings/OptionSlots.h"
#include "settings/PageOption.h"
#include "settings/SystemOptions.h"
#include "widgets/status/StatusInfoDlg.h"
#include "widgets/status/StatusSources.h"

namespace {

// The same name registers the start-up step and joins the frame's repaint entry; ExitWindow leaves
// that entry by it, so all uses must match.
constexpr const char* kWindowStep = "alerts: manager window";
constexpr int kWindowPlace = EStartupPlace::kMainFrame + 30;
constexpr const char* kMonitorStep = "alerts: monitoring at start";

// Built on the first call, so it does not depend on the order of static initialisation. It holds
// null before StartWindow, after a failed creation and after ExitWindow.
std::unique_ptr<CAlertManageDlg>& Manager()
{
    static std::unique_ptr<CAlertManageDlg> manager;
    return manager;
}

// Set from the batch that asked for a repaint until the repaint ran.
bool& RepaintPending()
{
    static bool pending = false;
    return pending;
}

CStatusInfoDlg* StatusWindow()
{
    return CProgramObject<CStatusInfoDlg>::Get();
}

void ShowAlertPage(bool popUp)
{
    CStatusInfoDlg* status = StatusWindow();
    if (status == nullptr) return;
    // A pop-up request shows the alert page; otherwise the page is just brought up to date.
    if (popUp)
        status->ShowPage(CStatusInfoDlg::kAlertPage);
    else
        status->UpdateAlertPage();
}

void ReloadQuoteList()
{
    const CWindowOpeners* openers = CWindowOpeners::Get();
    if (CView* list = openers ? openers->FindQuoteListView() : nullptr) list->SendMessage(WM_LIST_RELOAD, 0, 0);
}

void OpenChart(const StkHandle& stk)
{
    if (CWindowOpeners* openers = CWindowOpeners::Get()) {
        tagCHART_REQUEST request;
        request.pStk = stk;
        openers->OpenChartWindow(request);
    }
}

// The sources keep a reference to the alert set, so they must be taken out by RemoveStatusSources
// before the set goes away.
void InstallStatusSources(CAlert& alerts)
{
    tagSTATUS_SOURCES& sources = StatusSources();
    sources.firedAlertCount = [&alerts] { return alerts.GetRecords().GetSize(); };
    sources.newAlertCount = [&alerts] { return static_cast<int>(alerts.m_newRecords.size()); };
    sources.newAlert = [&alerts](int row, tagSTATUS_ALERT& alert) {
        // With three new alerts, rows 0 to 2 are filled in; -1 and 3 return false and leave the
        // caller's structure unchanged.
        if (row < 0 || row >= static_cast<int>(alerts.m_newRecords.size())) return false;
        const CAlertRecord& record = *alerts.m_newRecords[static_cast<size_t>(row)];
        alert.tTime = static_cast<time_t>(record.m_tTime);
        alert.strName = record.GetConditionName();
        alert.stk = record.m_spStk;
        alert.strOrderText = record.m_nSignals != 0 ? record.GetOrderTypeText() : std::string();
        return true;
    };
}

void RemoveStatusSources()
{
    tagSTATUS_SOURCES& sources = StatusSources();
    sources.firedAlertCount = {};
    sources.newAlertCount = {};
    sources.newAlert = {};
}

bool RepaintRecords()
{
    CAlertManageDlg* manager = GetAlertManager();
    // While the conditions are hidden the repaint is refused and the pending flag stays set, so
    // quote batches send no further requests until a repaint has run. With no manager the request
    // counts as done.
    if (manager != nullptr && !manager->RepaintRecordList()) return false;
    RepaintPending() = false;
    return true;
}

void StartWindow()
{
    CAlert* alerts = CProgramObject<CAlert>::Get();
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    if (alerts == nullptr || paths == nullptr) return;
    // Before the window: its buttons follow what is installed when it is made.
    SetAlertEditors(ProgramAlertEditors());
    // The object is stored before its window is made, so GetAlertManager already finds it during
    // creation.
    Manager() = std::make_unique<CAlertManageDlg>(AfxGetMainWnd(), *alerts, paths->UserDir, ProgramAlertWindowEntries(),
                                                  ProgramAlertReactionEntries());
    if (!Manager()->CreateHidden()) {
        // After a failure GetAlertManager returns null again, and the hook, status sources and
        // repaint entry below are not installed.
        Manager().reset();
        return;
    }
    // The hook looks the manager up on each call instead of keeping a pointer, so it does nothing
    // when there is none.
    SetAlertIntervalHook([](UINT milliseconds) {
        if (CAlertManageDlg* manager = GetAlertManager()) manager->GetCore().SetInterval(milliseconds);
    });
    InstallStatusSources(*alerts);
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get())
        entries->repaintAlertList.Join(kWindowStep, kWindowPlace, RepaintRecords);
}

void ExitWindow()
{
    // Outside callers are cut off first: repaint entry, interval hook, status sources. Then the
    // manager is destroyed, and the editors its buttons use are cleared after it.
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get()) entries->repaintAlertList.Leave(kWindowStep);
    SetAlertIntervalHook({});
    RemoveStatusSources();
    Manager().reset();
    SetAlertEditors({});
    RepaintPending() = false;
}

// ToggleMonitor flips the state, so this step relies on monitoring being off when it runs. It also
// needs the window step to have come first; without a manager it does nothing.
void StartMonitor()
{
    CAlertManageDlg* manager = GetAlertManager();
    if (manager != nullptr && IsOptionOn(EOption::AlertsAtStartup))
        manager->ToggleMonitor();
}

tagREGISTERED_COMMAND OpenCommand()
{
    return {[](CWnd&) {
                if (CAlertManageDlg* manager = GetAlertManager()) manager->Open();
            },
            [] { return GetAlertManager() != nullptr; },
            [] {
                // The command is registered under two ids, so this may be called twice; the window
                // test turns the second call into nothing. The object itself stays until
                // ExitWindow.
                if (CAlertManageDlg* manager = GetAlertManager(); manager && ::IsWindow(manager->GetSafeHwnd()))
                    manager->DestroyWindow();
            },
            [] {
                const CAlert* alerts = CProgramObject<CAlert>::Get();
                return alerts != nullptr && alerts->IsEnabled();
            }};
}

bool Register()
{
    CWindowRegistry::RegisterCommand(ID_ALERT_SYSTEM, OpenCommand());
    CWindowRegistry::RegisterCommand(ID_INDICATOR_ALERT, OpenCommand());
    CWindowRegistry::RegisterQuoteWindow(NoteAlertQuoteBatch);
    // The result is kept aside so that the second step is registered even if the first fails; true
    // needs both.
    const bool window = AddStartupStep(kWindowStep, kWindowPlace, StartWindow, ExitWindow);
    return AddStartupStep(kMonitorStep, EStartupPlace::kAlertMonitor, StartMonitor) && window;
}

}  // namespace

// The pointer is borrowed and may be null, so callers fetch it anew for each use and test it.
CAlertManageDlg* GetAlertManager()
{
    return Manager().get();
}

tagALERT_WINDOW_ENTRIES ProgramAlertWindowEntries()
{
    tagALERT_WINDOW_ENTRIES entries;
    entries.monitorChanged = [](bool on) {
        if (CWnd* frame = AfxGetMainWnd()) frame->SendMessage(WM_ALERT_INDICATOR_SET, on ? 1 : 0, 0);
    };
    entries.alertPageChanged = ShowAlertPage;
    // This entry is called from the pass's worker thread, so the update is posted to the status
    // window rather than carried out here.
    entries.postAlertPage = [] {
        if (CStatusInfoDlg* status = StatusWindow()) status->PostUpdateAlertPage();
    };
    entries.outputBlockChanged = ReloadQuoteList;
    entries.openChart = OpenChart;
    return entries;
}

tagALERT_REACTION_ENTRIES ProgramAlertReactionEntries()
{
    tagALERT_REACTION_ENTRIES entries;
    entries.beep = [] { MessageBeep(0xFFFFFFFF); };
    entries.showError = [](const std::string& text) { AfxMessageBox(text, MB_OK); };
    // The sender is built from the current options for each text, so changed settings apply from
    // the next alert on.
    entries.sendText = [](const std::string& text) { return CMobileSMS(g_Options.Sms).SendAlert(text) != FALSE; };
    entries.sendOrder = SendAutoTradeOrder;
    return entries;
}

void NoteAlertQuoteBatch(const StkArray& changed)
{
    const CAlertManageDlg* manager = GetAlertManager();
    // These cheap tests come before the visible rows are gathered, because quote batches can
    // arrive often. A pending repaint will cover this batch as well.
    if (manager == nullptr || manager->AreConditionsHidden() || RepaintPending()) return;
    std::set<StkHandle> visible;
    manager->UpdateVisibleRows(visible);
    for (const StkHandle& stk : changed) {
        if (visible.count(stk) == 0) continue;
        // The flag is set before sending because SendMessage returns after the frame has handled
        // it. If the repaint runs inside that call it clears the flag; setting it afterwards would
        // leave it on and block later requests.
        RepaintPending() = true;
        if (CWnd* frame = AfxGetMainWnd()) frame->SendMessage(WM_ALERT_LIST_DIRTY, 0, 0);
        // One hit is enough: a batch of 50 securities with two on screen sends a single message.
        return;
    }
}

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_alert_manager_window = Register();
