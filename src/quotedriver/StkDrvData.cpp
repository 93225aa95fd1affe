/*
 * Checks each packet from the driver, dispatches it by its leading 32-bit type, and sends the
 * program's commands the other way. OnData drops bad packets and HandlePacket passes the rest to
 * the host or updates the login and download state in CSTKDRV. Back-fill entries found in batches
 * wait in m_backfill until DrainBackfill takes them, one per call. After AwaitDriver, commands
 * other than stop collect in m_waiting; OnDriverReady sends the hello and then those commands,
 * while StopAwaiting discards them.
 */
#include "quotedriver/StkDrvData.h"

#include <algorithm>
#include <cstring>

#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPacketCheck.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"

CStkDrvData::~CStkDrvData()
{
    Release();
}

void CStkDrvData::OnData(int, int length, const void* data)
{
    CSTKDRV& drv = GetStkDrv();
    // HandlePacket and its helpers use the host without testing it, so packets arriving before
    // there is a host and main window end here.
    if (drv.GetHost() == nullptr || drv.GetHost()->GetMainWnd() == nullptr)
        return;
    // The entry's own copy: the hand-over writes the records' offsets into its headers.
    auto* bytes = static_cast<BYTE*>(const_cast<void*>(data));
    // Must run before any handler: they read fields at fixed offsets and rely on this check for
    // the packet's length.
    const std::string problem = CDriverPacketCheck::CheckPacket(bytes, length);
    if (!problem.empty()) {
        OutputDebugLine("CStkDrvData: driver packet of " + std::to_string(length) + " bytes dropped: " + problem);
        return;
    }
    HandlePacket(bytes, length);
}

void CStkDrvData::HandlePacket(BYTE* data, int length)
{
    CSTKDRV& drv = GetStkDrv();
    CDriverLinkHost& host = *drv.GetHost();
    const auto type = ReadWire<std::int32_t>(data);
    // Types that match no branch are ignored without a message.
    if (type >= DRV_PKT_DATA_FIRST && type <= DRV_PKT_DATA_LAST) {
        HandOn(data, length);
    } else if (type >= DRV_PKT_PACKAGE_FIRST && type <= DRV_PKT_PACKAGE_LAST) {
        host.OnPackagePacket(type, data + 4, length - 4);
    } else if (type == DRV_PKT_READY) {
        OnDriverReady();
    } else if (type == DRV_PKT_RESTART) {
        host.OnReceiveRestart();
    } else if (type == DRV_PKT_STK_RESET) {
        HandleStkReset(data);
    } else if (type == DRV_PKT_LOGIN_STATE) {
        // Only a state of 1 together with a non-zero byte after it clears the login flag. The host
        // is not told, unlike in the logout below.
        if (ReadWire<std::int32_t>(data + 4) == 1 && data[8] != 0)
            drv.m_bQuoteLogin = 0;
    } else if (type == DRV_PKT_LOGIN) {
        // Only 1 and 0 have an effect; other values leave the login flag as it is. On logout the
        // flag is cleared first, so the host already sees the new state when called.
        const int value = DecodeEightWords(data + 4);
        if (value == 1) {
            drv.m_bQuoteLogin = 1;
        } else if (value == 0) {
            drv.m_bQuoteLogin = 0;
            host.OnQuoteLogout();
        }
    } else if (type == DRV_PKT_DOWNLOAD) {
        // The state is set before the command is posted. Posting only queues the command, so it
        // runs after this handler has returned.
        drv.m_bDownloading = DecodeEightWords(data + 4);
        ::PostMessage(host.GetMainWnd(), WM_COMMAND, kDisconnectCommand, 0);
    } else if (type == DRV_PKT_BATCH) {
        HandleBatch(data, length);
    }
}

void CStkDrvData::HandleStkReset(const BYTE* data)
{
    char label[sizeof(tagDRV_STK_RESET::szLabel)];
    std::memcpy(label, data + offsetof(tagDRV_STK_RESET, szLabel), sizeof label);
    // A label that fills the whole field has no terminator of its own; this one ends the string
    // inside the array.
    label[sizeof label - 1] = 0;
    CSTKDRV& drv = GetStkDrv();
    if (drv.GetStore() == nullptr)
        return;
    if (StkHandle stk = drv.GetStore()->FindStkById(ReadCp950Field(label)))
        drv.GetHost()->OnStkReset(stk);
}

