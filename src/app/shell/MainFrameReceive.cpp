// The main frame core's side of the driver link: connecting, the two-pass stop, restarts, the
// quote-server failure question, the driver's data notices with the status panes they change,
// the quote login and the driver's import requests.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/QuoteLogin.h"
#include "app/ShellMessages.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/StatusNames.h"
#include "app/shell/StatusPanes.h"
#include "datamanager/InstallProgress.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/DriverMarket.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"
#include "settings/OptionSlots.h"

namespace {

namespace fs = std::filesystem;

constexpr DWORD kCodeQuotes = 0x3F001234;
constexpr DWORD kCodeFiles = 0x3F001235;
constexpr DWORD kCodeOwnData = 0x4F000001;
constexpr DWORD kCodeV6Quotes = 0x3F001236;
constexpr DWORD kCodeV6Files = 0x3F001237;
constexpr DWORD kCodeLogin = 0x4F000003;
constexpr DWORD kCodeImport = 0x4F000011;

constexpr const char* kFailPromptTitle = "重連伺服器";
constexpr const char* kFailPromptText =
    "連接行情伺服器失敗!!!\n可能的原因:\n(1)互聯網未接通;\n(2)行情伺服器位址有誤;\n(3)網關或代理伺服器設定不正確.\n"
    "請選擇重連選項:(重試)繼續重連;(取消)關閉接收\n\n";
constexpr const char* kStillDownloading = "驅動仍在資料下載中，確定要結束嗎？";

// The import request that comes with code 0x4F000011.
constexpr std::size_t kImportRequestBytes = 280;
constexpr std::size_t kImportPathOffset = 20;
constexpr std::size_t kLoginPasswordOffset = 25;

std::int32_t ReadInt(const BYTE* bytes, std::size_t at)
{
    std::int32_t value = 0;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

// The text of a zero-terminated field of at most size bytes, read as code page 950.
std::string ReadText(const BYTE* bytes, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(bytes);
    return Cp950ToUtf8(std::string_view(begin, strnlen(begin, size)));
}

// Kinds whose file the program imports.
bool IsImportKind(int kind)
{
    return kind == 0 || kind == 1 || (kind >= 3 && kind <= 5) || (kind >= 8 && kind <= 11);
}

// The file on disk when the path names a regular file inside the installation's download
// folder, reached without a link; empty otherwise.
std::string ResolveDownloadFile(const std::string& path)
{
    const fs::path folder = fs::path(MapPath(GetAppDir() + "\\System\\download")).lexically_normal();
    const fs::path file = fs::path(MapPath(path)).lexically_normal();
    const fs::path inside = file.lexically_relative(folder);
    if (path.empty() || inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return {};
    std::error_code ec;
    fs::path step = folder;
    for (const fs::path& part : inside) {
        step /= part;
        if (fs::is_symlink(fs::symlink_status(step, ec))) return {};
    }
    return fs::is_regular_file(fs::symlink_status(file, ec)) ? file.string() : std::string();
}

}  // namespace

void CMainFrameCore::StartReceive()
{
    if (m_link.Connect(m_hWnd, WM_DRIVER_NOTIFY) != 1) {
        SetReceiveStopped();
        return;
    }
    if (!m_link.m_bReceiving) m_link.m_bQuoteLogin = 0;
    m_link.m_bReceiving = 1;
    ::SetTimer(m_hWnd, kListTimer, 10000);
    ::SetTimer(m_hWnd, kIndexTimer, static_cast<UINT>(GetOptionInt(EOption::CustomIndexSeconds)) * 1000);
}

void CMainFrameCore::SetReceiveStopped()
{
    m_link.m_bReceiving = 0;
    ::KillTimer(m_hWnd, kListTimer);
    ::KillTimer(m_hWnd, kIndexTimer);
    if (m_pPanes) m_pPanes->ShowReceiveState(false, m_nReceiveImage);
}

void CMainFrameCore::OnConnectDriver()
{
    m_nDriverModeSetting = 0;
    // A second connect would start a second driver beside the first: the running one shows.
    if (m_link.m_bReceiving) {
        m_link.ShowDriver();
        return;
    }
    StartReceive();
}

void CMainFrameCore::OnSwitchDataSource()
{
    m_nDriverModeSetting = 0;
    if (!m_link.m_bReceiving) {
        StartReceive();
        return;
    }
    OnDisconnectDriver();
    ::SetTimer(m_hWnd, kSwitchSourceTimer, kSwitchSourceDelay);
}

void CMainFrameCore::OnDisconnectDriver()
{
    // First pass: the driver says whether it still downloads, and its answer comes back as
    // this command again; a driver that never answers is taken as done after a while.
    if (!m_bDownloadQueryAsked && m_link.m_bReceiving) {
        m_packets.SendDownloadQuery();
        m_bDownloadQueryAsked = true;
        ::SetTimer(m_hWnd, kStopWatchTimer, kStopAnswerWait);
        return;
    }
    m_bDownloadQueryAsked = false;
    ::KillTimer(m_hWnd, kStopWatchTimer);
    if (m_link.m_bDownloading && m_link.m_bReceiving && AfxMessageBox(kStillDownloading, MB_YESNO) != IDYES) {
        m_link.m_bExitAfterStop = 0;
        return;
    }
    if (m_link.m_bExitAfterStop) {
        OnClose();
        return;
    }
    StopReceiving();
}

void CMainFrameCore::StopReceiving()
{
    m_link.m_bReceiving = 0;
    m_link.Stop();
    SetReceiveStopped();
    CDriverStore* driverStore = m_link.GetStore();
    for (int i = 0; i < m_store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *m_store.GetMarket(i);
        if (CDriverMarket* fed = driverStore ? driverStore->FindDriverMarket(market.GetMarketCode()) : nullptr)
            fed->FeedState().bBackfilling = 0;
    }
    if (CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get()) login->ClearPassword();
    ShutdownAutoTrade();
}

void CMainFrameCore::ShutdownAutoTrade()
{
    m_entries.shutdownAutoTrade.Each();
}

void CMainFrameCore::OnShowDriver()
{
    m_link.ShowDriver();
}

void CMainFrameCore::OnTitlePaneDoubleClick()
{
    if (m_link.m_bReceiving) m_link.ShowDriver();
}

void CMainFrameCore::OnRequestDriverData(UINT nID)
{
    if (m_link.m_bReceiving) {
        m_bRequestAfterConnect = false;
        m_link.RequestStkData(nullptr, nID == kRequestDriverFirst ? 1003 : 1004, 0);
        return;
    }
    // Connect, then ask again once; a connect that fails ends it there.
    if (m_bRequestAfterConnect) {
        m_bRequestAfterConnect = false;
        return;
    }
    m_bRequestAfterConnect = true;
    ::PostMessage(m_hWnd, WM_COMMAND, kConnectCommand, 0);
    ::PostMessage(m_hWnd, WM_COMMAND, nID, 0);
}

void CMainFrameCore::OnDeleteDriverCache()
{
    if (AfxMessageBox("您確定要刪除驅動數據嗎? Y/N", MB_YESNO) != IDYES) return;
    const std::string path = MapPath(GetAppDir() + "\\system\\data\\data.st");
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::remove(path, ec)) AfxMessageBox("移除驅動緩衝檔案data.st失敗!", MB_ICONERROR);
}

void CMainFrameCore::OnUpdateWhileReceiving(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_link.m_bReceiving != 0);
}

