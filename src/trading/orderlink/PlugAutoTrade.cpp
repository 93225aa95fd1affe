#include "trading/orderlink/PlugAutoTrade.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/Process.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/UiService.h"
#include "quotedriver/ProcessTable.h"
#include "trading/orderlink/AutoTradeHost.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "trading/orderlink/PluginComm.h"
#include "trading/orderlink/PluginData.h"

namespace {

bool SameNoCase(const std::string& a, const char* b)
{
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

PLUG_AUTOTRADE::PLUG_AUTOTRADE()
    : m_pData(std::make_unique<CPluginData>(*this)), m_pChannel(std::make_unique<CPluginComm>()),
      m_nTimeZone(GetTimeZoneHours())
{
    m_pChannel->SetReceiver(m_pData.get());
}

PLUG_AUTOTRADE::~PLUG_AUTOTRADE()
{
    m_pChannel.reset();
    ClearLinks();
}

DWORD PLUG_AUTOTRADE::GetClientPid() const
{
    return m_client ? m_client->GetPid() : 0;
}

PLUG_AUTOTRADE* PLUG_AUTOTRADE::GetInstance()
{
    return CProgramObject<PLUG_AUTOTRADE>::Get();
}

void PLUG_AUTOTRADE::SendChartPositions(const CWnd* pChartView)
{
    if (PLUG_AUTOTRADE* manager = GetInstance())
        manager->OnChartPositions(pChartView);
}

int PLUG_AUTOTRADE::Send(const std::string& text, int code)
{
    if (!m_bChannelOpen)
        return 0;
    return m_pData->SendText(code, text) == 1 ? 1 : 0;
}

bool PLUG_AUTOTRADE::OpenChannel()
{
    return m_pData->Initialize(CPluginData::kQueueIntervalMs) && m_pChannel->Open(GetCurrentProcessId());
}

void PLUG_AUTOTRADE::OnClientMessage(const std::string& text)
{
    COrderClientMessage message;
    if (!message.Parse(text))
        return;
    const std::string& action = message.GetAction();
    if (SameNoCase(action, "LookStrategyConn")) {
        OnLookStrategyConn(message);
    } else if (SameNoCase(action, "Login")) {
        m_bLogin = SameNoCase(message.Get("value"), "T") ? 1 : 0;
        if (m_bLogin)
            SendLoginReply();
    } else if (SameNoCase(action, "SetAllStrategyConnTimeout")) {
        m_nLinkTimeout = message.GetInt("value");
    } else if (SameNoCase(action, "GetCMBPrice")) {
        OnPriceQuestion(message, false);
    } else if (SameNoCase(action, "CloseAllStrategyConn")) {
        DelStrategyConn(-1, std::string());
    } else if (SameNoCase(action, "DelStrategyConn")) {
        DelStrategyConn(message.GetInt("ID"), message.Get("Oper"));
    } else if (SameNoCase(action, "ReSendPosVal")) {
        ReSendPosVal(message.GetInt("ID"), message.GetInt("posID"));
    } else if (SameNoCase(action, "UpdateWnd")) {
        if (m_pHost)
            m_pHost->RedrawQuoteList();
    } else if (SameNoCase(action, "GetAutolstPrice")) {
        OnPriceQuestion(message, true);
    } else if (SameNoCase(action, "LoadDll")) {
        if (SameNoCase(message.Get("value"), "Y")) {
            m_bChannelOpen = 1;
            SendStartSequence();
        }
    }
}

// Nothing fills the reply: the client gets an empty text.
void PLUG_AUTOTRADE::SendLoginReply()
{
    Send(std::string(), kToClientCode);
}

int PLUG_AUTOTRADE::StartOrderClient(int show, const std::string& text)
{
    return RunOrderClient(show, text);
}

int PLUG_AUTOTRADE::RunOrderClient(int show, const std::string& text)
{
    if (!m_pHost || m_pHost->GetQuoteUser().empty() || !m_pHost->IsQuoteLoggedIn()) {
        AfxMessageBox(kNotLoggedInText);
        return -1;
    }
    if (CheckRight() == 0)
        return -1;
    const time32_t now = m_pHost->GetClockTime();
    if (m_bRunning) {
        if (show) {
            if (m_tClientStart != now)
                Send(FormatSpiritShow(), kToClientCode);
            m_tClientStart = 0;
        } else if (!text.empty()) {
            Send(text, kToClientCode);
        }
        return 0;
    }
    if (m_nNearMonth < 1 || m_nNearMonth > 12 || !OpenChannel() || !StartClientProcess())
        return -1;
    Sleep(kClientStartWaitMs);
    m_bChannelOpen = 1;
    Send(FormatRightLevel(m_nRightLevel), kToClientCode);
    Send(FormatSpiritShow(), kToClientCode);
    Send(FormatSpiritShow(), kToClientCode);
    m_tClientStart = m_pHost->GetClockTime();
    m_bRunning = 1;
    return -1;
}

// Started from an argument vector, never through a shell: our process id is its only argument,
// its own folder its working folder. Only that process is heard on the channel.
bool PLUG_AUTOTRADE::StartClientProcess()
{
    const std::filesystem::path path = std::filesystem::path(GetAppDir()) / kClientPath;
    auto client = std::make_unique<CProcess>();
    if (!client->Start({path.string(), std::to_string(GetCurrentProcessId())}, path.parent_path().string())) {
        AfxMessageBox("無法啟動下單程式 " + path.string() + ": " + client->LastError());
        return false;
    }
    m_pChannel->AcceptClient(client->GetPid());
    m_client = std::move(client);
    return true;
}

void PLUG_AUTOTRADE::SendStartSequence()
{
    const std::string user = m_pHost ? m_pHost->GetQuoteUser() : std::string();
    const std::string password = m_pHost ? m_pHost->GetQuotePassword() : std::string();
    Send(FormatUserInfo(user, password), kToClientCode);
    Send(FormatTimeZone(m_nTimeZone), kToClientCode);
    Send(FormatRightLevel(m_nRightLevel), kToClientCode);
    Send(m_strMonthMessage.empty() ? DefaultCurMonth() : m_strMonthMessage, kToClientCode);
    SendTradeTime();
    Send(FormatSpiritShow(), kToClientCode);
    m_tClientStart = m_pHost ? m_pHost->GetClockTime() : 0;
    m_bRunning = 1;
}

int PLUG_AUTOTRADE::SendCurMonth(const ContractMonths& months)
{
    std::array<int, 8> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = months[k] != 0 ? months[k] : (k % 2 == 0 ? 4 : 5);
    m_strMonthMessage = FormatCurMonth(values);
    m_nNearMonth = values[0];
    return 1;
}

int PLUG_AUTOTRADE::CheckRight()
{
    if (!m_pHost)
        return m_nRightLevel;
    for (int level = 0; level <= 2; ++level) {
        if (m_pHost->HasRight(kRightId, std::to_string(level))) {
            m_nRightLevel = level;
            break;
        }
    }
    return m_nRightLevel;
}

void PLUG_AUTOTRADE::RecheckRight()
{
    if (CheckRight() == 0)
        Shutdown();
}

void PLUG_AUTOTRADE::Shutdown()
{
    if (!m_bRunning)
        return;
    m_bRunning = 0;
    Send(kQuitText, kQuitCode);
    ClearLinks();
}

void PLUG_AUTOTRADE::WatchClient()
{
    if (m_pHost && m_pHost->IsQuoteLoggedIn())
        m_tQuoteLoss = -1;
    tagPROCESS_TABLE table{};
    const bool copied = m_pChannel->IsUp() && m_pChannel->CopyProcessInfo(&table, 0) == 1;
    const DWORD pid = copied ? table.slots[CPluginComm::kClientSlot].dwPid : 0;
    if (pid != 0 && m_client && pid == m_client->GetPid() && m_client->IsRunning())
        return;
    m_bRunning = 0;
    ClearLinks();
}

// Links outlive a lost quote login by the client's time-out, counted from the first second the
// frame reported the loss since the watch last saw the login.
void PLUG_AUTOTRADE::CheckQuoteLoss(time32_t now)
{
    if (m_tQuoteLoss <= 2) {
        CMyCriticalSection guard(m_listLock);
        if (m_links.empty())
            return;
        m_tQuoteLoss = now;
    }
    if (now - m_tQuoteLoss >= m_nLinkTimeout)
        CloseAllStrategyConn();
}