// The data packets go on with their records as a span. The 4-byte pointer fields of the 302,
// 303, 306 and 307 headers are set to the records' offset from the header, never an address;
// 301, 304 and 305 go on unchanged.
tagDRV_PACKET CStkDrvData::MakePacket(BYTE* data, int length)
{
    const auto type = ReadWire<std::int32_t>(data);
    // By default the record span is the whole body after the 4-byte type. The types with a record
    // header narrow it below.
    tagDRV_PACKET packet {type, DriverMessageCode(type), data + 4, length - 4, data + 4, length - 4};
    std::size_t records = 0;
    if (type == DRV_PKT_QUOTE_DATA || type == DRV_PKT_FILE_DATA) {
        records = kDrvDataRecordsOffset;
        // Two different bases: the value written counts from the header, which starts 4 bytes into
        // the packet, while the local offset is applied to the packet's start.
        WriteWire<std::uint32_t>(data + 4 + offsetof(tagDRV_DATA, dwRecords), sizeof(tagDRV_DATA));
    } else if (type == DRV_PKT_OWN_DATA) {
        records = kDrvDataRecordsOffset;  // inline; the header goes on as the driver sent it
    } else if (type == DRV_PKT_V6_QUOTE || type == DRV_PKT_V6_FILE) {
        records = kV6RecordsOffset;
        WriteWire<std::uint32_t>(data + 4 + offsetof(tagV6_DATA, dwData), sizeof(tagV6_DATA));
    }
    if (records != 0) {
        packet.pRecords = data + records;
        packet.nRecordBytes = length - static_cast<int>(records);
    }
    return packet;
}

void CStkDrvData::HandOn(BYTE* data, int length)
{
    // The packet holds pointers into data, not copies, so it is usable only as long as these bytes
    // are.
    GetStkDrv().GetHost()->OnDriverNotify(MakePacket(data, length));
}

void CStkDrvData::HandleBatch(BYTE* data, int length)
{
    CDriverLinkHost& host = *GetStkDrv().GetHost();
    const auto count = ReadWire<std::int32_t>(data + offsetof(tagDRV_BATCH_HEAD, nCount));
    WriteWire<std::uint32_t>(data + offsetof(tagDRV_BATCH_HEAD, dwEntries), sizeof(tagDRV_BATCH_HEAD));
    // The check has walked the entries: each length lies inside the packet.
    std::size_t at = sizeof(tagDRV_BATCH_HEAD);
    // Each entry is a 4-byte length followed by that many bytes, which start with the entry's
    // type. An entry of 20 bytes moves the position by 24 and has a 16-byte body.
    for (std::int32_t i = 0; i < count && at + 4 <= static_cast<std::size_t>(length); ++i) {
        const auto entryBytes = ReadWire<std::int32_t>(data + at);
        const BYTE* entry = data + at + 4;
        const auto subType = ReadWire<std::int32_t>(entry);
        if (subType == DRV_PKT_PACKAGE_FIRST + 1 || subType == DRV_PKT_PACKAGE_DONE)
            host.OnPackagePacket(subType, entry + 4, entryBytes - 4);
        else if (subType == DRV_PKT_BACKFILL)
            m_backfill.emplace_back(entry, entry + entryBytes);
        at += 4 + static_cast<std::size_t>(entryBytes);
    }
}

// Handles at most one entry and returns 1, or 0 if there was none. Without a host the entries stay
// queued.
int CStkDrvData::DrainBackfill()
{
    CDriverLinkHost* host = GetStkDrv().GetHost();
    if (m_backfill.empty() || host == nullptr)
        return 0;
    // Taken off the queue before the host is called, so the host may drain or drop entries from
    // inside OnBackfill without touching this one.
    const DriverBytes entry = std::move(m_backfill.front());
    m_backfill.pop_front();
    host->OnBackfill(entry.data() + 4, static_cast<int>(entry.size()) - 4);
    return 1;
}

void CStkDrvData::DropBackfill(const std::string& market)
{
    // Entries hold the market in code page 950, so the UTF-8 argument is converted before bytes
    // are compared.
    const std::string code = Utf8ToCp950(market);
    auto ofMarket = [&](const DriverBytes& entry) {
        const std::size_t body = entry.size() - 4;
        // The code must be followed by a zero or by the entry's end: "HK" matches "HK" but not a
        // longer code such as "HKX".
        return body >= code.size() && std::memcmp(entry.data() + 4, code.data(), code.size()) == 0 &&
               (body == code.size() || entry[4 + code.size()] == 0);
    };
    m_backfill.erase(std::remove_if(m_backfill.begin(), m_backfill.end(), ofMarket), m_backfill.end());
}

void CStkDrvData::SendHello()
{
    CSTKDRV& drv = GetStkDrv();
    const tagDRV_HELLO_INFO info = drv.GetHost() ? drv.GetHost()->GetHelloInfo() : tagDRV_HELLO_INFO {};
    // Only the first hello can report an unclean exit. Once m_nHelloCount is above zero, a driver
    // that joins again is told the start was clean.
    const bool cleanStart = m_nHelloCount > 0 || !info.bUncleanExit;
    SendCommand(CDriverCommands::Edition(info.strEditionSubName));
    SendCommand(CDriverCommands::Client(info, cleanStart));
    SendCommand(CDriverCommands::Markets(drv.GetStore() ? drv.GetStore()->GetMarketRows()
                                                        : std::vector<CDriverStore::tagMARKET_ROW> {}));
    SendCommand(CDriverCommands::Folders(info.strInfoFolder, info.strNewsFolder));
    // Start goes last, after the driver has been sent its edition, client, market and folder
    // settings.
    SendCommand(CDriverCommands::Bare(DRV_CMD_START));
    ++m_nHelloCount;
}

