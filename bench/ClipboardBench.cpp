// The clipboard watch's recognition: the codes and names of 20,000 securities looked for in a
// 60,000-character copied text (a quote table of 2,000 lines) by CClipboardStkFinder, beside a
// plain std::string::find of every code and name in the same text (the anchor).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BaseObject/Stk.h"
#include "RatioReporter.h"
#include "app/ClipboardStkFinder.h"

namespace {

constexpr int kStks = 20000;
constexpr size_t kTextChars = 60000;

const char* const kSyllables[] = {"台", "積", "電", "鴻", "海", "聯", "發", "科", "中", "華", "國", "泰", "富", "邦"};

std::string NameOf(int i)
{
    std::string name;
    for (int n = i + 7; name.size() < 9; n /= 14) name += kSyllables[n % 14];
    return name;
}

const StkArray& Stks()
{
    static const StkArray stks = [] {
        StkArray made;
        for (int i = 0; i < kStks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(100000 + i));
            stk->SetName(NameOf(i));
            made.push_back(stk);
        }
        return made;
    }();
    return stks;
}

// Lines of a copied quote table: a few codes and names among prices.
const std::string& Text()
{
    static const std::string text = [] {
        std::string made;
        for (int line = 0; CClipboardStkFinder::Utf16Units(made) < kTextChars - 40; ++line)
            made += std::to_string(100000 + line * 97 % kStks) + " " + NameOf(line * 31 % kStks) + " 123.5 +1.5 4567\n";
        return made;
    }();
    return text;
}

void BM_ClipboardFind(benchmark::State& state)
{
    size_t found = 0;
    for (auto _ : state) {
        found = CClipboardStkFinder::Find(Text(), Stks(), true, true).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_ClipboardFind)->Unit(benchmark::kMillisecond);

void BM_PlainFind(benchmark::State& state)
{
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        const std::string& text = Text();
        for (const StkHandle& stk : Stks()) {
            found += text.find(stk->GetCode()) != std::string::npos;
            found += text.find(stk->GetName()) != std::string::npos;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PlainFind)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter("BM_ClipboardFind", "BM_PlainFind", "recognition %.2f ms, plain find %.2f ms, ratio %.2f\n");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
