// The driver program as the program meets it: started with the program's process id it joins
// the program's channel, says it is ready, starts on command 2, records or replays what it
// sends, and ends when told to or when the program leaves the channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

#include "DayFileFixture.h"
#include "PackedValue.h"
#include "foundation/WholeFile.h"
#include "options/OptionCode.h"
#include "options/OptionPrevVolumes.h"
#include "options/OptionRatesFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/CopyDataSender.h"
#include "platform/sys/Process.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/DriverPackets.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/ProcessComm.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

std::string UniquePath(const std::string& stem)
{
    std::random_device random;
    return (fs::temp_directory_path() / (stem + std::to_string(random()))).string();
}

// The sockets of this test program and the drivers it starts go to a folder of their own.
class CRuntimeFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        fs::create_directory(m_path);
        fs::permissions(m_path, fs::perms::owner_all);
        setenv("LANWISP_RUNTIME_DIR", m_path.c_str(), 1);
    }
    void TearDown() override
    {
        CCopyDataSender::CloseAll();
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }

private:
    std::string m_path = UniquePath("lwdriver-run-");
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new CRuntimeFolderEnvironment);

// The program's end of the channel: slot 0, recording every packet.
class CProgramComm : public CProcessComm {
public:
    ~CProgramComm() override { MyRelease(); }

    bool Join() { return MyInit(ProcessTableName(GetCurrentProcessId()), ProcessLockName(GetCurrentProcessId()), 0) == 1; }
    bool WaitFor(std::size_t count, int timeoutMs = 30000)
    {
        std::unique_lock guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return m_packets.size() >= count; });
    }
    std::vector<Bytes> Packets()
    {
        std::lock_guard guard(m_lock);
        return m_packets;
    }
    void Command(std::int32_t number) { SendData(&number, sizeof number, -1); }
    void Command(const DriverBytes& command) { SendData(command.data(), static_cast<int>(command.size()), -1); }

protected:
    void OnData(const void* data, int length, int) override
    {
        const auto* bytes = static_cast<const BYTE*>(data);
        std::lock_guard guard(m_lock);
        m_packets.emplace_back(bytes, bytes + length);
        m_changed.notify_all();
    }
    void OnPeerChanged(int) override {}

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Bytes> m_packets;
};

std::vector<std::string> DriverArgs(std::vector<std::string> options)
{
    options.insert(options.begin(), LWDRIVER_PROGRAM);
    options.push_back("--lifetime");
    options.push_back("60");
    options.push_back(std::to_string(GetCurrentProcessId()));
    return options;
}

std::int32_t TypeOf(const Bytes& packet)
{
    return ReadWire<std::int32_t>(packet.data());
}

// The V6 kind of a packet; 0 for the other packets.
std::int32_t V6KindOf(const Bytes& packet)
{
    return TypeOf(packet) == DRV_PKT_V6_QUOTE ? ReadWire<std::int32_t>(packet.data() + 4) : 0;
}

