// The clipboard watch's recognition: the codes and names of 20,000 securities looked for in a
// 60,000-character copied text (a quote table of 2,000 lines) by CClipboardStkFinder, beside a
// plain std::string::find of every code and name in the same text (the anchor).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BaseObject/Stk.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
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

// The recognition and a plain find of every code and name, in turn.
void BM_ClipboardFind(benchmark::State& state)
{
    size_t found = 0;
    size_t plainFound = 0;
    bench::RunPaired(
        state,
        [&] {
            found = CClipboardStkFinder::Find(Text(), Stks(), true, true).size();
            benchmark::DoNotOptimize(found);
        },
        [&] {
            plainFound = 0;
            const std::string& text = Text();
            for (const StkHandle& stk : Stks()) {
                plainFound += text.find(stk->GetCode()) != std::string::npos;
                plainFound += text.find(stk->GetName()) != std::string::npos;
            }
            benchmark::DoNotOptimize(plainFound);
        });
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_ClipboardFind)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(argc, argv, "(anchor: std::string::find of every code and name; goal: at most 1.5)");
}