void CMainFrameCore::OnUpdateWhileStopped(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_link.m_bReceiving == 0);
}

LRESULT CMainFrameCore::OnReceiveRestart(WPARAM, LPARAM)
{
    m_link.m_bReceiving = 0;
    m_link.Stop();
    SetReceiveStopped();
    StartReceive();
    return 0;
}

LRESULT CMainFrameCore::OnQuoteServerFailed(WPARAM, LPARAM)
{
    const DWORD now = GetTickCount();
    if (now - m_nFailPromptTick < kFailPromptSpacing || m_bFailPromptShown || !m_link.m_bReceiving) return 0;
    const DWORD previous = m_nFailPromptTick;
    m_nFailPromptTick = now;
    m_bFailPromptShown = true;
    if (MessageBox(m_hWnd, kFailPromptText, kFailPromptTitle, MB_RETRYCANCEL | MB_ICONQUESTION) == IDCANCEL) {
        m_nFailPromptTick = previous;
        OnDisconnectDriver();
        m_nFailPromptChoice = 0;
    } else {
        m_nFailPromptTick = GetTickCount();
        m_nFailPromptChoice = 1;
    }
    m_bFailPromptShown = false;
    return 0;
}

int CMainFrameCore::OnDriverNotify(const tagDRV_PACKET& packet)
{
    const DWORD code = packet.dwMessageCode;
    if (code == kCodeQuotes || code == kCodeFiles || code == kCodeOwnData) {
        m_link.OnDriverData(code, packet);
    } else if (code == kCodeV6Quotes || code == kCodeV6Files) {
        m_link.OnDriverDataV6(code, packet);
    } else if (code == kCodeLogin) {
        OnLogin(packet);
        return 1;
    } else if (code == kCodeImport) {
        OnImportRequest(packet);
        return 1;
    } else {
        return 0;
    }
    const bool quotes = code == kCodeQuotes || code == kCodeV6Quotes;
    if (quotes) {
        ShowLastChange();
        m_link.m_bQuoteLogin = 1;
    } else {
        FlipReceiveImage();
    }
    m_entries.updateQuoteCount.Each(quotes);
    return 1;
}