// The driver as the program runs it: System\ZVSTKDRV.EXE of an installation with a store.
class CInstalledDriver {
public:
    CInstalledDriver() : m_folder(UniquePath("lwdriver-install-"))
    {
        fs::create_directories(m_folder + "/System");
        fs::copy_file(LWDRIVER_PROGRAM, m_folder + "/System/ZVSTKDRV.EXE");
    }
    ~CInstalledDriver()
    {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    std::string Path(const std::string& relative) const { return m_folder + "/" + relative; }
    std::vector<std::string> Args(std::vector<std::string> options) const
    {
        options = DriverArgs(std::move(options));
        options[0] = Path("System/ZVSTKDRV.EXE");
        return options;
    }

private:
    std::string m_folder;
};

// Starts the driver for the program and the market: ready, then the start command answered by
// the login state and user, the three security lists and a round of quotes of the three
// markets; the start's last packet, the markets' finished back-fill, is in when it returns.
void StartMarket(CProgramComm& program, CProcess& driver, const std::vector<std::string>& args)
{
    ASSERT_TRUE(driver.Start(args));
    program.SetAllowedPeer(driver.GetPid());
    ASSERT_TRUE(program.WaitFor(1));
    program.Command(DRV_CMD_START);
    ASSERT_TRUE(program.WaitFor(1 + 2 + 3 + 3));
    const auto isBatch = [](const Bytes& packet) { return TypeOf(packet) == DRV_PKT_BATCH; };
    for (std::vector<Bytes> in = program.Packets(); std::none_of(in.begin(), in.end(), isBatch); in = program.Packets())
        ASSERT_TRUE(program.WaitFor(in.size() + 1));
}

// The first quote record of the first round of quotes.
tagV6_REPORT FirstQuote(const std::vector<Bytes>& packets)
{
    for (const Bytes& packet : packets)
        if (V6KindOf(packet) == V6_QUOTES && packet.size() >= kV6RecordsOffset + sizeof(tagV6_REPORT))
            return ReadWire<tagV6_REPORT>(packet.data() + kV6RecordsOffset);
    return {};
}

TEST(DriverProgram, PrintsAVersionTheProgramAccepts)
{
    CProcess driver;
    ASSERT_TRUE(driver.Start({LWDRIVER_PROGRAM, "--version"}));
    ASSERT_TRUE(driver.Wait(20000));
    EXPECT_EQ(driver.GetExitCode(), 0u);
    CProcess lost;
    ASSERT_TRUE(lost.Start({LWDRIVER_PROGRAM}));
    ASSERT_TRUE(lost.Wait(20000));
    EXPECT_EQ(lost.GetExitCode(), 64u);
}

TEST(DriverProgram, ARecordedSessionIsReplayedPacketForPacket)
{
    const std::string recording = UniquePath("lwdriver-recording-");
    CProgramComm program;
    ASSERT_TRUE(program.Join());
    CProcess recorder;
    ASSERT_TRUE(recorder.Start(DriverArgs({"--record", recording, "--now", "20240315103000"})));
    program.SetAllowedPeer(recorder.GetPid());
    ASSERT_TRUE(program.WaitFor(1));
    EXPECT_EQ(TypeOf(program.Packets()[0]), DRV_PKT_READY);
    program.Command(DRV_CMD_START);
    // The login state and user, three security lists, two rounds of quotes of three markets and
    // the markets' finished back-fill.
    ASSERT_TRUE(program.WaitFor(1 + 2 + 3 + 6 + 1));
    program.Command(DRV_CMD_STOP);
    ASSERT_TRUE(recorder.Wait(20000));
    EXPECT_EQ(recorder.GetExitCode(), 0u);
    const std::vector<Bytes> recorded = program.Packets();
    EXPECT_EQ(TypeOf(recorded[1]), DRV_PKT_LOGIN);
    EXPECT_EQ(TypeOf(recorded[2]), DRV_PKT_DATA_FIRST);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(recorded[2].data() + 4)), "demo") << "the quote login's user";
    EXPECT_EQ(ReadWire<std::int32_t>(recorded[3].data() + 4), V6_STK_LIST);
    EXPECT_EQ(ReadWire<std::int32_t>(recorded[6].data() + 4), V6_QUOTES);
    const auto batch = std::find_if(recorded.begin(), recorded.end(),
                                    [](const Bytes& packet) { return TypeOf(packet) == DRV_PKT_BATCH; });
    EXPECT_GT(batch - recorded.begin(), 6) << "after the first round of quotes";

    CProcess player;
    ASSERT_TRUE(player.Start(DriverArgs({"--replay", recording})));
    program.SetAllowedPeer(player.GetPid());
    ASSERT_TRUE(program.WaitFor(recorded.size() + 1));
    program.Command(DRV_CMD_START);
    ASSERT_TRUE(program.WaitFor(2 * recorded.size()));
    const std::vector<Bytes> replayed = program.Packets();
    EXPECT_EQ(TypeOf(replayed[recorded.size()]), DRV_PKT_READY);
    for (std::size_t i = 1; i < recorded.size(); ++i)
        EXPECT_EQ(replayed[recorded.size() + i], recorded[i]) << "packet " << i;
    program.Command(DRV_CMD_STOP);
    ASSERT_TRUE(player.Wait(20000));
    fs::remove(recording);
}

