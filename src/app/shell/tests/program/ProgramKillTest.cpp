// A kill of the running program loses no tick it had committed: the real program (lanwisp) on a
// fresh demo folder with the real driver, offscreen, killed with SIGKILL together with its driver
// at a moment of its work, then started again on the same folder.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/tests/TempFolder.h"
#include "history/TickStore.h"
#include "platform/base/Clock.h"
#include "platform/sys/Process.h"
#include "storage/QdbLayout.h"
#include "storage/TSStorage.h"

namespace {

namespace fs = std::filesystem;

constexpr ULONGLONG kPatienceMs = 120000;  // a loaded machine may be slow; nothing waits this long when sound
constexpr int kPollMs = 2;

// What a folder's market files look like on disk: path -> its state.
struct tagFILE_STATE {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    std::uint64_t committed = 0;  // a tick table's records as its directory on disk counts them
};
using FolderState = std::map<std::string, tagFILE_STATE>;

// Day file ("TW/tick20261229.qdb") -> security key -> its records as stored.
using CommittedTicks = std::map<std::string, std::map<std::string, TickList>>;

bool IsDayFileName(const std::string& name)
{
    return name.size() == 16 && name.starts_with("tick") && name.ends_with(".qdb");
}

// The records a table's directory names, read from the file as a commit left it (the program may
// be writing it: a torn read only misleads that one poll).
std::uint64_t CountCommittedRecords(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    stg::struFileHeader header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.wPageSize == 0) return 0;
    in.seekg(static_cast<std::streamoff>(stg::kFirstDirectoryPage) * header.wPageSize);
    std::uint64_t records = 0;
    const std::uint64_t entries = std::uint64_t{header.dwDirPages} * header.wPageSize / sizeof(stg::struKeyEntry);
    stg::struKeyEntry entry{};
    for (std::uint64_t i = 0; i < entries && in.read(reinterpret_cast<char*>(&entry), sizeof entry); ++i)
        if (entry.szName[0] != '\0' && entry.szName[0] != '!') records += entry.dwRecords;
    return records;
}

// Every market's tick tables and day-bar table.
FolderState ReadState(const fs::path& data)
{
    FolderState state;
    std::error_code ec;
    for (const fs::directory_entry& market : fs::directory_iterator(data, ec)) {
        for (const fs::directory_entry& file : fs::directory_iterator(market.path(), ec)) {
            const std::string name = file.path().filename().string();
            if (!name.starts_with("tick") && name != "day.qdb") continue;
            std::error_code fileError;
            tagFILE_STATE seen{file.file_size(fileError), file.last_write_time(fileError)};
            if (IsDayFileName(name)) seen.committed = CountCommittedRecords(file.path());
            if (!fileError) state[market.path().filename().string() + "/" + name] = seen;
        }
    }
    return state;
}

// What the tick tables hold; read only while no program runs on the folder.
CommittedTicks ReadCommitted(const fs::path& data)
{
    CommittedTicks committed;
    for (const auto& [name, state] : ReadState(data)) {
        const std::string file = fs::path(name).filename().string();
        if (!IsDayFileName(file)) continue;
        const std::string market = fs::path(name).parent_path().string();
        stg::CTSStorage table;
        if (!table.Open((data / name).string(), market, kTickStorageKind, 1, false, true)) continue;
        std::vector<stg::struKeyEntry> keys;
        table.GetDirectory(keys);
        for (const stg::struKeyEntry& entry : keys) {
            const std::string key(entry.szName, strnlen(entry.szName, sizeof entry.szName));
            stg::ByteString bytes;
            if (key.starts_with("!") || !table.ReadRange(key, bytes, 0, stg::kAllKeys)) continue;
            TickList records(bytes.size() / sizeof(stg::struTICK));
            std::memcpy(records.data(), bytes.data(), records.size() * sizeof(stg::struTICK));
            if (!records.empty()) committed[name][key] = std::move(records);
        }
    }
    return committed;
}

size_t CountTicks(const CommittedTicks& committed)
{
    size_t count = 0;
    for (const auto& [file, keys] : committed)
        for (const auto& [key, records] : keys) count += records.size();
    return count;
}

// A trade as the day's ticks know it: its time, price and cumulative volume. The driver's
// back-fill after a start sends the day's ticks again, and a resent tick takes the place of the
// stored one with its own amount and order book.
std::tuple<LONGLONG, LONG, ULONGLONG> Trade(const stg::struTICK& tick)
{
    // The record is packed: its fields are copied, never bound by reference.
    const LONGLONG key = tick.key;
    const LONG price = tick.price;
    const ULONGLONG volume = tick.volume;
    return {key, price, volume};
}

// The trades of `before` that `after` no longer holds, as "file key: n of m missing" lines.
std::vector<std::string> MissingTicks(const CommittedTicks& before, const CommittedTicks& after)
{
    std::vector<std::string> missing;
    for (const auto& [file, keys] : before) {
        for (const auto& [key, records] : keys) {
            std::set<std::tuple<LONGLONG, LONG, ULONGLONG>> kept;
            if (after.count(file) && after.at(file).count(key))
                for (const stg::struTICK& tick : after.at(file).at(key)) kept.insert(Trade(tick));
            size_t lost = 0;
            for (const stg::struTICK& tick : records) lost += !kept.count(Trade(tick));
            if (lost > 0)
                missing.push_back(file + " " + key + ": " + std::to_string(lost) + " of " +
                                  std::to_string(records.size()) + " missing");
        }
    }
    return missing;
}