void CMainFrameCore::ShowLastChange()
{
    const int sign = m_link.m_nLastChangeSign;
    const char* arrow = sign > 0 ? "↑" : sign < 0 ? "↓" : " =";
    if (m_pPanes) m_pPanes->ShowLastChange(m_link.m_szLastChangeName + arrow, sign);
}

void CMainFrameCore::FlipReceiveImage()
{
    m_nReceiveImage = 1 - m_nReceiveImage;
    if (m_pPanes) m_pPanes->ShowReceiveState(true, m_nReceiveImage);
}

void CMainFrameCore::OnLogin(const tagDRV_PACKET& packet)
{
    const BYTE* text = packet.pRecords;
    const auto bytes = static_cast<std::size_t>(packet.nRecordBytes > 0 ? packet.nRecordBytes : 0);
    if (bytes == 0 || text[0] == 0) return;
    std::string user = ReadText(text, std::min(bytes, kLoginPasswordOffset));
    user = user.substr(0, user.find(','));
    std::string password;
    if (bytes > kLoginPasswordOffset) password = ReadText(text + kLoginPasswordOffset, bytes - kLoginPasswordOffset);
    if (CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get()) login->SetLogin(user, password);
}

void CMainFrameCore::OnImportRequest(const tagDRV_PACKET& packet)
{
    if (packet.nRecordBytes < static_cast<int>(kImportRequestBytes)) {
        OutputDebugLine("CMainFrameCore: an import request of " + std::to_string(packet.nRecordBytes) + " bytes is refused");
        return;
    }
    const BYTE* request = packet.pRecords;
    const WPARAM replyParam = static_cast<DWORD>(ReadInt(request, 0));
    const int kind = ReadInt(request, 4);
    const int option = ReadInt(request, 8);
    const HWND replyWnd = HWNDFromId(static_cast<DWORD>(ReadInt(request, 12)));
    const auto replyMessage = static_cast<UINT>(ReadInt(request, 16));
    const std::string path = ReadText(request + kImportPathOffset, kImportRequestBytes - kImportPathOffset);
    const std::string file = ResolveDownloadFile(path);
    int result = 0;
    if (file.empty())
        OutputDebugLine("CMainFrameCore: import request refused, not a file of the download folder: " + path);
    else if (IsImportKind(kind))
        result = m_entries.importDataFile.FirstAnswer([](int answer) { return answer != 0; }, kind, file, option);
    // Handles are this program's own window ids: a window of another program is never found.
    if (::IsWindow(replyWnd)) ::PostMessage(replyWnd, replyMessage, replyParam, result);
    std::error_code ec;
    if (result > 0) fs::remove(file, ec);
}

