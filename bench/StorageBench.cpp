// The time-series table against SQLite 3 on the same work: one-minute bars of many securities
// appended minute by minute (as the driver delivers them), then each security's latest bars read
// back. SQLite gets one table keyed by (code, time), WAL, one transaction, prepared statements and
// a 256 MB page cache, so that it is not starved. Both sides end with their data forced to disk.
// Prints the medians of the repetitions (--benchmark_repetitions=N): both times, both file sizes
// and their ratios. Options: --keys=N --bars=N (bars a key) --last=N (bars read back a key)
// --batch=N (bars of one key a write).
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

namespace {

using stg::struKLINE;

struct tagWorkload {
    int keys = 1000;
    int bars = 1000;
    int last = 20000;
    int batch = 1;
};

// Every repetition's figures; the summary takes their medians.
struct tagResult {
    std::vector<double> appendSeconds;
    std::vector<double> readSeconds;
    ULONGLONG fileBytes = 0;
    ULONGLONG barsRead = 0;
};

tagWorkload g_work;
tagResult g_qdb;
tagResult g_sqlite;
std::filesystem::path g_folder;

constexpr LONGLONG kFirstBar = 210866803200000000LL + 1704186000LL * 1000000;  // 2024-01-02 09:00
constexpr LONGLONG kMinute = 60000000LL;
constexpr const char* kSqliteCache = "PRAGMA cache_size=-262144";  // KiB: 256 MB

std::string CodeOf(int key)
{
    return std::to_string(1101 + key);
}

// Bars of every key, minute-major: bar m of key k at [m * keys + k]. A random walk around 100.00.
const std::vector<struKLINE>& Bars()
{
    static const std::vector<struKLINE> bars = [] {
        std::mt19937_64 random(20240102);
        std::vector<struKLINE> out(static_cast<size_t>(g_work.keys) * g_work.bars);
        std::vector<LONG> price(static_cast<size_t>(g_work.keys), 10000);
        for (int m = 0; m < g_work.bars; ++m) {
            for (int k = 0; k < g_work.keys; ++k) {
                struKLINE& bar = out[static_cast<size_t>(m) * g_work.keys + k];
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

// One batch: bars m .. m + batch - 1 of key k, copied out of the minute-major array.
void BatchOf(int k, int m, std::vector<struKLINE>& out)
{
    out.clear();
    const int end = std::min(m + g_work.batch, g_work.bars);
    for (int i = m; i < end; ++i) out.push_back(Bars()[static_cast<size_t>(i) * g_work.keys + k]);
}

double QdbAppend(benchmark::State& state)
{
    Bars();
    std::vector<struKLINE> batch;
    {
        std::filesystem::remove(QdbPath());
        const auto start = std::chrono::steady_clock::now();
        {
            stg::CTSStorage table;
            if (!table.Open(QdbPath(), "TW", 2, 0, true, true)) state.SkipWithError("open failed");
            for (int m = 0; m < g_work.bars; m += g_work.batch) {
                for (int k = 0; k < g_work.keys; ++k) {
                    BatchOf(k, m, batch);
                    const auto bytes = static_cast<DWORD>(batch.size() * sizeof(struKLINE));
                    if (table.Write(CodeOf(k), 270, reinterpret_cast<const BYTE*>(batch.data()), bytes, false, true) !=
                        stg::EWriteResult::stored)
                        state.SkipWithError("write failed");
                }
            }
        }  // closing commits and forces the file to disk
        g_qdb.appendSeconds.push_back(SecondsSince(start));
    }
    g_qdb.fileBytes = FileBytes(QdbPath());
    return g_qdb.appendSeconds.back();
}

double QdbReadLast(benchmark::State& state)
{
    {
        const auto start = std::chrono::steady_clock::now();
        stg::CTSStorage table;
        table.Open(QdbPath(), "TW", 2, 0, true, true);
        stg::ByteString out;
        g_qdb.barsRead = 0;
        for (int k = 0; k < g_work.keys; ++k) {
            out.clear();
            if (!table.ReadLast(CodeOf(k), out, static_cast<DWORD>(g_work.last))) state.SkipWithError("read failed");
            g_qdb.barsRead += out.size() / sizeof(struKLINE);
            benchmark::DoNotOptimize(out.data());
        }
        g_qdb.readSeconds.push_back(SecondsSince(start));
    }
    return g_qdb.readSeconds.back();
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

double SqliteAppend(benchmark::State& state)
{
    Bars();
    {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(SqlitePath() + suffix);
        const auto start = std::chrono::steady_clock::now();
        {
            CSqlite db(SqlitePath());
            db.Exec("PRAGMA journal_mode=WAL");
            db.Exec(kSqliteCache);
            db.Exec("CREATE TABLE bars(code TEXT NOT NULL, t INTEGER NOT NULL, fmt INTEGER, open INTEGER, "
                    "high INTEGER, low INTEGER, close INTEGER, volume INTEGER, amount INTEGER, cnt INTEGER, "
                    "x1 INTEGER, x2 INTEGER, PRIMARY KEY(code, t)) WITHOUT ROWID");
            db.Exec("BEGIN");
            sqlite3_stmt* insert = db.Prepare("INSERT INTO bars VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
            std::vector<struKLINE> batch;
            for (int m = 0; m < g_work.bars; m += g_work.batch) {
                for (int k = 0; k < g_work.keys; ++k) {
                    const std::string code = CodeOf(k);
                    BatchOf(k, m, batch);
                    for (const struKLINE& bar : batch) {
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
        g_sqlite.appendSeconds.push_back(SecondsSince(start));
    }
    g_sqlite.fileBytes = FileBytes(SqlitePath());
    return g_sqlite.appendSeconds.back();
}

double SqliteReadLast(benchmark::State& state)
{
    {
        const auto start = std::chrono::steady_clock::now();
        CSqlite db(SqlitePath());
        db.Exec(kSqliteCache);
        sqlite3_stmt* select = db.Prepare(
            "SELECT t, fmt, open, high, low, close, volume, amount, cnt, x1, x2 FROM bars WHERE code = ? "
            "ORDER BY t DESC LIMIT ?");
        std::vector<struKLINE> out;
        g_sqlite.barsRead = 0;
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
            g_sqlite.barsRead += out.size();
            benchmark::DoNotOptimize(out.data());
            sqlite3_reset(select);
        }
        sqlite3_finalize(select);
        g_sqlite.readSeconds.push_back(SecondsSince(start));
    }
    return g_sqlite.readSeconds.back();
}

// The table's pass and SQLite's in turn, each timed without the removal of its old files; the
// counters ours_ms and anchor_ms give this repetition's means for the median report.
template <typename Ours, typename Anchor>
void Paired(benchmark::State& state, Ours ours, Anchor anchor)
{
    double oursSeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        oursSeconds += ours(state);
        anchorSeconds += anchor(state);
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursSeconds * 1000 / passes;
    state.counters["anchor_ms"] = anchorSeconds * 1000 / passes;
}

void Append(benchmark::State& state)
{
    Paired(state, QdbAppend, SqliteAppend);
    state.counters["bytes"] = static_cast<double>(g_qdb.fileBytes);
    state.counters["sqlite_bytes"] = static_cast<double>(g_sqlite.fileBytes);
}

void ReadLast(benchmark::State& state)
{
    Paired(state, QdbReadLast, SqliteReadLast);
    state.counters["bars"] = static_cast<double>(g_qdb.barsRead);
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void PrintSummary()
{
    const double qdbAppend = Median(g_qdb.appendSeconds), qdbRead = Median(g_qdb.readSeconds);
    const double sqliteAppend = Median(g_sqlite.appendSeconds), sqliteRead = Median(g_sqlite.readSeconds);
    const double total = double(g_work.keys) * g_work.bars;
    std::printf("\n%d keys x %d one-minute bars (%.0f bars), %d bar(s) a write, last %d read back a key\n",
                g_work.keys, g_work.bars, total, g_work.batch, g_work.last);
    std::printf("medians of %zu and %zu runs\n", g_qdb.appendSeconds.size(), g_sqlite.appendSeconds.size());
    std::printf("%-10s %12s %12s %14s %12s\n", "", "append s", "read s", "file bytes", "bars read");
    std::printf("%-10s %12.3f %12.3f %14llu %12llu\n", ".qdb", qdbAppend, qdbRead,
                static_cast<unsigned long long>(g_qdb.fileBytes), static_cast<unsigned long long>(g_qdb.barsRead));
    std::printf("%-10s %12.3f %12.3f %14llu %12llu\n", "SQLite", sqliteAppend, sqliteRead,
                static_cast<unsigned long long>(g_sqlite.fileBytes), static_cast<unsigned long long>(g_sqlite.barsRead));
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    // Speed as SQLite's time over ours (2 = twice as fast as SQLite); size as ours over SQLite's.
    std::printf("%-10s %11.2fx %11.2fx %14.2f\n", "speed, size", ratio(sqliteAppend, qdbAppend),
                ratio(sqliteRead, qdbRead), ratio(double(g_qdb.fileBytes), double(g_sqlite.fileBytes)));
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
            g_work.batch = std::max(1, value);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

BENCHMARK(Append)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadLast)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    TakeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::random_device seed;
    g_folder = std::filesystem::temp_directory_path() / ("lwbench-storage-" + std::to_string(seed()));
    std::filesystem::create_directories(g_folder);
    bench::CMedianRatioReporter reporter("(ratio: the table's time over SQLite's; \"speed\" below is its inverse)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
    return 0;
}