// The program's own stop is the normal end and says nothing; an end it did not ask for is told.
TEST(DriverProgram, OnlyAnEndTheProgramDidNotAskForIsTold)
{
    const struct {
        const char* lifetime;
        bool stop;
        std::string told;
    } cases[] = {
        {"60", true, ""},
        {"1", false, "lwdriver: ending: its lifetime is over\n"},
    };
    for (const auto& c : cases) {
        const std::string errors = UniquePath("lwdriver-errors-");
        CProgramComm program;
        ASSERT_TRUE(program.Join());
        CProcess driver;
        // The shell gives way to the driver, so the channel's peer is the driver's own process.
        const std::vector<std::string> args = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>" + errors, LWDRIVER_PROGRAM,
            "--now", "20240318103000", "--lifetime", c.lifetime, std::to_string(GetCurrentProcessId())};
        if (c.stop) {
            ASSERT_NO_FATAL_FAILURE(StartMarket(program, driver, args));
            program.Command(DRV_CMD_STOP);
        } else {
            ASSERT_TRUE(driver.Start(args));
        }
        ASSERT_TRUE(driver.Wait(20000));
        std::string told;
        EXPECT_TRUE(CFile::ReadAll(errors, told, 4096));
        EXPECT_EQ(told, c.told) << "lifetime " << c.lifetime;
        fs::remove(errors);
    }
}

// A start after an earlier run that evening goes on from where the store's ticks end.
TEST(DriverProgram, AStartGoesOnFromTheNewestStoredTick)
{
    CInstalledDriver installed;
    WriteDayTicks(installed.Path("DATA/TW/tick20240318.qdb"), "TW", 20240318, 1, {{"TW2330", 101430}});
    CProgramComm program;
    ASSERT_TRUE(program.Join());
    CProcess driver;
    ASSERT_NO_FATAL_FAILURE(StartMarket(program, driver, installed.Args({"--now", "20240318200000"})));
    const tagV6_REPORT quote = FirstQuote(program.Packets());
    EXPECT_EQ(Val(quote.nQuoteDate), 20240318);
    EXPECT_GE(Val(quote.nQuoteTime), 101430);
    EXPECT_LT(Val(quote.nQuoteTime), 101500);
    program.Command(DRV_CMD_STOP);
    ASSERT_TRUE(driver.Wait(20000));
}

// A chart's quote request gets the quote, whose levels are the book, and the day's ticks; a
// book record of its own would tell the program that trial matching runs.
TEST(DriverProgram, AQuoteRequestIsAnsweredWithTheQuoteAndTheDaysTicks)
{
    CProgramComm program;
    ASSERT_TRUE(program.Join());
    CProcess driver;
    ASSERT_NO_FATAL_FAILURE(StartMarket(program, driver, DriverArgs({"--now", "20240318103000"})));
    const std::size_t before = program.Packets().size();
    const tagDRV_REQUEST record = CDriverCommands::ShortRecord("TW", "2330", DRV_REQ_REALTIME, 0, 0);
    program.Command(CDriverCommands::Request(DRV_CMD_REQUEST, DRV_REQ_REALTIME, &record, sizeof record, 0));
    // The answer, then a round of quotes of the three markets after it.
    ASSERT_TRUE(program.WaitFor(before + 2 + 3));
    const std::vector<Bytes> packets = program.Packets();
    std::vector<std::int32_t> kinds;
    for (std::size_t i = before; i < packets.size(); ++i)
        kinds.push_back(V6KindOf(packets[i]));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), V6_TICKS), kinds.end());
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), V6_ORDERBOOK), kinds.end());
    program.Command(DRV_CMD_STOP);
    ASSERT_TRUE(driver.Wait(20000));
}

