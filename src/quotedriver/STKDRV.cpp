/*
 * Turns requests for quotes, bar history and company data into fixed-size command records and
 * sends them to a separate driver process. Connect reads the driver mode and Start then brings up
 * the channel before it launches the driver; Stop takes these down again. Most history requests
 * look up the key range the store already holds, so that the record carries it. m_Subscribed,
 * shared by the realtime, batch and index requests, maps labels to the stocks asked for, and
 * stocks no longer on display are taken out and named to the driver in drop blocks. In the
 * internet client's mode the registered entries are called instead of the driver. A ring of log
 * records is kept apart from all this.
 */
#include "quotedriver/STKDRV.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/DriverUpdate.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"

namespace {

constexpr int kInternetDriverMode = 2;

// The storage file kind whose key range goes with a request of the kind; 0 for none.
int FileKindOfRequest(int kind)
{
    switch (kind) {
    case DRV_REQ_MIN5:
    case DRV_REQ_MIN5_LONG: return DRV_FILE_MIN5;
    case DRV_REQ_DAY:
    case DRV_REQ_DAY_LONG: return DRV_FILE_DAY;
    case DRV_REQ_MIN1:
    case DRV_REQ_MIN1_LONG: return DRV_FILE_MIN1;
    case DRV_REQ_SPLIT: return DRV_FILE_SPLIT;
    case DRV_REQ_FINANCE: return DRV_FILE_FINANCE;
    case DRV_REQ_ORDERBOOK: return DRV_FILE_ORDERBOOK;
    default: return 0;
    }
}

// The same for the bar kinds of the list requests.
int FileKindOfListKind(int kind)
{
    // Split, finance and order book have a file kind but are no bars, so they become 0 here and
    // their list entries carry the range 0..0.
    const int fileKind = FileKindOfRequest(kind);
    return fileKind == DRV_FILE_MIN1 || fileKind == DRV_FILE_MIN5 || fileKind == DRV_FILE_DAY ? fileKind : 0;
}

// The same for the market-wide and extension history requests.
int FileKindOfExtHistory(int kind)
{
    // Request kind 52 goes with file kind 8 and 1100 with 51. A kind that is not listed gives 0,
    // for which KeyRange leaves both ends 0.
    static const std::map<int, int> kinds = {
        {9, 5},     {52, 8},    {53, 9},    {54, 10},   {55, 11},   {1007, 12}, {1008, 13},
        {1009, 14}, {1010, 15}, {1011, 20}, {1012, 21}, {1013, 22}, {1014, 23}, {1015, 24},
        {1016, 26}, {1017, 25}, {1018, 27}, {1100, 51}, {1101, 52}, {1104, 80}, {1105, 81},
    };
    const auto it = kinds.find(kind);
    return it == kinds.end() ? 0 : it->second;
}

// RequestStkData sends these kinds on at once as short records. Split and finance are not among
// them; RequestStkExtras asks for those two in the long form.
bool IsV6HistoryKind(int kind)
{
    switch (kind) {
    case DRV_REQ_MIN5:
    case DRV_REQ_DAY:
    case DRV_REQ_MIN1:
    case DRV_REQ_MIN1_LONG:
    case DRV_REQ_MIN5_LONG:
    case DRV_REQ_DAY_LONG:
    case DRV_REQ_ORDERBOOK: return true;
    default: return false;
    }
}

// The request log's label of a kind; null for the kinds that log their own text.
const char* LogLabel(int kind)
{
    switch (kind) {
    case 1: return "補分筆:";
    case 2: return "補即時:";
    case 3: return "補5分鐘線:";
    case 4: return "補日線:";
    case 5: return "F10資料:";
    case 6: return "新聞:";
    case 7: return "補除權:";
    case 8: return "訊息地雷:";
    case 9: return "補財務:";
    case 10: return "補1分鐘線:";
    case 24: return "資法外,主力庫存:";
    default: return nullptr;
    }
}

std::string ClockText(time32_t when)
{
    std::tm tm {};
    // A time that cannot be converted still gives a text of the usual eight characters, so log
    // lines keep their shape.
    if (!LocalTime32(when, &tm))
        return "00:00:00";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

}  // namespace

CSTKDRV::CSTKDRV() : m_pBuffer(DRV_BUFFER_SIZE) {}

CSTKDRV::~CSTKDRV() = default;

std::string CSTKDRV::MarketOf(const CStk& stk) const
{
    return m_pStore ? m_pStore->GetMarketCode(stk) : std::string();
}

// The key of m_Subscribed and the text put into label records. Without a store the market is empty
// and the label is the bare code.
std::string CSTKDRV::Label(const CStk& stk) const
{
    return MarketOf(stk) + stk.GetCode();
}

void CSTKDRV::KeyRange(const std::string& market, const std::string& code, int fileKind, LONGLONG& first,
                       LONGLONG& last) const
{
    // Both ends are cleared first, so callers can send them as they are: 0..0 stands when the kind
    // has no file, there is no store, or the market has no storage of that kind.
    first = 0;
    last = 0;
    if (fileKind != 0 && m_pStore && m_pStore->HasStorage(market, fileKind))
        m_pStore->GetKeyRange(market, code, fileKind, first, last);
}

bool CSTKDRV::RequestOptionOn(int kind) const
{
    // Only these four kinds depend on a host option, and without a host they count as off. Every
    // other kind passes.
    switch (kind) {
    case 1:
    case 2:
    case 5:
    case 6: return m_pHost && m_pHost->IsRequestOptionOn(kind);
    default: return true;
    }
}

std::string CSTKDRV::InstallDir() const
{
    return m_pHost ? m_pHost->GetInstallDir() : GetAppDir();
}

std::string CSTKDRV::GetDriverExePath() const
{
    return MapPath(InstallDir() + "\\system\\zvstkdrv.exe");
}

int CSTKDRV::Connect(HWND hMainWnd, UINT notifyMessage)
{
    // Read before anything else, because the early return below and the update flag in Start
    // depend on it. Without a host the mode is 0.
    m_nDriverMode = m_pHost ? m_pHost->GetDriverMode() : 0;
    if (m_nDriverMode != 0 && m_pStore)
        m_pStore->OfferRealtimeRestart();
    m_hMainWnd = m_pHost ? m_pHost->GetMainWnd() : nullptr;
    // The in-program internet quote client of mode 2 is not part of this program.
    if (m_nDriverMode == kInternetDriverMode)
        return 0;
    return Start(hMainWnd, notifyMessage);
}

int CSTKDRV::Start(HWND, UINT)
{
    // Only mode 0 applies an update. It comes before the launch, so that whatever Apply changes is
    // in place when the driver starts.
    UpdateDriverExe(m_nDriverMode == 0 ? 1 : 0);
    GetStkDrvData().Initialize(1000);
    GetStkDrvData().AwaitDriver();
    const DWORD pid = GetCurrentProcessId();
    CStkDrvComm& comm = GetStkDrvComm();
    // Nobody is heard until the driver this start makes is known.
    comm.SetAllowedPeer(CProcessComm::kNoPeer);
    if (!comm.MyInit(ProcessTableName(pid), ProcessLockName(pid), kDriverChannelSlot))
        OutputDebugLine("CSTKDRV::Start: the driver channel did not come up");
    const std::string exe = GetDriverExePath();
    auto driver = std::make_unique<CProcess>();
    // The driver gets this program's process id as its argument, the same number that ends the
    // table and lock names above. Once it runs, its own id becomes the one allowed peer. If the
    // launch fails, the filter stays at kNoPeer and no payload is accepted, though Start still
    // returns 1.
    if (driver->Start({exe, std::to_string(pid)}, std::filesystem::path(exe).parent_path().string()))
        comm.SetAllowedPeer(driver->GetPid());
    else
        OutputDebugLine("CSTKDRV::Start: the driver " + exe + " did not start: " + driver->LastError());
    m_pDriver = std::move(driver);
    m_bStarted = 1;
    return 1;
}

int CSTKDRV::UpdateDriverExe(int flag)
{
    if (flag != 0) {
        CDriverUpdate::Apply(MapPath(InstallDir() + "\\System"));
    }
    return 1;
}

void CSTKDRV::ShowDriver()
{
    if (m_nDriverMode == kInternetDriverMode)
        m_entries.showInternetReceiver.Each();
    else
        GetStkDrvData().SendShowDriver();
}

void CSTKDRV::Stop()
{
    // No driver process runs for the internet quote client.
    if (m_nDriverMode == kInternetDriverMode) {
        m_entries.stopInternetSource.Each();
        return;
    }
    // The stop command goes first, while the channel is still up. MyRelease then ends the
    // channel's threads, its send thread delivering within kStopFlushMs what was queued before,
    // and the data object is released last.
    GetStkDrvData().SendStop();
    GetStkDrvData().StopAwaiting();
    GetStkDrvComm().MyRelease();
    GetStkDrvData().Release();
}

// Sorts a request by kind, and the order of the tests matters: history kinds, 12 to 21, login
// date, entrust and 23 all leave before the plug-ins are told and before the option and mode
// checks. The result is 1 only for a history request with a stock; every other path returns 0.
int CSTKDRV::RequestStkData(const StkHandle& stk, int kind, int value)
{
    // The internet quote client takes the kinds as they are; it has no driver process.
    if (m_nDriverMode == kInternetDriverMode) {
        if (RequestOptionOn(kind))
            RequestInternetData(stk, kind, value);
        return 0;
    }
    if (IsV6HistoryKind(kind))
        return RequestStkData_V6(stk, kind, false, nullptr);
    CStkDrvData& data = GetStkDrvData();
    const std::string label = stk ? Label(*stk) : std::string();
    if (kind == DRV_REQ_REALTIME)
        OutputDebugLine("###RequestStkData,Stk=" + (stk ? stk->GetCode() : std::string()) +
                        "; nType=" + std::to_string(kind) + ";lDate=" + std::to_string(value));
    // These kinds are bare commands: no record goes with them, and the stock and value are not
    // used.
    if (kind >= 12 && kind <= 21) {
        data.SendRequest(kind, nullptr, 0, 0);
        return 0;
    }
    if (kind == DRV_REQ_LOGIN_DATE || kind == DRV_REQ_ENTRUST) {
        // A login date record carries the value and no label; an entrust record carries the label
        // and 0 in place of the value. Without a stock the entrust label is empty.
        const tagDRV_LABEL_REQUEST record = kind == DRV_REQ_LOGIN_DATE ? CDriverCommands::LabelRecord(0, {}, value)
                                                                        : CDriverCommands::LabelRecord(0, label, 0);
        data.SendRequest(kind, &record, 0, sizeof record);
        return 0;
    }
    if (kind == 23)
        return 0;
    // The plug-ins hear of the request even when its option is off or the mode is not 0, since
    // that test comes after. Below it only mode 0 goes on to the driver.
    if (m_pHost)
        m_pHost->NotifyPluginsOfRequest(stk, kind, value);
    if (!RequestOptionOn(kind) || m_nDriverMode != 0)
        return 0;
    if (kind == DRV_REQ_REALTIME) {
        RequestRealtime(stk);
    } else if (kind == DRV_REQ_COMPANY && stk) {
        data.SendTextRequest(label);
    } else if (kind == DRV_REQ_HOLDINGS && stk) {
        // The record also carries the date of the last day bar in the store, or 0 without a store.
        const tagDRV_LABEL_REQUEST record = CDriverCommands::LabelRecord(
            kDrvLabelRequestTag, label, m_pStore ? m_pStore->GetLastDayBarDate(*stk) : 0);
        data.SendRequest(kind, &record, 0, sizeof record);
    } else if (kind == 1003 || kind == 1004) {
        const tagDRV_LABEL_REQUEST zeros {};
        data.SendRequest(kind, &zeros, 0, sizeof zeros);
    }
    return 0;
}

void CSTKDRV::RequestInternetData(const StkHandle& stk, int kind, int count)
{
    if (!stk || m_entries.requestInternetData.IsEmpty())
        return;
    m_entries.requestInternetData.Each(InternetItem(*stk), kind, count);
}

tagDRV_INET_ITEM CSTKDRV::InternetItem(const CStk& stk) const
{
    tagDRV_INET_ITEM item;
    const int kind = stk.GetKind();
    // The low bits are 0 for an index, 1 for kinds 1 and 3, 2 for kind 2 and 3 for the rest. The
    // market adds 0x10 for SH and 0x20 for any other, so an SH index gives 0x10 and a stock of
    // kind 2 elsewhere 0x22.
    const BYTE kindBits = kind == STK_KIND_INDEX ? 0 : (kind == 1 || kind == 3) ? 1 : kind == 2 ? 2 : 3;
    item.bFlags = static_cast<BYTE>((MarketOf(stk) == "SH" ? 0x10 : 0x20) | kindBits);
    const std::string& code = stk.GetCode();
    // A code as long as the field or longer fills it whole, leaving no ending zero; readers must
    // go by the field's size.
    std::memcpy(item.szCode, code.data(), std::min<std::size_t>(code.size(), sizeof item.szCode));
    return item;
}

void CSTKDRV::RequestRealtime(const StkHandle& stk)
{
    CStkDrvData& data = GetStkDrvData();
    if (!stk) {
        if (m_QuoteRequest.nCount > 1)
            data.SendRequest(DRV_REQ_REALTIME, &m_QuoteRequest, 0, sizeof m_QuoteRequest);
        return;
    }
    const std::string label = Label(*stk);
    // Pruning has to come before the stock is added: it drops whatever the host does not report as
    // shown or used, and a newly requested stock may not be on display yet.
    PruneSubscriptions();
    m_Subscribed[label] = stk;
    // One registration goes out per information category, ahead of the quote request itself.
    for (const auto& category : m_InfoCategories)
        data.SendQuoteRegistration(label, -1, category.first);
    const int date = m_pStore ? m_pStore->GetQuoteDate(*stk) : 0;
    m_QuoteRequest = tagDRV_QUOTE_REQUEST {};
    m_QuoteRequest.nTag = kDrvQuoteRequestTag;
    // The date is sent as its distance from 19000000: 20240315 becomes 1040315. A date of 19000000
    // or less, and the 0 used without a store, goes out as 0.
    m_QuoteRequest.nDate = date > 19000000 ? date - 19000000 : 0;
    m_QuoteRequest.nCount = 1;
    WriteCp950Field(m_QuoteRequest.szLabels[0], label);
    data.SendRequest(DRV_REQ_REALTIME, &m_QuoteRequest, 0, sizeof m_QuoteRequest);
    RequestStkExtras(stk, 0, stk);
}

// Sends one stock's request with the key range the store holds. The long form can also name a
// second stock and goes through SendResendRequest; the short form has no room for it, so stk2 is
// then ignored. 0 means there was no stock and nothing was sent.
int CSTKDRV::RequestStkData_V6(const StkHandle& stk, int kind, bool longForm, const StkHandle& stk2)
{
    if (!stk)
        return 0;
    OutputDebugLine("###RequestStkData_V6,Stk=" + stk->GetCode() + "; nType=" + std::to_string(kind));
    const std::string market = MarketOf(*stk);
    LONGLONG first = 0;
    LONGLONG last = 0;
    KeyRange(market, stk->GetCode(), FileKindOfRequest(kind), first, last);
    if (longForm) {
        const tagDRV_REQUEST_LONG record = CDriverCommands::LongRecord(
            market, stk->GetCode(), stk2 ? stk2->GetCode() : std::string(), kind, first, last);
        GetStkDrvData().SendResendRequest(kind, &record, 0, sizeof record);
    } else {
        const tagDRV_REQUEST record = CDriverCommands::ShortRecord(market, stk->GetCode(), kind, first, last);
        GetStkDrvData().SendRequest(kind, &record, 0, sizeof record);
    }
    return 1;
}

int CSTKDRV::RequestMktExtHist_V6(const std::string& market, const std::string& code, int kind,
                                  const StkHandle& stk2)
{
    OutputDebugLine("###RequestMktExtHist_V6,Stk=" + code + "; nType=" + std::to_string(kind));
    // An empty market becomes "00" before the lookup, so the key range is read under the same
    // market that the record names.
    const std::string marketCode = market.empty() ? std::string("00") : market;
    LONGLONG first = 0;
    LONGLONG last = 0;
    KeyRange(marketCode, code, FileKindOfExtHistory(kind), first, last);
    const tagDRV_REQUEST_LONG record = CDriverCommands::LongRecord(
        marketCode, code, stk2 ? stk2->GetCode() : std::string(), kind, first, last);
    GetStkDrvData().SendResendRequest(kind, &record, 0, sizeof record);
    return 1;
}

// Asks for quotes with a long record whose range is 0..0. Unlike RequestRealtime it neither prunes
// nor adds to m_Subscribed, but it asks for the same extras.
void CSTKDRV::RequestStkQuote(const StkHandle& stk, const StkHandle& stk2)
{
    if (!stk)
        return;
    const tagDRV_REQUEST_LONG record = CDriverCommands::LongRecord(
        MarketOf(*stk), stk->GetCode(), stk2 ? stk2->GetCode() : std::string(), DRV_REQ_REALTIME, 0, 0);
    GetStkDrvData().SendResendRequest(DRV_REQ_REALTIME, &record, 0, sizeof record);
    RequestStkExtras(stk, 0, stk2);
}

void CSTKDRV::RequestStkExtras(const StkHandle& stk, int, const StkHandle& stk2)
{
    if (!stk || !m_pStore)
        return;
    const std::string market = MarketOf(*stk);
    const time32_t now = Time32Now();
    // Asks for one file kind unless it was asked for within kExtrasInterval. Finance and split
    // keep separate times, so one can be due while the other is not. A market without storage for
    // the kind is never asked.
    auto askWhenDue = [&](int fileKind, int kind) {
        time32_t asked = 0;
        if (!m_pStore->HasStorage(market, fileKind) ||
            (m_pStore->GetRequestTime(*stk, fileKind, asked) && now - asked <= kExtrasInterval))
            return;
        m_pStore->SetRequestTime(*stk, fileKind, now);
        RequestStkData_V6(stk, kind, true, stk2);
    };
    askWhenDue(DRV_FILE_FINANCE, DRV_REQ_FINANCE);
    askWhenDue(DRV_FILE_SPLIT, DRV_REQ_SPLIT);
}

// Every TF and OP stock qualifies, but in TO and TW only the stock whose code is the market's
// index code, which takes a store to find out.
bool CSTKDRV::QualifiesForEntrust(const CStk& stk) const
{
    const std::string market = MarketOf(stk);
    if (market == "TF" || market == "OP")
        return true;
    return (market == "TO" || market == "TW") && m_pStore && stk.GetCode() == m_pStore->GetIndexCode(market);
}

// Asks once per stock: the mark set after sending blocks further requests until PruneSubscriptions
// drops the stock and resets it.
void CSTKDRV::SendStkRequest(const StkHandle& stk)
{
    if (!stk || !m_pStore || !QualifiesForEntrust(*stk) || m_pStore->IsEntrustRequested(*stk))
        return;
    RequestStkData_V6(stk, DRV_REQ_ENTRUST, false, nullptr);
    m_pStore->SetEntrustRequested(*stk);
}

int CSTKDRV::RequestBatch(const tagDRV_BATCH_LIST& list)
{
    // A count above the limit refuses the whole list before the loop can index past its labels.
    if (list.nCount > kDrvMaxListEntries || !m_pStore)
        return 0;
    // Done before the loop adds stocks, so that the ones asked for here are not dropped for not
    // being on display yet.
    PruneSubscriptions();
    tagDRV_BATCH_BLOCK block {};
    block.nKind = list.nKind;
    const int fileKind = FileKindOfListKind(list.nKind);
    for (int i = 0; i < list.nCount; ++i) {
        const StkHandle stk = m_pStore->FindStkById(ReadCp950Field(list.szLabels[i]));
        if (!stk)
            continue;
        const std::string market = MarketOf(*stk);
        // Taking the next entry only once the stock is found keeps the block free of gaps: five
        // labels with one unknown fill entries 0 to 3, and nCount is 4.
        tagDRV_BATCH_ENTRY& entry = block.entries[block.nCount++];
        WriteCp950Field(entry.szMarket, market);
        WriteCp950Field(entry.szCode, stk->GetCode());
        LONGLONG first = 0;
        LONGLONG last = 0;
        KeyRange(market, stk->GetCode(), fileKind, first, last);
        entry.nFirst = first;
        entry.nLast = last;
        m_Subscribed[Label(*stk)] = stk;
    }
    // When no label was found nothing is sent, though the pruning above may already have sent drop
    // blocks.
    if (block.nCount == 0)
        return 0;
    GetStkDrvData().SendRequest(DRV_REQ_BATCH, &block, 0, sizeof block);
    return 1;
}

// Works like RequestBatch, except that each entry brings its own kind, so the storage file for the
// key range is chosen per entry rather than once for the list.
int CSTKDRV::RequestBatchMixed(const tagDRV_MIXED_LIST& list)
{
    if (list.nCount > kDrvMaxListEntries || !m_pStore)
        return 0;
    PruneSubscriptions();
    tagDRV_MIXED_BLOCK block {};
    for (int i = 0; i < list.nCount; ++i) {
        const StkHandle stk = m_pStore->FindStkById(ReadCp950Field(list.szLabels[i]));
        if (!stk)
            continue;
        const std::string market = MarketOf(*stk);
        const int kind = list.nKinds[i];
        LONGLONG first = 0;
        LONGLONG last = 0;
        KeyRange(market, stk->GetCode(), FileKindOfListKind(kind), first, last);
        block.entries[block.nCount++] = CDriverCommands::ShortRecord(market, stk->GetCode(), kind, first, last);
        m_Subscribed[Label(*stk)] = stk;
    }
    if (block.nCount == 0)
        return 0;
    GetStkDrvData().SendRequest(DRV_REQ_MIXED, &block, 0, sizeof block);
    return 1;
}

int CSTKDRV::RequestHistoryState(const tagDRV_LABEL_REQUEST& record)
{
    const StkHandle stk = m_pStore ? m_pStore->FindStkById(ReadCp950Field(record.szLabel)) : nullptr;
    if (!stk)
        return 0;
    const std::string market = MarketOf(*stk);
    tagDRV_HISTORY_STATE state {};
    WriteCp950Field(state.szMarket, market);
    WriteCp950Field(state.szCode, stk->GetCode());
    // The order is fixed by the record: index 0 holds the day range, 1 the 5-minute range and 2
    // the 1-minute range. A range the store does not have stays 0..0.
    const int fileKinds[3] = {DRV_FILE_DAY, DRV_FILE_MIN5, DRV_FILE_MIN1};
    for (int i = 0; i < 3; ++i) {
        LONGLONG first = 0;
        LONGLONG last = 0;
        KeyRange(market, stk->GetCode(), fileKinds[i], first, last);
        state.nFirst[i] = first;
        state.nLast[i] = last;
    }
    GetStkDrvData().SendRequest(DRV_REQ_HISTORY_STATE, &state, 0, sizeof state);
    return 1;
}

// Works on the caller's list in place: the label of each stock found is rewritten in the form
// Label gives, while an unknown label stays as it came and is sent along.
int CSTKDRV::RequestIndexData(tagDRV_INDEX_LIST& list)
{
    const int count = list.nCount;
    // The limit is tested in the loop, so an oversized list still has its first labels handled and
    // the drops made; only the send at the end is withheld.
    for (int i = 0; m_pStore && i < count && i < kDrvMaxListEntries; ++i) {
        const StkHandle stk = m_pStore->FindStkById(ReadCp950Field(list.szLabels[i]));
        if (!stk)
            continue;
        const std::string label = Label(*stk);
        m_Subscribed[label] = stk;
        // Cleared first, so that nothing of a longer old label remains behind a shorter new one.
        std::memset(list.szLabels[i], 0, sizeof list.szLabels[i]);
        WriteCp950Field(list.szLabels[i], label);
    }
    // Here the drop follows the adding, unlike in RequestBatch: a stock of this list that is in no
    // chart leaves m_Subscribed again.
    DropUnchartedStocks();
    if (list.szLabels[0][0] != 0 && count >= 1 && count <= kDrvMaxListEntries)
        GetStkDrvData().SendRequest(DRV_REQ_BATCH, &list, 0, sizeof list);
    return 0;
}

// Keeps a stock when the host reports it as shown or as used, comparing handles. Without a host
// both sets are empty and every subscription is dropped.
void CSTKDRV::PruneSubscriptions()
{
    StkSet shown;
    StkSet used;
    if (m_pHost)
        m_pHost->CollectShownStocks(shown, used);
    std::string charts = "\n\nCharts: ";
    for (const StkHandle& stk : shown)
        charts += Label(*stk) + "; ";
    OutputDebugLine(charts);
    std::string deleted = "\nDelete: ";
    std::vector<StkHandle> dropped;
    for (auto it = m_Subscribed.begin(); it != m_Subscribed.end();) {
        if (shown.count(it->second) == 0 && used.count(it->second) == 0) {
            deleted += it->first + "; ";
            // The handle is copied out before the erase destroys its map entry; the drop blocks
            // below still need the stock.
            dropped.push_back(it->second);
            it = m_Subscribed.erase(it);
        } else {
            ++it;
        }
    }
    OutputDebugLine(deleted);
    tagDRV_DROP_BLOCK block {};
    for (const StkHandle& stk : dropped) {
        WriteCp950Field(block.szLabels[block.nCount++], Label(*stk));
        // Clears the mark that SendStkRequest checks, so the stock can be asked for again when it
        // returns.
        if (m_pStore)
            m_pStore->ResetEntrustRequest(*stk);
        // A full block goes out at once and the remainder after the loop. With 64 labels to a
        // block, 130 dropped stocks make blocks of 64, 64 and 2, while 128 make two and no empty
        // third.
        if (block.nCount == kDrvMaxListEntries) {
            GetStkDrvData().SendRequest(DRV_REQ_DROP, &block, 0, sizeof block);
            block = tagDRV_DROP_BLOCK {};
        }
    }
    if (block.nCount > 0)
        GetStkDrvData().SendRequest(DRV_REQ_DROP, &block, 0, sizeof block);
    OutputDebugLine("\nLeft: " + LabelsText(m_Subscribed));
}

// Decides by label, not by handle, and only by what is charted. Without a host the map stays
// empty, so all subscriptions go.
void CSTKDRV::DropUnchartedStocks()
{
    StkLabelMap charted;
    if (m_pHost)
        m_pHost->CollectChartedStocks(charted);
    OutputDebugLine("\n\nCharts: " + LabelsText(charted) + "\n");
    std::string deleted = "\nDelete: ";
    std::vector<StkHandle> dropped;
    for (auto it = m_Subscribed.begin(); it != m_Subscribed.end();) {
        if (charted.count(it->first) == 0) {
            deleted += it->first + "; ";
            dropped.push_back(it->second);
            it = m_Subscribed.erase(it);
        } else {
            ++it;
        }
    }
    OutputDebugLine(deleted + "\n");
    SendDropBlocks(dropped);
    OutputDebugLine("\nLeft: " + LabelsText(m_Subscribed) + "\n");
}

// Drop blocks of 12-byte label slots (labels cut to 11 bytes), 64 labels each, in label order.
void CSTKDRV::SendDropBlocks(const std::vector<StkHandle>& dropped)
{
    tagDRV_CHART_DROP_BLOCK block {};
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        WriteCp950Field(block.szLabels[block.nCount++], Label(*dropped[i]));
        // One test covers both a full block and the last label, so a drop of exactly 64 sends a
        // single block and an empty list sends none.
        if (block.nCount == kDrvMaxListEntries || i + 1 == dropped.size()) {
            GetStkDrvData().SendRequest(DRV_REQ_DROP, &block, 0, sizeof block);
            block = tagDRV_CHART_DROP_BLOCK {};
        }
    }
}

