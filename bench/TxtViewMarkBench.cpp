// The text view's name marking (offscreen): a 10,000-character company text searched for the
// names of two markets of 2,000 securities each, the names found in it (40 placed, as many again
// by chance in the prose of the same characters) marked bold, italic and underlined in the view's
// edit (CTxtView::HighlightStockNames), in turn with a plain std::string::find loop over the same
// names in the same text. Goal: at most 1.5 times the anchor.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "datamanager/TxtView.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiPump.h"

namespace {

constexpr int kMarkets = 2;
constexpr int kNamesPerMarket = 2000;
constexpr int kTextChars = 10000;
constexpr int kNamesInText = 40;

// Characters of securities' names and of the prose around them.
const std::vector<std::string>& Pool()
{
    static const std::vector<std::string> pool = [] {
        const std::string chars = "台積電鴻海聯發科中華電信國泰金富邦南亞塑膠化學工業科技光電半導體精密航運鋼鐵水泥食品紡織銀行證券保險控股投資開發建設營造玻璃造紙橡膠汽車電機電纜生技醫療百貨觀光油電燃氣綠能";
        std::vector<std::string> out;
        for (size_t i = 0; i < chars.size(); i += 3) out.push_back(chars.substr(i, 3));
        return out;
    }();
    return pool;
}

struct tagWorld {
    CStkData store;
    std::vector<std::string> names;
    std::string text;
    CFrameWnd* frame = nullptr;
    CTxtView* view = nullptr;

    tagWorld()
    {
        std::mt19937 random(20261229);
        const std::vector<std::string>& pool = Pool();
        std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
        for (int m = 0; m < kMarkets; ++m) {
            CStkMarket* market = store.AddMarket(std::make_unique<CStkMarket>(store));
            for (int i = 0; i < kNamesPerMarket; ++i) {
                std::string name;
                for (int c = 0; c < 3 + i % 2; ++c) name += pool[pick(random)];
                auto stk = std::make_shared<CStk>();
                stk->SetCode(std::to_string(1000 + m * kNamesPerMarket + i));
                stk->SetName(name);
                market->GetStks().push_back(stk);
                names.push_back(name);
            }
        }
        // Prose of the pool's characters with a name now and then, lines of 40 characters.
        std::uniform_int_distribution<size_t> anyName(0, names.size() - 1);
        long chars = 0;
        const int gap = kTextChars / kNamesInText;
        while (chars < kTextChars) {
            if (chars % gap == gap / 2 && chars + 4 < kTextChars) {
                const std::string& name = names[anyName(random)];
                text += name;
                chars += long(name.size() / 3);
                continue;
            }
            text += chars % 40 == 39 ? std::string("\n") : pool[pick(random)];
            ++chars;
        }
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTxtView);
        frame = new CFrameWnd;
        frame->Create(nullptr, "text", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, nullptr, 0, &context);
        frame->InitialUpdateFrame(nullptr, TRUE);
        PumpUiEvents();
        view = dynamic_cast<CTxtView*>(frame->GetActiveView());
        view->m_strFullText = text;
        view->GetRichEditCtrl().SetWindowText(text.c_str());
        PumpUiEvents();
    }
};

tagWorld& World()
{
    static tagWorld world;
    return world;
}

void BM_MarkNamesAgainstFindLoop(benchmark::State& state)
{
    tagWorld& world = World();
    int marked = 0;
    size_t found = 0;
    const auto anchor = [&] {
        found = 0;
        for (const std::string& name : world.names)
            if (world.text.find(name) != std::string::npos) ++found;
        benchmark::DoNotOptimize(found);
    };
    bench::RunPaired(state, [&] { marked = world.view->HighlightStockNames(); }, anchor);
    state.counters["marked"] = marked;
    state.counters["found"] = double(found);
}

}  // namespace

BENCHMARK(BM_MarkNamesAgainstFindLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    return bench::RunBenchmarksWithRatios(argc, argv, "(ours: HighlightStockNames; anchor: a find loop over the same names; goal at most 1.5)");
}
