// The time-series table against SQLite 3 on the same work: one-minute bars of many securities
// appended minute by minute (as the driver delivers them), 1, 10 and 100 bars of a security a
// write, the securities' keys made inside the timed run; then each security's latest bars read
// back, the close included. SQLite gets one table keyed by (code, time), WAL, one transaction,
// prepared statements and a 256 MB page cache, so that it is not starved. Both sides end with their
// data forced to disk. The runs alternate (ours, SQLite, ours, ...) so that both see the same
// load; the summary gives the medians of the repetitions, their ratios, and what the table's file
// handle counted: bytes written per appended bar, writes and forced flushes. Every run's processor
// time is taken too and its medians compared the same way, so that a busy disk can neither hide
// nor fake a gain.
// Options: --keys=N --bars=N (bars a key) --last=N (bars read back a key) --batch=N (only that
// many bars a write) --reps=N (repetitions, 5).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "foundation/DiskIO.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

namespace {

using stg::struKLINE;

struct tagWorkload {
    int keys = 1000;
    int bars = 1000;
    int last = 20000;
    std::vector<int> batches{1, 10, 100};
    int reps = 5;
};

// Every repetition's figures; the summary takes their medians.
struct tagResult {
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    ULONGLONG fileBytes = 0;
    ULONGLONG barsRead = 0;
    std::vector<double> bytesPerBar;  // handed to writes by the table's file handle
    std::vector<double> writes;
    std::vector<double> syncs;
};

tagWorkload g_work;
std::map<int, tagResult> g_qdbAppend;     // by bars a write
std::map<int, tagResult> g_sqliteAppend;  // by bars a write
tagResult g_qdbRead;
tagResult g_sqliteRead;
std::filesystem::path g_folder;
std::string g_loadBefore;

constexpr LONGLONG kFirstBar = 210866803200000000LL + 1704186000LL * 1000000;  // 2024-01-02 09:00
constexpr LONGLONG kMinute = 60000000LL;
constexpr const char* kSqliteCache = "PRAGMA cache_size=-262144";  // KiB: 256 MB

std::string CodeOf(int key)
{
    return std::to_string(1101 + key);
}

// Bars of every key, made minute by minute and kept key by key: bar m of key k at [k * bars + m],
// so that a write's bars lie together and are handed over in place. A random walk around 100.00.
const std::vector<struKLINE>& Bars()
{
    static const std::vector<struKLINE> bars = [] {
        std::mt19937_64 random(20240102);
        std::vector<struKLINE> out(static_cast<size_t>(g_work.keys) * g_work.bars);
        std::vector<LONG> price(static_cast<size_t>(g_work.keys), 10000);
        for (int m = 0; m < g_work.bars; ++m) {
            for (int k = 0; k < g_work.keys; ++k) {
                struKLINE& bar = out[static_cast<size_t>(k) * g_work.bars + m];
                LONG& p = price[static_cast<size_t>(k)];
                bar = struKLINE{};
                bar.key = kFirstBar + m * kMinute;
                bar.format = 2;
                bar.open = p;
                bar.low = p - LONG(random() % 15);
                bar.high = p + LONG(random() % 15);
                bar.close = bar.low + LONG(random() % (bar.high - bar.low + 1));
                bar.volume = LONGLONG(random() % 400);
                bar.amount = bar.volume * (bar.low + bar.high) / 2 * 10;
                bar.count = LONG(random() % 120);
                p = std::max<LONG>(100, bar.close);
            }
        }
        return out;
    }();
    return bars;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double CpuSecondsSince(std::clock_t start)
{
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

std::string QdbPath()
{
    return (g_folder / "min1.qdb").string();
}

std::string SqlitePath()
{
    return (g_folder / "min1.sqlite").string();
}

ULONGLONG FileBytes(const std::string& path)
{
    std::error_code ec;
    ULONGLONG bytes = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const auto size = std::filesystem::file_size(path + suffix, ec);
        if (!ec) bytes += size;
    }
    return bytes;
}

// One batch: bars m .. m + batch - 1 of key k, where they lie.
std::span<const struKLINE> BatchOf(int k, int m, int batch)
{
    const int end = std::min(m + batch, g_work.bars);
    return {Bars().data() + static_cast<size_t>(k) * g_work.bars + m, static_cast<size_t>(end - m)};
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The table's file handle is kept to read its counters after the close.
stg::CTSStorage::DiskIOFactory CountedFile(std::shared_ptr<CDiskIO>& file)
{
    return [&file](const std::string& path) {
        file = std::make_shared<CDiskIO>(path, true, false);
        return file;
    };
}

void QdbAppend(benchmark::State& state, int batchBars)
{
    Bars();
    tagResult& result = g_qdbAppend[batchBars];
    for (auto _ : state) {
        std::filesystem::remove(QdbPath());
        std::shared_ptr<CDiskIO> file;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        {
            stg::CTSStorage table(CountedFile(file));
            if (!table.Open(QdbPath(), "TW", 2, 0, true, true)) state.SkipWithError("open failed");
            for (int m = 0; m < g_work.bars; m += batchBars) {
                for (int k = 0; k < g_work.keys; ++k) {
                    const std::span<const struKLINE> batch = BatchOf(k, m, batchBars);
                    const auto bytes = static_cast<DWORD>(batch.size() * sizeof(struKLINE));
                    if (table.Write(CodeOf(k), 270, reinterpret_cast<const BYTE*>(batch.data()), bytes, false, true) !=
                        stg::EWriteResult::stored)
                        state.SkipWithError("write failed");
                }
            }
        }  // closing commits and forces the file to disk
        result.seconds.push_back(SecondsSince(start));
        result.cpuSeconds.push_back(CpuSecondsSince(cpu));
        const double bars = double(g_work.keys) * g_work.bars;
        result.bytesPerBar.push_back(file ? double(file->GetBytesWritten()) / bars : 0);
        result.writes.push_back(file ? double(file->GetWriteCount()) : 0);
        result.syncs.push_back(file ? double(file->GetSyncCount()) : 0);
    }
    result.fileBytes = FileBytes(QdbPath());
    state.counters["bytes/bar"] = result.bytesPerBar.back();
    state.counters["syncs"] = result.syncs.back();
}

// The open, every key's read and the close.
void QdbReadLast(benchmark::State& state)
{
    for (auto _ : state) {
        std::shared_ptr<CDiskIO> file;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        {
            stg::CTSStorage table(CountedFile(file));
            table.Open(QdbPath(), "TW", 2, 0, true, true);
            stg::ByteString out;
            g_qdbRead.barsRead = 0;
            for (int k = 0; k < g_work.keys; ++k) {
                out.clear();
                if (!table.ReadLast(CodeOf(k), out, static_cast<DWORD>(g_work.last))) state.SkipWithError("read failed");
                g_qdbRead.barsRead += out.size() / sizeof(struKLINE);
                benchmark::DoNotOptimize(out.data());
            }
        }
        g_qdbRead.seconds.push_back(SecondsSince(start));
        g_qdbRead.cpuSeconds.push_back(CpuSecondsSince(cpu));
        g_qdbRead.syncs.push_back(file ? double(file->GetSyncCount()) : 0);
        g_qdbRead.writes.push_back(file ? double(file->GetWriteCount()) : 0);
    }
    state.counters["bars"] = static_cast<double>(g_qdbRead.barsRead);
}

class CSqlite {
public:
    explicit CSqlite(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~CSqlite() { sqlite3_close(m_db); }
    CSqlite(const CSqlite&) = delete;
    CSqlite& operator=(const CSqlite&) = delete;

    bool Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3_stmt* Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        return statement;
    }

private:
    sqlite3* m_db = nullptr;
};

void SqliteAppend(benchmark::State& state, int batchBars)
{
    Bars();
    tagResult& result = g_sqliteAppend[batchBars];
    for (auto _ : state) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(SqlitePath() + suffix);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        {
            CSqlite db(SqlitePath());
            db.Exec("PRAGMA journal_mode=WAL");
            db.Exec(kSqliteCache);
            db.Exec("CREATE TABLE bars(code TEXT NOT NULL, t INTEGER NOT NULL, fmt INTEGER, open INTEGER, "
                    "high INTEGER, low INTEGER, close INTEGER, volume INTEGER, amount INTEGER, cnt INTEGER, "
                    "x1 INTEGER, x2 INTEGER, PRIMARY KEY(code, t)) WITHOUT ROWID");
            db.Exec("BEGIN");
            sqlite3_stmt* insert = db.Prepare("INSERT INTO bars VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
            for (int m = 0; m < g_work.bars; m += batchBars) {
                for (int k = 0; k < g_work.keys; ++k) {
                    const std::string code = CodeOf(k);
                    for (const struKLINE& bar : BatchOf(k, m, batchBars)) {
                        sqlite3_bind_text(insert, 1, code.c_str(), static_cast<int>(code.size()), SQLITE_STATIC);
                        const LONGLONG values[] = {bar.key,    bar.format, bar.open,  bar.high,   bar.low,   bar.close,
                                                   bar.volume, bar.amount, bar.count, bar.extra1, bar.extra2};
                        for (int i = 0; i < 11; ++i) sqlite3_bind_int64(insert, i + 2, values[i]);
                        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert failed");
                        sqlite3_reset(insert);
                    }
                }
            }
            sqlite3_finalize(insert);
            db.Exec("COMMIT");
            db.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        result.seconds.push_back(SecondsSince(start));
        result.cpuSeconds.push_back(CpuSecondsSince(cpu));
    }
    result.fileBytes = FileBytes(SqlitePath());
}

// The open, every key's read and the close.
void SqliteReadLast(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        auto db = std::make_unique<CSqlite>(SqlitePath());
        db->Exec(kSqliteCache);
        sqlite3_stmt* select = db->Prepare(
            "SELECT t, fmt, open, high, low, close, volume, amount, cnt, x1, x2 FROM bars WHERE code = ? "
            "ORDER BY t DESC LIMIT ?");
        std::vector<struKLINE> out;
        g_sqliteRead.barsRead = 0;
        for (int k = 0; k < g_work.keys; ++k) {
            const std::string code = CodeOf(k);
            sqlite3_bind_text(select, 1, code.c_str(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(select, 2, g_work.last);
            out.clear();
            while (sqlite3_step(select) == SQLITE_ROW) {
                struKLINE bar{};
                bar.key = sqlite3_column_int64(select, 0);
                bar.format = static_cast<BYTE>(sqlite3_column_int(select, 1));
                bar.open = sqlite3_column_int(select, 2);
                bar.high = sqlite3_column_int(select, 3);
                bar.low = sqlite3_column_int(select, 4);
                bar.close = sqlite3_column_int(select, 5);
                bar.volume = sqlite3_column_int64(select, 6);
                bar.amount = sqlite3_column_int64(select, 7);
                bar.count = sqlite3_column_int(select, 8);
                bar.extra1 = sqlite3_column_int(select, 9);
                bar.extra2 = sqlite3_column_int(select, 10);
                out.push_back(bar);
            }
            std::reverse(out.begin(), out.end());  // oldest first, as the table gives them
            g_sqliteRead.barsRead += out.size();
            benchmark::DoNotOptimize(out.data());
            sqlite3_reset(select);
        }
        sqlite3_finalize(select);
        db.reset();
        g_sqliteRead.seconds.push_back(SecondsSince(start));
        g_sqliteRead.cpuSeconds.push_back(CpuSecondsSince(cpu));
    }
    state.counters["bars"] = static_cast<double>(g_sqliteRead.barsRead);
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// One line of the processor-time table: the medians of both sides' processor time and the speed
// on it, then the range of the speeds of the alternating runs on wall time (run k of SQLite over
// run k of the table).
void PrintProcessorLine(const std::string& label, const tagResult& qdb, const tagResult& sqlite)
{
    double low = 0, high = 0;
    for (size_t k = 0; k < qdb.seconds.size() && k < sqlite.seconds.size(); ++k) {
        const double speed = Ratio(sqlite.seconds[k], qdb.seconds[k]);
        low = k == 0 ? speed : std::min(low, speed);
        high = std::max(high, speed);
    }
    const double ours = Median(qdb.cpuSeconds), theirs = Median(sqlite.cpuSeconds);
    std::printf("%-28s %10.3f %10.3f %7.2fx %9.2fx-%.2fx\n", label.c_str(), theirs, ours, Ratio(theirs, ours), low,
                high);
}

void PrintProcessorTimes()
{
    std::printf("\nprocessor time (the whole process)\n%-28s %10s %10s %8s %16s\n", "", "SQLite s", ".qdb s", "speed",
                "runs' speeds");
    for (const auto& [batchBars, qdb] : g_qdbAppend)
        PrintProcessorLine("append, " + std::to_string(batchBars) + " bar(s) a write", qdb, g_sqliteAppend[batchBars]);
    if (!g_qdbRead.seconds.empty()) PrintProcessorLine("reads with the close", g_qdbRead, g_sqliteRead);
    std::printf("(runs' speeds: the lowest and highest of the runs' speeds on wall time)\n");
}

// Speed as SQLite's time over ours (2.00x: twice as fast as SQLite), against each goal.
void PrintSummary()
{
    std::printf("\n%d keys x %d one-minute bars, keys made inside the timed run; last %d read back a key\n",
                g_work.keys, g_work.bars, g_work.last);
    std::printf("load average (1, 5, 15 min): %s before, %s after; medians of %d alternating runs\n",
                g_loadBefore.c_str(), LoadAverage().c_str(), g_work.reps);
    std::printf("%-28s %10s %10s %8s %6s %5s %10s %8s %7s\n", "", "SQLite s", ".qdb s", "speed", "goal", "met",
                "bytes/bar", "writes", "syncs");
    const std::map<int, double> goals{{1, 2.0}, {100, 8.0}};
    for (const auto& [batchBars, qdb] : g_qdbAppend) {
        const double ours = Median(qdb.seconds);
        const double sqlite = Median(g_sqliteAppend[batchBars].seconds);
        const double speed = Ratio(sqlite, ours);
        const auto goal = goals.find(batchBars);
        const std::string label = "append, " + std::to_string(batchBars) + " bar(s) a write";
        std::printf("%-28s %10.3f %10.3f %7.2fx %6s %5s %10.1f %8.0f %7.0f\n", label.c_str(), sqlite, ours, speed,
                    goal != goals.end() ? (std::to_string(int(goal->second)) + "x").c_str() : "-",
                    goal != goals.end() ? (speed >= goal->second ? "yes" : "no") : "-", Median(qdb.bytesPerBar),
                    Median(qdb.writes), Median(qdb.syncs));
    }
    if (!g_qdbRead.seconds.empty()) {
        const double ours = Median(g_qdbRead.seconds);
        const double sqlite = Median(g_sqliteRead.seconds);
        std::printf("%-28s %10.3f %10.3f %7.2fx %6s %5s %10s %8.0f %7.0f\n", "reads with the close", sqlite, ours,
                    Ratio(sqlite, ours), "15x", Ratio(sqlite, ours) >= 15 ? "yes" : "no", "-",
                    Median(g_qdbRead.writes), Median(g_qdbRead.syncs));
        std::printf("bars read: .qdb %llu, SQLite %llu\n", static_cast<unsigned long long>(g_qdbRead.barsRead),
                    static_cast<unsigned long long>(g_sqliteRead.barsRead));
    }
    PrintProcessorTimes();
    if (!g_qdbAppend.empty()) {
        const ULONGLONG ours = g_qdbAppend.rbegin()->second.fileBytes;
        const ULONGLONG sqlite = g_sqliteAppend[g_qdbAppend.rbegin()->first].fileBytes;
        std::printf("file bytes after %d bars a write: .qdb %llu, SQLite %llu (database, WAL, shared memory): %.2f\n",
                    g_qdbAppend.rbegin()->first, static_cast<unsigned long long>(ours),
                    static_cast<unsigned long long>(sqlite), Ratio(double(ours), double(sqlite)));
    }
}

// Takes the workload options out of the arguments, leaving the rest to the benchmark library.
void TakeOptions(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        int value = 0;
        if (std::sscanf(argv[i], "--keys=%d", &value) == 1) {
            g_work.keys = std::max(1, value);
        } else if (std::sscanf(argv[i], "--bars=%d", &value) == 1) {
            g_work.bars = std::max(1, value);
        } else if (std::sscanf(argv[i], "--last=%d", &value) == 1) {
            g_work.last = std::max(1, value);
        } else if (std::sscanf(argv[i], "--batch=%d", &value) == 1) {
            g_work.batches.assign(1, std::max(1, value));
        } else if (std::sscanf(argv[i], "--reps=%d", &value) == 1) {
            g_work.reps = std::max(1, value);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

// Each repetition is a benchmark of its own, ours and SQLite's alternating: A, B, A, B.
void RegisterRuns()
{
    const auto add = [](const std::string& name, auto run) {
        benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    for (const int batchBars : g_work.batches) {
        for (int rep = 0; rep < g_work.reps; ++rep) {
            const std::string suffix = "/batch:" + std::to_string(batchBars) + "/rep:" + std::to_string(rep);
            add("QdbAppend" + suffix, [batchBars](benchmark::State& state) { QdbAppend(state, batchBars); });
            add("SqliteAppend" + suffix, [batchBars](benchmark::State& state) { SqliteAppend(state, batchBars); });
        }
    }
    for (int rep = 0; rep < g_work.reps; ++rep) {
        add("QdbReadLast/rep:" + std::to_string(rep), QdbReadLast);
        add("SqliteReadLast/rep:" + std::to_string(rep), SqliteReadLast);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    TakeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterRuns();
    g_loadBefore = LoadAverage();
    std::random_device seed;
    g_folder = std::filesystem::temp_directory_path() / ("lwbench-storage-" + std::to_string(seed()));
    std::filesystem::create_directories(g_folder);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
    return 0;
}