// The running program and its driver child.
class CRunningProgram {
public:
    explicit CRunningProgram(const std::string& folder)
    {
        m_started = m_program.Start({LWSHELL_PROGRAM, "--appdir", folder, "/nosplash"});
    }
    ~CRunningProgram() { Kill(); }
    bool IsStarted() const { return m_started; }
    bool IsRunning() { return m_program.IsRunning(); }
    // SIGKILL to the program and to the driver it started; both have ended on return.
    void Kill()
    {
        if (!m_started || !m_program.IsRunning()) return;
        const std::vector<pid_t> children = Children();
        ::kill(static_cast<pid_t>(m_program.GetPid()), SIGKILL);
        for (pid_t child : children) ::kill(child, SIGKILL);
        m_program.Wait();
        for (pid_t child : children)
            while (CProcess::IsAlive(static_cast<DWORD>(child))) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    std::vector<pid_t> Children() const
    {
        std::vector<pid_t> children;
        std::error_code ec;
        const fs::path tasks = "/proc/" + std::to_string(m_program.GetPid()) + "/task";
        for (const fs::directory_entry& task : fs::directory_iterator(tasks, ec)) {
            std::ifstream in(task.path() / "children");
            for (pid_t pid = 0; in >> pid;) children.push_back(pid);
        }
        return children;
    }

    CProcess m_program;
    bool m_started = false;
};

class ProgramKill : public ::testing::Test {
protected:
    void MakeDemo()
    {
        std::string output;
        ASSERT_TRUE(CProcess::ReadOutput({LWSHELL_DEMO, m_dir.Path(), LWSHELL_DRIVER}, output, 60000)) << output;
    }
    fs::path Data() const { return fs::path(m_dir.Path()) / "DATA"; }
    // Starts the program and kills it once reached holds of the folder as it was at the start
    // and as it is now: false when it was not reached in time or the program ended by itself.
    bool RunUntil(const std::function<bool(const FolderState&, const FolderState&)>& reached)
    {
        const FolderState atStart = ReadState(Data());
        CRunningProgram program(m_dir.Path());
        if (!program.IsStarted()) return false;
        const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
        while (!reached(atStart, ReadState(Data()))) {
            if (!program.IsRunning() || GetTickCount64() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        program.Kill();
        return true;
    }

    CTempFolder m_dir;
};

TEST_F(ProgramKill, EveryCommittedTickOfTheDaySurvivesAKillAndARestart)
{
    MakeDemo();
    const auto committedTicks = [](const FolderState& state) {
        std::uint64_t records = 0;
        for (const auto& [name, file] : state) records += file.committed;
        return records;
    };
    const auto moreCommitted = [&](const FolderState& start, const FolderState& now) {
        return committedTicks(now) > committedTicks(start);
    };
    // The tables of two markets or more hold committed ticks and one takes pages since the last
    // look: the writer is in the middle of its pass over the securities' pending ticks.
    const auto inABatch = [previous = FolderState()](const FolderState&, const FolderState& now) mutable {
        size_t holding = 0;
        bool grew = false;
        for (const auto& [name, state] : now) {
            if (!IsDayFileName(fs::path(name).filename().string())) continue;
            holding += state.committed > 0;
            grew = grew || (previous.count(name) && state.size > previous.at(name).size);
        }
        previous = now;
        return holding >= 2 && grew;
    };
    const auto barsWritten = [](const FolderState& start, const FolderState& now) {
        for (const auto& [name, state] : now)
            if (name.ends_with("/day.qdb") && start.count(name) && state.written != start.at(name).written) return true;
        return false;
    };
    const struct tagMOMENT {
        const char* name;
        std::function<bool(const FolderState&, const FolderState&)> reached;
    } moments[] = {
        {"right after the first committed tick", moreCommitted},
        {"in the middle of a tick batch", inABatch},
        // The day bars come when the start's chart asks the driver for them, also when the
        // request goes before the driver stands (a slow start: the sanitizer build).
        {"after a bar write", barsWritten},
        // The last start is killed too, once its writer has committed: what the kill before
        // committed must be there.
        {"at the next start's first commit", moreCommitted},
    };
    CommittedTicks committed;
    for (const tagMOMENT& moment : moments) {
        SCOPED_TRACE(moment.name);
        ASSERT_TRUE(RunUntil(moment.reached)) << "the program ended or never got there";
        const CommittedTicks now = ReadCommitted(Data());
        std::cout << "[ killed ] " << moment.name << ": " << CountTicks(now)
                  << " ticks committed in " << now.size() << " day files\n";
        EXPECT_EQ(MissingTicks(committed, now), std::vector<std::string>{});
        for (const auto& [name, state] : ReadState(Data()))
            EXPECT_FALSE(name.ends_with("/tick19700101.qdb")) << name;
        committed = now;
    }
    EXPECT_GT(CountTicks(committed), 0u);
}

}  // namespace
