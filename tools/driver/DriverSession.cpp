/*
 * Runs the driver as a message loop in which a timer tick and incoming commands do all the work.
 * The tick watches the program, sends the ready notice once, and after the start command either
 * plays the recording or makes a simulation step when one is due. Commands pass a check, then
 * HandleCommand, and requests go on through HandleRequest to Answer, which picks quotes or bars.
 * Everything leaves through Send, which also records it once the session has started. The flags
 * for ready, started, options listed and quitting are set and not cleared again, so their order
 * shapes the session.
 */
#include "DriverSession.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "SimCalendar.h"
#include "StoredTicks.h"
#include "foundation/FileHelpers.h"
#include "foundation/WholeFile.h"
#include "history/Timestamp.h"
#include "options/OptionFiles.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "platform/sys/Process.h"
#include "quotedriver/DriverPacketCheck.h"
#include "quotedriver/DriverRecords.h"

namespace {

constexpr int kHistoryDays = 365;
constexpr int kFirstDriverSlot = 1;
constexpr const char* kSimOptionMarket = "OP";
constexpr const char* kSimUser = "demo";

// The first date of a history answer.
int HistoryStart(const tagSIM_TIME& now)
{
    // Goes through a day number because days cannot simply be subtracted from a date written as
    // one number.
    return CSimCalendar::DateOf(CSimCalendar::DaysOf(now.nDate) - kHistoryDays);
}

std::int64_t StartOf(const tagDRIVER_OPTIONS& options)
{
    return options.nStartUtc != 0 ? options.nStartUtc : Time32Now();
}

void Report(const std::string& text)
{
    std::cerr << "lwdriver: " << text << std::endl;
}

// The installation is the folder above the driver's.
std::string InstallFolder()
{
    return GetFileDir(GetAppDir().c_str());
}

std::int64_t StoredUntil()
{
    std::vector<std::string> problems;
    const std::int64_t until = CStoredTicks::NewestTickUtc(InstallFolder(), GetSimMarkets(), problems);
    for (const std::string& problem : problems)
        Report(problem);
    return until;
}

}  // namespace

// Members are built in the order of their declaration, so the market exists before the feeds made
// from it and the channel comes last. Looking for stored ticks may already print problems here,
// before Run.
CDriverSession::CDriverSession(const tagDRIVER_OPTIONS& options)
    : m_options(options),
      m_market(options.nSeed),
      m_feed(m_market),
      m_optionMarket(m_market, options.nSeed),
      m_optionFeed(m_market, m_optionMarket),
      m_clock(StartOf(options), StoredUntil()),
      m_strInstallFolder(InstallFolder()),
      m_comm(*this)
{
}

CDriverSession::~CDriverSession()
{
    // The channel is built on this window, so it goes first. After a normal Run both calls have
    // been made already, so both must bear being called a second time.
    m_comm.MyRelease();
    Release();
}

// Returns 2 when the replay or record file cannot be opened, 1 when the window or the channel
// cannot be set up, and 0 after any end through Quit. The files are opened first, so a bad path
// ends the run before the program's channel is touched.
int CDriverSession::Run()
{
    if (!m_options.strReplay.empty() && !m_replay.Open(m_options.strReplay)) {
        Report(m_replay.Error());
        return 2;
    }
    if (!m_options.strRecord.empty() && !m_recorder.Open(m_options.strRecord)) {
        Report("cannot write " + m_options.strRecord);
        return 2;
    }
    // Must be set before ticks can arrive: with 0 here, Elapsed would give the time since the
    // system started, and a lifetime would seem over at the first tick.
    m_nStartTick = GetTickCount64();
    if (!Initialize(kTickMs) || !Join()) {
        Release();
        return 1;
    }
    MSG msg;
    while (::GetMessage(&msg, nullptr, 0, 0))
        ::DispatchMessage(&msg);
    m_comm.MyRelease();
    Release();
    return 0;
}

bool CDriverSession::Join()
{
    const std::string table = ProcessTableName(m_options.dwParentPid);
    const std::string lock = ProcessLockName(m_options.dwParentPid);
    // The search begins at slot 1 because slot 0 belongs to the program.
    const int slot = CProcessComm::FindFreeSlotIn(table, lock, kFirstDriverSlot);
    if (slot < 0) {
        Report("no channel of process " + std::to_string(m_options.dwParentPid) + " to join");
        return false;
    }
    // Set before joining, so that the restriction to the program's process already holds when the
    // first data can come in.
    m_comm.SetAllowedPeer(m_options.dwParentPid);
    if (!m_comm.MyInit(table, lock, slot)) {
        Report("cannot join the channel of process " + std::to_string(m_options.dwParentPid));
        return false;
    }
    return true;
}