template <class T>
std::vector<T> V6RecordsOf(const Bytes& packet)
{
    std::vector<T> records((packet.size() - kV6RecordsOffset) / sizeof(T));
    std::memcpy(records.data(), packet.data() + kV6RecordsOffset, records.size() * sizeof(T));
    return records;
}

TEST(DriverProgram, TheOptionsMarketFollowsTheFirstQuotesWithItsRatesAndPreviousVolumes)
{
    // An installation that configures the options market.
    CInstalledDriver install;
    fs::create_directories(install.Path("System/cfg"));
    std::ofstream(install.Path("System/cfg/mkt_OP.xml")) << "<root/>";
    CProgramComm program;
    ASSERT_TRUE(program.Join());
    CProcess driver;
    ASSERT_NO_FATAL_FAILURE(StartMarket(program, driver, install.Args({"--now", "20240315103000"})));
    // After the three markets' quotes the options: their list, rates.xml, the notice of the
    // previous volumes and their quotes.
    ASSERT_TRUE(program.WaitFor(13));
    program.Command(DRV_CMD_STOP);
    ASSERT_TRUE(driver.Wait(20000));
    const std::vector<Bytes> packets = program.Packets();
    const std::int32_t kinds[] = {V6_STK_LIST, V6_STK_LIST, V6_STK_LIST, V6_QUOTES, V6_QUOTES, V6_QUOTES,
                                  V6_STK_LIST, V6_RATES_FILE, V6_OPTION_PREV_VOLUME, V6_QUOTES};
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(V6KindOf(packets[i + 3]), kinds[i]) << "packet " << i + 3;

    const std::vector<tagV6_STK_INFO> list = V6RecordsOf<tagV6_STK_INFO>(packets[9]);
    ASSERT_EQ(list.size(), 68u);
    std::vector<std::string> codes;
    for (const tagV6_STK_INFO& info : list) {
        tagOPTION_CODE code;
        EXPECT_EQ(ReadCp950Field(info.szMarket), "OP");
        codes.push_back(ReadCp950Field(info.szCode));
        EXPECT_TRUE(ParseOptionCode(codes.back(), 2024, code)) << codes.back();
    }
    const Bytes& ratesPacket = packets[10];
    const auto rateBytes = ReadWire<std::int32_t>(ratesPacket.data() + 4 + offsetof(tagV6_DATA, nCount));
    ASSERT_EQ(static_cast<std::size_t>(rateBytes), ratesPacket.size() - kV6RecordsOffset);
    COptionRatesFile rates;
    ASSERT_TRUE(rates.Parse(std::string(ratesPacket.begin() + kV6RecordsOffset, ratesPacket.end()))) << rates.GetError();
    ASSERT_EQ(rates.GetProducts().size(), 1u);
    EXPECT_EQ(rates.GetProducts()[0].strProduct, "TXO");

    // The file the notice stands for lies in the installation's data folder before it.
    std::string prevol;
    ASSERT_TRUE(ReadWholeFile(install.Path("DATA/OP/prevol.txt"), prevol));
    std::map<std::string, double> volumes;
    std::vector<int> bad;
    ASSERT_TRUE(ReadPrevVolumes(prevol, volumes, bad));
    EXPECT_TRUE(bad.empty());
    for (const std::string& code : codes) EXPECT_EQ(volumes.count(code), 1u) << code;
    EXPECT_EQ(V6RecordsOf<tagV6_REPORT>(packets[12]).size(), 68u);
}

TEST(DriverProgram, EndsWhenTheProgramLeavesTheChannel)
{
    CProgramComm program;
    ASSERT_TRUE(program.Join());
    CProcess driver;
    ASSERT_TRUE(driver.Start(DriverArgs({"--simulate"})));
    program.SetAllowedPeer(driver.GetPid());
    ASSERT_TRUE(program.WaitFor(1));
    program.MyRelease();
    ASSERT_TRUE(driver.Wait(20000));
    EXPECT_EQ(driver.GetExitCode(), 0u);
}

}  // namespace
