// The GIF writer on a 1,000 x 1,000 8-bit chart picture (black ground, dotted grid, candles, an
// average line and volume bars, as the chart picture saver writes them), beside zlib's compress2
// at level 6 on the same pixel bytes: the general-purpose compressor the writer should not be
// slower than. Both work in memory; the file write is left out of both.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "widgets/DIBLite.h"

namespace {

constexpr int kSize = 1000;
constexpr int kPriceBottom = 760;

// Pixels of the picture, top row first; colours are indices of the saver's table.
std::vector<BYTE> ChartPixels()
{
    std::vector<BYTE> image(size_t(kSize) * kSize, 0);
    auto dot = [&](int x, int y, BYTE c) {
        if (x >= 0 && x < kSize && y >= 0 && y < kSize) image[size_t(y) * kSize + x] = c;
    };
    for (int y = 40; y < kSize; y += 40)
        for (int x = 0; x < kSize; x += 3) dot(x, y, 8);
    std::mt19937 random(42);
    int price = 400;
    int average = price;
    for (int x = 4; x + 4 < kSize; x += 6) {
        const int open = price;
        price = std::clamp(price + int(random() % 31) - 15, 60, kPriceBottom - 60);
        const BYTE color = price < open ? 2 : 3;
        for (int y = std::min(open, price); y <= std::max(open, price); ++y)
            for (int dx = -2; dx <= 2; ++dx) dot(x + dx, y, color);
        for (int y = std::min(open, price) - int(random() % 12); y < std::max(open, price) + int(random() % 12); ++y) dot(x, y, color);
        const int next = (average * 9 + price) / 10;
        for (int dx = 0; dx < 6; ++dx) dot(x + dx, average + (next - average) * dx / 6, 4);
        average = next;
        const int volume = int(random() % 200);
        for (int y = kSize - volume; y < kSize; ++y)
            for (int dx = -2; dx <= 2; ++dx) dot(x + dx, y, 6);
    }
    return image;
}

// The picture as the writer holds it (rows bottom-up), with the saver's kind of colour table.
const CDIBLite& Picture()
{
    static CDIBLite picture;
    static const bool made = [] {
        const std::vector<BYTE> top = ChartPixels();
        std::vector<BYTE> bits(top.size());
        for (int y = 0; y < kSize; ++y) std::copy_n(top.data() + size_t(y) * kSize, kSize, bits.data() + size_t(kSize - 1 - y) * kSize);
        std::vector<BYTE> info(sizeof(CDIBLite::tagDIB_INFO), 0);
        auto* bmi = reinterpret_cast<BITMAPINFO*>(info.data());
        bmi->bmiHeader = BITMAPINFOHEADER{40, kSize, kSize, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
        for (int i = 0; i < 256; ++i) bmi->bmiColors[i] = RGBQUAD{BYTE(i), BYTE(i * 3), BYTE(i * 7), 0};
        return picture.CreateFromHeader(bmi, bits.data()) != FALSE;
    }();
    (void)made;
    return picture;
}

// The GIF writer and zlib's compress2 at level 6 on the same pixels, in turn.
void BM_GifWriter(benchmark::State& state)
{
    const CDIBLite& dib = Picture();
    std::string file;
    const uLong inputBytes = uLong(dib.GetBitmapInfo()->bmiHeader.biSizeImage);
    std::vector<Bytef> out(compressBound(inputBytes));
    uLongf outBytes = 0;
    bench::RunPaired(
        state,
        [&] {
            dib.WriteGif(file, FALSE);
            benchmark::DoNotOptimize(file.data());
        },
        [&] {
            outBytes = uLongf(out.size());
            compress2(out.data(), &outBytes, dib.GetBits(), inputBytes, 6);
            benchmark::DoNotOptimize(out.data());
        });
    state.counters["output_bytes"] = double(file.size());
    state.counters["zlib_bytes"] = double(outBytes);
}

}  // namespace

BENCHMARK(BM_GifWriter)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: zlib compress2 level 6 in memory; goal: at most 1)");
}