ULONGLONG CDriverSession::Elapsed() const
{
    return GetTickCount64() - m_nStartTick;
}

tagSIM_TIME CDriverSession::Now() const
{
    // Whole seconds only: 1999 ms after the start is still second 1 of the market clock.
    return m_clock.At(static_cast<std::int64_t>(Elapsed() / 1000));
}

void CDriverSession::Quit(const std::string& why)
{
    // The first reason wins; later calls neither print nor post again. Posting does not stop the
    // running handler, so a caller with more to do has to look at m_bQuitting afterwards.
    if (m_bQuitting)
        return;
    m_bQuitting = true;
    // The program's own stop is the normal end: only an end it did not ask for is worth a line.
    if (!why.empty())
        Report("ending: " + why);
    ::PostQuitMessage(0);
}

void CDriverSession::OnTimerTick()
{
    // The cast comes before the multiplication so that a long lifetime does not overflow an int.
    if (m_options.nLifetime > 0 && Elapsed() >= static_cast<ULONGLONG>(m_options.nLifetime) * 1000)
        Quit("its lifetime is over");
    WatchProgram();
    if (m_bQuitting)
        return;
    // The notice waits for both sides: the program's slot has to show a window and the own channel
    // has to be up. It goes out once a session, before and apart from the start command.
    if (!m_bReadySent && m_bProgramSeen && m_comm.IsFullyUp()) {
        m_bReadySent = true;
        Send(CDriverPacketWriter::Ready());
    }
    if (!m_bStarted)
        return;
    // A replay never falls through to Step. After damage in the recording neither branch runs, and
    // the driver stays silent but alive until it is stopped; a recording that simply ends leaves
    // it waiting in the same way.
    if (m_replay.Error().empty() && !m_options.strReplay.empty())
        PlayRecording();
    else if (m_options.strReplay.empty() && GetTickCount64() - m_nLastStep >= kStepMs)
        Step();
}

// The program is slot 0 of its own table: once it receives there, its leaving ends the driver.
void CDriverSession::WatchProgram()
{
    if (!CProcess::IsAlive(m_options.dwParentPid)) {
        Quit("the program has ended");
        return;
    }
    tagPROCESS_TABLE table {};
    // A table that cannot be copied proves nothing about the program, so the decision is left to
    // the next tick.
    if (!m_comm.CopyProcessInfo(&table, 1))
        return;
    const tagPROCESS_SLOT& program = table.slots[kDriverChannelSlot];
    // Until the program has been seen once, an empty or foreign slot only means that it is not up
    // yet. The same sight later means that it has left.
    if (program.dwPid == m_options.dwParentPid && program.dwWnd != 0)
        m_bProgramSeen = true;
    else if (m_bProgramSeen)
        Quit("the program has left the channel");
}

void CDriverSession::Send(const PacketBytes& packet)
{
    m_comm.SendData(packet.data(), static_cast<int>(packet.size()), kDriverChannelSlot);
    // Packets before the start command, such as the ready notice, stay out of the recording, since
    // a replaying session sends its own.
    if (m_bStarted && m_recorder.IsOpen()) {
        const ULONGLONG now = GetTickCount64();
        // The delay runs from the packet recorded before, or from the start command for the first
        // one: packets at 40 ms and 1040 ms are stored with delays of 40 and 1000.
        m_recorder.Write(static_cast<std::uint32_t>(now - m_nLastRecorded), packet.data(), packet.size());
        m_nLastRecorded = now;
    }
}

void CDriverSession::OnData(int, int length, const void* data)
{
    const auto* bytes = static_cast<const BYTE*>(data);
    // The check has to come first: HandleCommand reads the type and takes the request head off the
    // length without testing that they are there.
    const std::string problem = CDriverPacketCheck::CheckCommand(bytes, length);
    if (!problem.empty()) {
        Report("command dropped: " + problem);
        return;
    }
    HandleCommand(bytes, length);
}

void CDriverSession::HandleCommand(const BYTE* data, int length)
{
    switch (ReadWire<std::int32_t>(data)) {
    case DRV_CMD_START:
        OnStart();
        break;
    case DRV_CMD_STOP:
        // The empty reason makes this end a silent one.
        Quit({});
        break;
    case DRV_CMD_DOWNLOAD_QUERY:
        // Answered at any time, before the start command and during a replay too.
        Send(CDriverPacketWriter::EightWords(DRV_PKT_DOWNLOAD, 0));
        break;
    case DRV_CMD_REQUEST:
    case DRV_CMD_RESEND_REQUEST:
        HandleRequest(ReadWire<std::int32_t>(data + offsetof(tagDRV_REQUEST_HEAD, nKind)),
                      data + sizeof(tagDRV_REQUEST_HEAD), length - static_cast<int>(kDrvCmdRequestExtra));
        break;
    default:
        break;  // the hello's settings and the rest change nothing in a simulation
    }
}