void CStkDrvData::AwaitDriver()
{
    m_bAwaitingDriver = true;
}

void CStkDrvData::StopAwaiting()
{
    // Logs only when commands are really lost; the wait ends either way, and later commands go
    // straight to the channel.
    if (!m_waiting.empty())
        OutputDebugLine("CStkDrvData: " + std::to_string(m_waiting.size()) +
                        " commands dropped: the driver never reported ready");
    m_waiting.clear();
    m_bAwaitingDriver = false;
}

void CStkDrvData::OnDriverReady()
{
    // Must be cleared before the hello: SendHello uses SendCommand, which would otherwise queue
    // the hello itself behind the older commands.
    m_bAwaitingDriver = false;
    SendHello();
    std::deque<DriverBytes> waiting;
    // Swapped into a local list so that a command sent during the loop, for instance from m_tap,
    // cannot alter the list being walked.
    waiting.swap(m_waiting);
    for (const DriverBytes& command : waiting)
        Deliver(command);
}

// Until a started driver joins its slot the channel has nobody to hand a command to and drops
// it: the requests of the windows a start restores would be lost.
int CStkDrvData::SendCommand(const DriverBytes& command)
{
    if (command.empty())
        return 0;
    // Stop never waits, so it overtakes queued commands. The command must hold at least its 4-byte
    // code, which is read here.
    if (!m_bAwaitingDriver || ReadWire<std::int32_t>(command.data()) == DRV_CMD_STOP)
        return Deliver(command);
    // When the queue is full the oldest command gives way to the new one.
    if (m_waiting.size() >= kMaxWaiting) {
        OutputDebugLine("CStkDrvData: the driver is not ready; its oldest waiting command is dropped");
        m_waiting.pop_front();
    }
    m_waiting.push_back(command);
    // Here 1 means queued, not delivered; the command can still be dropped later.
    return 1;
}

int CStkDrvData::Deliver(const DriverBytes& command)
{
    const int sent = GetStkDrvComm().SendData(command.data(), static_cast<int>(command.size()), -1);
    // The tap sees direct and formerly queued commands alike, at the moment they are sent and with
    // the channel's result.
    if (m_tap)
        m_tap(command, sent);
    return sent;
}

int CStkDrvData::SendStop()
{
    return SendCommand(CDriverCommands::Bare(DRV_CMD_STOP));
}

int CStkDrvData::SendShowDriver()
{
    return SendCommand(CDriverCommands::Bare(DRV_CMD_SHOW));
}

int CStkDrvData::SendMarketCleared(const std::string& market)
{
    return SendCommand(CDriverCommands::MarketCleared(market));
}

int CStkDrvData::SendPackagesWanted(const BYTE* body, int length)
{
    return SendCommand(CDriverCommands::PackagesWanted(body, length));
}

int CStkDrvData::SendBackfillFrom(const BYTE* body, int length)
{
    return SendCommand(CDriverCommands::Backfill(DRV_CMD_BACKFILL_FROM, body, length));
}

int CStkDrvData::SendBackfillPoll(const BYTE* body, int length)
{
    return SendCommand(CDriverCommands::Backfill(DRV_CMD_BACKFILL_POLL, body, length));
}

int CStkDrvData::SendDownloadQuery()
{
    return SendCommand(CDriverCommands::Bare(DRV_CMD_DOWNLOAD_QUERY));
}

int CStkDrvData::SendRequest(int kind, const void* payload, int extra, int length)
{
    return SendCommand(CDriverCommands::Request(DRV_CMD_REQUEST, kind, payload, length, extra));
}

// Same content as SendRequest under another command code. Request takes length before extra, the
// reverse of this method's own order, and both are ints, so a mix-up would compile.
int CStkDrvData::SendResendRequest(int kind, const void* payload, int extra, int length)
{
    OutputDebugLine("send resend background");
    return SendCommand(CDriverCommands::Request(DRV_CMD_RESEND_REQUEST, kind, payload, length, extra));
}

int CStkDrvData::SendTextRequest(const std::string& text)
{
    return SendCommand(CDriverCommands::TextRequest(text));
}

int CStkDrvData::SendQuoteRegistration(const std::string& code, int value, int key)
{
    return SendCommand(CDriverCommands::QuoteRegistration(code, value, key));
}

// The result is dereferenced without a test, so call this only while the program's instance
// exists.
CStkDrvData& GetStkDrvData()
{
    return *CProgramObject<CStkDrvData>::Get();
}