LRESULT CMainFrameCore::OnFrameStatus(WPARAM which, LPARAM)
{
    if (which == 1) m_strBackfillText = m_link.m_strBackfillStatus;
    else if (which == 2) m_strDownloadText = m_link.m_strDownloadStatus;
    else if (which == 3) ShowInstallProgress();
    if (m_pPanes) m_pPanes->RepaintBoard();
    return 0;
}

void CMainFrameCore::ShowInstallProgress()
{
    CInstallProgress* progress = CProgramObject<CInstallProgress>::Get();
    if (!progress || !progress->TakeChange()) return;
    const tagINSTALL_STATE state = progress->Get();
    if (state.nKind == 0) {
        m_strInstallText.clear();
        return;
    }
    if (state.nPermille == CInstallProgress::kDone) {
        // The next notice empties the text.
        progress->Reset();
        ::PostMessage(m_hWnd, WM_FRAME_STATUS, 3, 0);
    }
    const std::string market = MarketCodeToName(state.strMarket);
    const std::string kind = DataKindToName(state.nKind);
    char text[128];
    if (state.nPermille >= CInstallProgress::kDone)
        std::snprintf(text, sizeof text, "【匯入-> %s-%s: 100%%】", market.c_str(), kind.c_str());
    else
        std::snprintf(text, sizeof text, "【匯入-> %s-%s: %2d.%d%%】", market.c_str(), kind.c_str(), state.nPermille / 10,
                      state.nPermille % 10);
    m_strInstallText = text;
}

LRESULT CMainFrameCore::OnAlertIndicatorToggle(WPARAM, LPARAM)
{
    m_nAlertImage = 1 - m_nAlertImage;
    if (m_pPanes) m_pPanes->ShowAlertImage(m_nAlertImage);
    return 0;
}

LRESULT CMainFrameCore::OnAlertIndicatorReset(WPARAM, LPARAM)
{
    m_nAlertImage = 0;
    if (m_pPanes) m_pPanes->ShowAlertImage(0);
    return 0;
}

void CMainFrameCore::SetAlertIndicator(bool on)
{
    if (m_pPanes) m_pPanes->ShowAlertImage(on ? 0 : -1);
}

LRESULT CMainFrameCore::OnAlertIndicatorSet(WPARAM on, LPARAM)
{
    SetAlertIndicator(on != 0);
    return 0;
}

LRESULT CMainFrameCore::OnAlertListDirty(WPARAM, LPARAM)
{
    SetAlertListDirty();
    return 0;
}

LRESULT CMainFrameCore::OnFrameProgress(WPARAM position, LPARAM total)
{
    const int range = static_cast<int>(total);
    const int at = std::clamp(static_cast<int>(position), 0, std::max(range, 0));
    if (m_pPanes) m_pPanes->ShowProgress(at, range);
    return 0;
}

LRESULT CMainFrameCore::OnDriverPulse(WPARAM, LPARAM)
{
    FlipReceiveImage();
    m_entries.updateQuoteCount.Each(false);
    return 0;
}

LRESULT CMainFrameCore::OnDriverInfo(WPARAM, LPARAM)
{
    // Nothing the program shows depends on it; its record is not read.
    return 0;
}

bool CMainFrameCore::OnCloseAndReceiveTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case kCloseRetryTimer:
        ::KillTimer(m_hWnd, kCloseRetryTimer);
        OnClose();
        return true;
    case kExitRetryTimer:
        ::KillTimer(m_hWnd, kExitRetryTimer);
        OnExitRequest(0, 0);
        return true;
    case kSwitchSourceTimer:
        ::KillTimer(m_hWnd, kSwitchSourceTimer);
        // The stop of the switch may still wait for the driver's answer; a stop the user
        // called off leaves the source as it is.
        if (!m_link.m_bReceiving) StartReceive();
        else if (m_bDownloadQueryAsked) ::SetTimer(m_hWnd, kSwitchSourceTimer, kSwitchSourceDelay);
        return true;
    case kStopWatchTimer:
        ::KillTimer(m_hWnd, kStopWatchTimer);
        if (m_bDownloadQueryAsked) {
            m_link.m_bDownloading = 0;
            OnDisconnectDriver();
        }
        return true;
    default:
        return false;
    }
}