void CDriverSession::OnStart()
{
    // Set before the first Send below, so that the login and the lists get into the recording.
    m_bStarted = true;
    m_nLastRecorded = GetTickCount64();
    if (!m_options.strReplay.empty()) {
        // The frames' due times count from here, so the recording's pace starts with the program's
        // command and not with the launch.
        m_nReplayStart = GetTickCount64();
        return;
    }
    Send(CDriverPacketWriter::EightWords(DRV_PKT_LOGIN, 1));
    // The simulated quote server has logged its user in, so the program's trading login opens.
    Send(CDriverPacketWriter::LoginUser(kSimUser));
    const int date = Now().nDate;
    for (const char* market : GetSimMarkets()) {
        std::vector<tagV6_STK_INFO> list;
        for (int sec = 0; sec < m_market.Count(); ++sec) {
            if (std::string(market) == m_market.Security(sec).market)
                list.push_back(m_feed.StkInfo(sec, date));
        }
        // A market without securities still gets its packet, with an empty list.
        Send(CDriverPacketWriter::V6Records(V6_STK_LIST, list));
    }
    // Called directly instead of waiting for a tick, because the back-fill notice below must
    // follow the first quotes.
    Step();
    // The simulation keeps no ticks the program lacks: after the first quotes every market's
    // ticks are whole, and the program follows them live (the movement radar among others).
    // Last, so that the other packets keep their order.
    Send(CDriverPacketWriter::BackfillDone(GetSimMarkets()));
}

void CDriverSession::Step()
{
    // Taken at the start of the step, so the time spent sending does not add to the interval. With
    // ticks 100 ms apart, a step comes at the first tick at least 1000 ms after the last one.
    m_nLastStep = GetTickCount64();
    // One time for all markets, so that a step's quotes belong to the same market second.
    const tagSIM_TIME now = Now();
    for (const char* market : GetSimMarkets())
        Send(CDriverPacketWriter::V6Records(V6_QUOTES, m_feed.Reports(market, now)));
    SendOptionMarket(now);
}

// The options follow the first round of quotes of the markets above, so those come in the order
// they always have.
void CDriverSession::SendOptionMarket(const tagSIM_TIME& now)
{
    // The flag is set before listing, so an empty contract list or a failed file is not tried
    // again in later steps.
    if (!m_bOptionsListed) {
        m_bOptionsListed = true;
        ListOptions(now.nDate);
    }
    const std::vector<tagV6_REPORT> reports = m_optionFeed.Reports(now);
    if (!reports.empty())
        Send(CDriverPacketWriter::V6Records(V6_QUOTES, reports));
}

void CDriverSession::ListOptions(int date)
{
    const std::vector<tagV6_STK_INFO> list = m_optionFeed.StkList(date);
    if (list.empty())
        return;
    Send(CDriverPacketWriter::V6Records(V6_STK_LIST, list));
    const std::string rates = m_optionFeed.RatesFile(date);
    // The count field holds the file's length in bytes here, not a number of records.
    Send(CDriverPacketWriter::V6(V6_RATES_FILE, static_cast<std::int32_t>(rates.size()), rates.data(), rates.size()));
    // The notice carries no file: the program reads the one written in its data folder.
    if (WritePrevVolumes(date))
        Send(CDriverPacketWriter::V6(V6_OPTION_PREV_VOLUME, 0, nullptr, 0));
}

bool CDriverSession::WritePrevVolumes(int date) const
{
    if (!HasMarketConfig(kSimOptionMarket))
        return false;
    const std::string path = MapPath(m_strInstallFolder + "\\DATA\\" + kOptionPrevVolumeFile);
    std::error_code error;
    // The error is not looked at: if the folder is still missing, the write below fails and
    // reports the path.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!WriteWholeFile(path, m_optionFeed.PrevVolumeFile(date))) {
        Report("cannot write " + path);
        return false;
    }
    return true;
}

