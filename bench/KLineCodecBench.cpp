// The bar codec on a million minute bars: encoded into 4096-byte pages and decoded back, beside a
// plain copy of the same records into pages, the limit no codec can beat for speed. Each page is
// offered as many bars as the table offers (as many as the page body has bytes): the codec scans
// every bar offered for key order and step, so the size of the offer is part of the cost.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <functional>
#include <vector>

#include "storage/compress/KLineCompress.h"
#include "storage/compress/StgRecords.h"

namespace {

using stg::struKLINE;

constexpr size_t kBars = 1000000;
constexpr UINT kPageBody = 4096 - 12;
constexpr LONGLONG kMinute = 60000000LL;

// Minute bars of a stock around 100.00: a random walk, lunch-free sessions of 270 bars a day.
const std::vector<struKLINE>& Bars()
{
    static const std::vector<struKLINE> bars = [] {
        std::mt19937_64 random(20240101);
        std::vector<struKLINE> out(kBars);
        LONGLONG key = 210866803200000000LL + 1700000000LL * 1000000;
        LONG price = 10000;
        for (size_t i = 0; i < kBars; ++i) {
            struKLINE& bar = out[i];
            key += (i % 270 == 0) ? 1110 * kMinute : kMinute;  // overnight gap between sessions
            bar.key = key;
            bar.format = 2;
            bar.open = price;
            bar.low = price - LONG(random() % 15);
            bar.high = price + LONG(random() % 15);
            bar.close = bar.low + LONG(random() % (bar.high - bar.low + 1));
            bar.volume = LONGLONG(random() % 400);
            const LONG average = bar.low + LONG(random() % (bar.high - bar.low + 1));
            bar.amount = bar.volume * average * 10;  // in money units of the price format
            bar.count = LONG(random() % 120);
            price = std::max<LONG>(100, bar.close);
        }
        return out;
    }();
    return bars;
}

struct tagPAGES {
    std::vector<BYTE> bytes;  // kPageBody bytes a page
    std::vector<UINT> lengths;
    std::vector<UINT> counts;
    size_t payload = 0;
};

// Room for any coding of the bars: a coded bar takes at most 65 bytes.
tagPAGES EmptyPages()
{
    tagPAGES pages;
    pages.bytes.resize(kPageBody * (kBars * 65 / (kPageBody - 16 - 65) + 1));
    return pages;
}

void Encode(const std::vector<struKLINE>& bars, size_t offer, tagPAGES& pages)
{
    const stg::CKLineCompress codec;
    pages.lengths.clear();
    pages.counts.clear();
    pages.payload = 0;
    const BYTE* input = reinterpret_cast<const BYTE*>(bars.data());
    size_t left = bars.size() * sizeof(struKLINE);
    for (size_t page = 0; left > 0; ++page) {
        UINT length = kPageBody;
        INT skipped = 0;
        const UINT offered = UINT(std::min(left, offer * sizeof(struKLINE)));
        const INT consumed = codec.CompressBlock(input, offered, pages.bytes.data() + page * kPageBody, length, skipped);
        if (consumed <= 0) break;
        pages.lengths.push_back(length);
        pages.counts.push_back(UINT(consumed) / sizeof(struKLINE));
        pages.payload += length;
        input += consumed;
        left -= size_t(consumed);
    }
}

// Whole records into pages, as a table without compressor stores them: the anchor of both.
std::function<void()> PlainCopy()
{
    static constexpr size_t perPage = kPageBody / sizeof(struKLINE);
    return [&bars = Bars(), pages = std::vector<BYTE>(kPageBody * (kBars / perPage + 1))]() mutable {
        const BYTE* input = reinterpret_cast<const BYTE*>(bars.data());
        for (size_t done = 0, page = 0; done < kBars; done += perPage, ++page) {
            const size_t n = std::min(perPage, kBars - done);
            std::memcpy(pages.data() + page * kPageBody, input + done * sizeof(struKLINE), n * sizeof(struKLINE));
        }
        benchmark::DoNotOptimize(pages.data());
    };
}

// Encoding into pages, each offered as many bars as the table offers, in turn with the copy.
void BM_KLineEncode(benchmark::State& state)
{
    const auto& bars = Bars();
    tagPAGES pages = EmptyPages();
    bench::RunPaired(
        state,
        [&] {
            Encode(bars, size_t(state.range(0)), pages);
            benchmark::DoNotOptimize(pages.bytes.data());
        },
        PlainCopy());
    state.counters["bytes_per_record"] = double(pages.payload) / double(kBars);
}

// Decoding the pages back, in turn with the copy.
void BM_KLineDecode(benchmark::State& state)
{
    tagPAGES pages = EmptyPages();
    Encode(Bars(), kPageBody, pages);
    const stg::CKLineCompress codec;
    std::vector<struKLINE> out(kBars);
    bench::RunPaired(
        state,
        [&] {
            BYTE* output = reinterpret_cast<BYTE*>(out.data());
            for (size_t page = 0; page < pages.lengths.size(); ++page) {
                UINT length = pages.counts[page] * sizeof(struKLINE);
                INT reserved = 0;
                codec.DecompressBlock(pages.bytes.data() + page * kPageBody, pages.lengths[page], output, length, reserved);
                output += length;
            }
            benchmark::DoNotOptimize(out.data());
        },
        PlainCopy());
    if (std::memcmp(out.data(), Bars().data(), kBars * sizeof(struKLINE)) != 0) state.SkipWithError("bars differ");
    state.counters["bytes_per_record"] = double(pages.payload) / double(kBars);
}

}  // namespace

BENCHMARK(BM_KLineEncode)->Arg(kPageBody)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KLineDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(
        argc, argv, "(anchor: the plain copy into pages; decoding runs at 1 / ratio of the copy's speed: goal 50 %, "
                    "a ratio of 2 or less)");
}