// Sends a plain label record for whatever kind is given, without the option and mode checks of
// RequestStkData.
void CSTKDRV::RequestData(const StkHandle& stk, int kind)
{
    if (!stk)
        return;
    const std::string label = Label(*stk);
    OutputDebugLine("###RequestData,Stk=" + label + "; nType=" + std::to_string(kind));
    const tagDRV_LABEL_REQUEST record = CDriverCommands::LabelRecord(0, label, 0);
    GetStkDrvData().SendRequest(kind, &record, 0, sizeof record);
}

void CSTKDRV::LogRequest(int kind, const StkHandle& stk, int first, int second, const std::string& text,
                         const std::string& text2)
{
    // The slot at m_nLogIndex is overwritten whole, so once the ring is full each new record
    // replaces the oldest.
    tagREQUEST_LOG& record = m_requestLog[m_nLogIndex];
    record = tagREQUEST_LOG {Time32Now(), kind, stk, first, second, text};
    const char* known = LogLabel(kind);
    // For a kind without a fixed label, the caller's text takes the label's place.
    const std::string label = known ? known : text;
    const std::string clock = ClockText(record.time);
    if (kind == 5 || kind == 6 || kind == 8) {
        record.text = clock + " " + label + text + " " + text2;
    } else if (!stk) {
        record.text = clock + " " + label;
    } else {
        char counts[32];
        // Each number is padded to three places: 5 and 120 give "(  5補120)". A larger number
        // widens the text.
        std::snprintf(counts, sizeof counts, "(%3d補%3d)", first, second);
        record.text = clock + " " + label + stk->GetCode() + counts;
    }
    // Points into the ring itself, so the record it refers to changes once the ring comes round to
    // that slot.
    m_pLastLog = &record;
    if (m_nLogCount < kRequestLogSize)
        ++m_nLogCount;
    m_nLogIndex = (m_nLogIndex + 1) % kRequestLogSize;
}

std::vector<CSTKDRV::tagREQUEST_LOG> CSTKDRV::GetRequestLog() const
{
    std::vector<tagREQUEST_LOG> records;
    // Finds the oldest record; adding the size keeps the left side from going negative. With a
    // size of 100, five records and index 5 give 0, and a full ring at index 3 gives 3, the slot
    // to be overwritten next. The result lists records from oldest to newest.
    const int start = (m_nLogIndex - m_nLogCount + kRequestLogSize) % kRequestLogSize;
    for (int i = 0; i < m_nLogCount; ++i)
        records.push_back(m_requestLog[(start + i) % kRequestLogSize]);
    return records;
}

std::string CSTKDRV::LabelsText(const StkLabelMap& map)
{
    std::string text;
    for (const auto& entry : map)
        text += entry.first + "; ";
    return text;
}

CSTKDRV& GetStkDrv()
{
    return *CProgramObject<CSTKDRV>::Get();
}