// Sends every frame that is due and returns at the first that is not, so several can go in one
// tick and the tick's 100 ms do not stretch the pace.
void CDriverSession::PlayRecording()
{
    for (;;) {
        // A frame read too early is kept for the next ticks. Without the flag, each tick would
        // read another one and lose it.
        if (!m_bFramePending) {
            if (!m_replay.Next(m_nextFrame)) {
                // Told once, because OnTimerTick does not come here again after an error.
                if (!m_replay.Error().empty())
                    Report("the recording ends early: " + m_replay.Error());
                return;
            }
            m_bFramePending = true;
            // Due times add up from the start instead of from the last sending, so delays do not
            // pile up: 100, 250 and 50 ms make frames due at 100, 350 and 400. A tick at 380 sends
            // the first two and keeps the third.
            m_nNextFrameAt += m_nextFrame.dwDelayMs;
        }
        if (GetTickCount64() - m_nReplayStart < m_nNextFrameAt)
            return;
        m_bFramePending = false;
        const std::string problem =
            CDriverPacketCheck::CheckPacket(m_nextFrame.packet.data(), static_cast<int>(m_nextFrame.packet.size()));
        // A skipped packet's delay has been counted already, so the frames after it keep their
        // times.
        if (problem.empty())
            Send(m_nextFrame.packet);
        else
            Report("recorded packet skipped: " + problem);
    }
}

// The payload's form is told by its exact size, for some forms together with the command's kind; a
// payload matching none is ignored. The size test also guarantees that ReadWire finds a whole
// structure.
void CDriverSession::HandleRequest(int kind, const BYTE* payload, int length)
{
    // The recorded session's answers are among the frames already, so answering here would send
    // simulated data between them.
    if (!m_options.strReplay.empty())
        return;
    if (length == static_cast<int>(sizeof(tagDRV_REQUEST))) {
        const auto record = ReadWire<tagDRV_REQUEST>(payload);
        // The kind answered is the record's own, not the one in the command's head.
        Answer(ReadCp950Field(record.szMarket), ReadCp950Field(record.szCode), record.nKind, record.nFirst);
    } else if (length == static_cast<int>(sizeof(tagDRV_REQUEST_LONG))) {
        const auto record = ReadWire<tagDRV_REQUEST_LONG>(payload);
        Answer(ReadCp950Field(record.szMarket), ReadCp950Field(record.szCode), record.nKind, record.nFirst);
    } else if (kind == DRV_REQ_REALTIME && length == static_cast<int>(sizeof(tagDRV_QUOTE_REQUEST))) {
        const auto block = ReadWire<tagDRV_QUOTE_REQUEST>(payload);
        // The count comes out of the message, so it is held to the list's limit: -3 answers
        // nothing, and a count too large stops at kDrvQuoteLabels.
        for (int i = 0; i < std::clamp(int {block.nCount}, 0, kDrvQuoteLabels); ++i)
            AnswerLabel(block.szLabels[i], sizeof block.szLabels[i], kind);
    } else if (kind == DRV_REQ_BATCH && length == static_cast<int>(sizeof(tagDRV_BATCH_BLOCK))) {
        const auto block = ReadWire<tagDRV_BATCH_BLOCK>(payload);
        // One kind holds for the whole block, while each entry brings its own held key.
        for (int i = 0; i < std::clamp(int {block.nCount}, 0, kDrvMaxListEntries); ++i)
            Answer(ReadCp950Field(block.entries[i].szMarket), ReadCp950Field(block.entries[i].szCode), block.nKind,
                   block.entries[i].nFirst);
    } else if (kind == DRV_REQ_BATCH && length == static_cast<int>(sizeof(tagDRV_INDEX_LIST))) {
        const auto list = ReadWire<tagDRV_INDEX_LIST>(payload);
        for (int i = 0; i < std::clamp(int {list.nCount}, 0, kDrvMaxListEntries); ++i)
            AnswerLabel(list.szLabels[i], sizeof list.szLabels[i], list.nKind);
    } else if (kind == DRV_REQ_MIXED && length == static_cast<int>(sizeof(tagDRV_MIXED_BLOCK))) {
        const auto block = ReadWire<tagDRV_MIXED_BLOCK>(payload);
        // Here each entry has a kind and a held key of its own.
        for (int i = 0; i < std::clamp(int {block.nCount}, 0, kDrvMaxListEntries); ++i)
            Answer(ReadCp950Field(block.entries[i].szMarket), ReadCp950Field(block.entries[i].szCode),
                   block.entries[i].nKind, block.entries[i].nFirst);
    }
}

// A label is the two market letters followed by the code.
void CDriverSession::AnswerLabel(const char* label, std::size_t size, int kind)
{
    const std::string text = ReadCp950Field(label, size);
    // "AB1234" becomes market "AB" and code "1234"; a text of two characters or fewer has no code
    // and is dropped. The held key 0 asks for bars from the beginning.
    if (text.size() > 2)
        Answer(text.substr(0, 2), text.substr(2), kind, 0);
}

void CDriverSession::Answer(const std::string& market, const std::string& code, int kind, LONGLONG heldKey)
{
    const int sec = m_market.Find(market, code);
    // An unknown security gets no answer at all, not even a request-done notice.
    if (sec < 0)
        return;
    const tagSIM_TIME now = Now();
    switch (kind) {
    case DRV_REQ_REALTIME:
        // The quote carries the book: a separate book record would stand for trial matching, which
        // the simulation has none of, and the quote lists blank the levels while it lasts.
        Send(CDriverPacketWriter::V6Records(V6_QUOTES, std::vector<tagV6_REPORT> {m_feed.Report(sec, now)}));
        // Follows the quote and carries the ticks up to the same time, as both use one reading of
        // the clock.
        Send(CDriverPacketWriter::V6Ticks(market, code, m_feed.Ticks(sec, now)));
        break;
    case DRV_REQ_DAY:
    case DRV_REQ_DAY_LONG: AnswerBars(sec, 0, heldKey); break;
    case DRV_REQ_MIN5:
    case DRV_REQ_MIN5_LONG: AnswerBars(sec, 5, heldKey); break;
    case DRV_REQ_MIN1:
    case DRV_REQ_MIN1_LONG: AnswerBars(sec, 1, heldKey); break;
    default:
        break;  // nothing simulated for the other kinds
    }
}

// A market with a configuration keeps its bars in tables: they go as a stored-history block
// from the last bar the program holds on. Other markets get the whole year as bar records.
void CDriverSession::AnswerBars(int sec, int minutes, LONGLONG heldKey)
{
    const tagSIM_SECURITY& security = m_market.Security(sec);
    const int fileKind = minutes == 0 ? DRV_FILE_DAY : minutes == 5 ? DRV_FILE_MIN5 : DRV_FILE_MIN1;
    if (HasMarketConfig(security.market))
        SendTableBars(sec, minutes, static_cast<std::uint8_t>(fileKind), heldKey);
    else
        SendBarRecords(sec, minutes);
    // Sent last on either path and also when there were no new bars, so the request is closed only
    // after its data.
    Send(CDriverPacketWriter::V6RequestDone(security.market, static_cast<std::uint8_t>(fileKind), security.code));
}

void CDriverSession::SendTableBars(int sec, int minutes, std::uint8_t fileKind, LONGLONG heldKey)
{
    const tagSIM_SECURITY& security = m_market.Security(sec);
    const tagSIM_TIME now = Now();
    const int from = HistoryStart(now);
    const std::vector<stg::struKLINE> records = minutes == 0 ? m_feed.DayKLines(sec, from, now.nDate, heldKey)
                                                             : m_feed.MinuteKLines(sec, from, now, minutes, heldKey);
    // With nothing newer to send, the table's last key stays what the program holds; 0 would set
    // it back.
    const LONGLONG lastKey = records.empty() ? heldKey : records.back().key;
    // A day table has one record per unit, a minute table one per bar of the session: a session of
    // 270 minutes gives 54 five-minute or 270 one-minute records.
    const int unitRecords = minutes == 0 ? 1 : CSimMarket::SessionMinutes(security) / minutes;
    const LONGLONG stamp = MakeTimestamp(now.nDate, CSimCalendar::HhmmssOf(now.nClock));
    Send(CDriverPacketWriter::V6HisBlock(fileKind, security.market, security.code, records, lastKey, stamp,
                                         unitRecords));
}

void CDriverSession::SendBarRecords(int sec, int minutes)
{
    // The held key is not used on this path, so a repeated request brings the full range again.
    const tagSIM_SECURITY& security = m_market.Security(sec);
    const tagSIM_TIME now = Now();
    const int from = HistoryStart(now);
    const std::int32_t code = minutes == 0 ? DRV_CODE_DAY : minutes == 5 ? DRV_CODE_MIN5 : DRV_CODE_MIN1;
    std::vector<tagHISDATA> bars =
        minutes == 0 ? m_feed.DayBars(sec, from, now.nDate) : m_feed.MinuteBars(sec, from, now, minutes);
    Send(CDriverPacketWriter::Bars(code, {{security.market, security.code, std::move(bars)}}));
}

bool CDriverSession::HasMarketConfig(const std::string& market) const
{
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no configuration instead of
    // throwing. The file is looked up at each call, so a change shows at the next request.
    return std::filesystem::exists(MapPath(m_strInstallFolder + "\\System\\cfg\\mkt_" + market + ".xml"), error);
}
