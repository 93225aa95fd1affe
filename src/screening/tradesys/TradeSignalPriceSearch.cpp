/*
 * Finds signal prices by trial: a private copy of the bars gets one bar whose close is changed
 * step by step, and the formula is run again over the whole copy for every price. The security,
 * bars and formula have to be set before Search, in whatever order. Search picks the working bar
 * and walks the prices, Evaluate runs the formula and notes which signals appear, and
 * GetResultText turns the noted prices into lines. The found prices are the state shared by these
 * steps, with 0 standing for a signal that was not seen.
 */
#include "screening/tradesys/TradeSignalPriceSearch.h"

#include <algorithm>
#include <array>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "foundation/StdStringHelpers.h"

namespace {

// The order has to match the places SignalPlace returns, since both index the found prices.
constexpr std::array<const char*, CTradeSignalPriceSearch::kSignals> kSignalNames = {"買開", "賣平", "賣開", "買平"};
constexpr float kSignalLevel = 0.000001f;

// Turns a signal bit into its index among the found prices. Evaluate skips result lines that get
// -1, so a formula may draw other lines as well.
int SignalPlace(int bit)
{
    switch (bit) {
    case SIGNAL_ENTER_LONG: return 0;
    case SIGNAL_EXIT_LONG: return 1;
    case SIGNAL_ENTER_SHORT: return 2;
    case SIGNAL_EXIT_SHORT: return 3;
    default: return -1;
    }
}

}  // namespace

CTradeSignalPriceSearch::CTradeSignalPriceSearch() = default;
CTradeSignalPriceSearch::~CTradeSignalPriceSearch() = default;

// A null security leaves the price step as it was. The test is on the member because the argument
// has just been moved from.
void CTradeSignalPriceSearch::SetStock(std::shared_ptr<CStk> spStk)
{
    m_spStk = std::move(spStk);
    if (!m_spStk)
        return;
    const CStkMarketBase* market = m_spStk->GetMarket();
    m_fPriceStep = PriceStepOf(m_spStk->GetPriceDecimals(), market ? market->GetMarketCode() : std::string(),
                               m_spStk->GetCode(), m_spStk->GetReport().fLast);
}

// The search overwrites bars, so it works on a copy and the caller's history stays untouched.
void CTradeSignalPriceSearch::SetHisData(const CStkHisData& bars)
{
    m_pBars = std::make_unique<CStkHisData>();
    m_pBars->CopyFrom(&bars);
    m_pBars->SetSize(m_pBars->GetCount() + 1, m_pBars->HasExtData());
}

void CTradeSignalPriceSearch::SetFormula(CTradeSystem* pFormula, const float* pParams)
{
    m_pFormula = pFormula;
    m_pParams = pParams;
}

float CTradeSignalPriceSearch::PriceStepOf(int decimals, std::string_view marketCode, std::string_view code,
                                           float lastPrice)
{
    float step = 1.0f;
    if (decimals > 0)
        step = decimals == 1 ? 0.1f : decimals == 2 ? 0.01f : decimals == 3 ? 0.001f : 0.0001f;
    if (marketCode != "SQ" && marketCode != "DL" && marketCode != "ZZ")
        return step;
    // The letters are tested before the price and win over it: "ru" at 25,000 gives 5, not 10. The
    // price limits are exclusive, so exactly 10,000 keeps the step from the decimals.
    const std::string_view letters = code.substr(0, 2);
    if (letters == "al" || letters == "cu")
        return 10.0f;
    if (letters == "ru" || letters == "CF")
        return 5.0f;
    if (lastPrice > 20000)
        return 10.0f;
    if (lastPrice > 10000)
        return 5.0f;
    return step;
}

// For the current bar the reference is the close of the bar before it, because the current close
// is the value being varied. This needs two bars, which both callers check first.
float CTradeSignalPriceSearch::ReferencePrice() const
{
    const int last = m_pBars->GetCount() - 1;
    return (*m_pBars)[m_nForecast == kCurrentBar ? last - 1 : last].fClose;
}

// In double precision with a millionth of a step of slack, so that the ends of a range of whole
// steps (100 ± 5 % by 1: 11 prices) are not lost to rounding.
int CTradeSignalPriceSearch::GetStepCount() const
{
    if (!m_pBars || m_pBars->GetCount() < 2 || m_fPriceStep <= 0)
        return 0;
    // A reference of 20 with 3 per cent each way is 1.2 wide, which at a step of 0.01 makes 121
    // prices.
    const double width = static_cast<double>(ReferencePrice()) * 2 * m_nRange / 100;
    return static_cast<int>(width / m_fPriceStep + 1 + 1e-6);
}

// Prices are the reference plus or minus a whole number of steps, so no rounding drift moves
// the ends; a thousandth of a step of slack keeps an end that rounding put just outside.
void CTradeSignalPriceSearch::Search(const std::function<bool(float)>& onStep)
{
    std::fill(std::begin(m_fFound), std::end(m_fFound), 0.0f);
    if (!m_pFormula || !m_pBars || m_pBars->GetCount() < 2 || m_fPriceStep <= 0)
        return;
    // The count and the reference must be read before the forecast bar is appended, since
    // ReferencePrice works from the last bar in the array.
    const int steps = GetStepCount();
    const float reference = ReferencePrice();
    const double range = m_nRange / 100.0;
    const double slack = m_fPriceStep / 1000.0;
    const double upper = reference * (1 + range) + slack;
    const double lower = reference * (1 - range) - slack;
    const int last = m_pBars->GetCount() - 1;
    const tagHISDATA lastBar = (*m_pBars)[last];
    int working = last;
    if (m_nForecast != kCurrentBar) {
        // The forecast bar starts flat at the last close, so its high and low come only from the
        // prices tried. The fields not set here are carried over from the last bar.
        tagHISDATA next = lastBar;
        next.fOpen = next.fHigh = next.fLow = next.fClose = lastBar.fClose;
        m_pBars->Append(&next, 1);  // within the room SetHisData left
        working = last + 1;
    }
    const tagHISDATA start = (*m_pBars)[working];
    CFncRunner runner;
    runner.SetStock(m_spStk);
    runner.SetFormula(MakeRunUnit(*m_pFormula));
    runner.SetHisData(m_pBars.get());
    if (m_pParams && m_pFormula->m_nParamCount > 0)
        runner.SetParamValues(m_pFormula->m_nParamCount, m_pParams);
    bool going = true;
    // The downward pass leaves its lowest price in the bar's low, so the bar is reset before the
    // upward pass begins.
    for (const int direction : {-1, 1}) {
        (*m_pBars)[working] = start;
        // Only the downward pass starts at 0, so the reference itself is tried once: 100 with 5
        // per cent and a step of 1 runs 100 to 95, then 101 to 105. A false from onStep ends both
        // passes.
        for (int k = direction < 0 ? 0 : 1, n = 0; going && n < steps; ++k, ++n) {
            const float price = reference + static_cast<float>(direction * k) * m_fPriceStep;
            if (price < lower || price > upper)
                break;
            Evaluate(runner, working, price);
            going = onStep(price);
        }
    }
    runner.SetHisData(nullptr);
    (*m_pBars)[last] = lastBar;
    m_pBars->SetCount(last + 1);  // a second search forecasts the same bar again
}

void CTradeSignalPriceSearch::Evaluate(CFncRunner& runner, int working, float price)
{
    tagHISDATA& bar = (*m_pBars)[working];
    // The high and low are widened to take in the tried price, as a bar's close must lie between
    // them.
    bar.fClose = price;
    bar.fHigh = std::max(bar.fHigh, price);
    bar.fLow = std::min(bar.fLow, price);
    // A failed run only means that this price yields no signal; the search goes on with the next
    // one.
    if (runner.Run() != 0)
        return;
    const int lines = std::min(runner.GetResultCount(), static_cast<int>(m_pFormula->m_aResults.size()));
    for (int p = 0; p < lines; ++p) {
        const int place = SignalPlace(CTradeSystem::SignalBitOf(m_pFormula->m_aResults[static_cast<size_t>(p)]->m_strName));
        const CDataArray* line = runner.GetResult(p).m_pData;
        // A line whose valid values begin after the working bar, or which ends before it, has no
        // value to read there.
        if (place < 0 || line == nullptr || line->GetFirstValid() < 0 || line->GetFirstValid() > working ||
            working >= line->GetSize())
            continue;
        // The first price that gives a signal is kept. As the downward pass runs first, a signal
        // seen at both 98 and 101 with a reference of 100 is reported at 98.
        if ((*line)[working] > kSignalLevel && m_fFound[place] == 0)
            m_fFound[place] = price;
    }
}

std::string CTradeSignalPriceSearch::GetResultText() const
{
    const int decimals = m_spStk ? m_spStk->GetPriceDecimals() : 2;
    // The format is built in two stages: the doubled per cent signs survive the first, so 2
    // decimals give " %.2f %s" for the second.
    const std::string format = FormatStdString(" %%.%df %%s\r\n", decimals);
    std::string text;
    for (int i = 0; i < kSignals; ++i)
        if (m_fFound[i] != 0)
            text += FormatStdString(format.c_str(), static_cast<double>(m_fFound[i]), kSignalNames[static_cast<size_t>(i)]);
    return text.empty() ? "無交易信號" : text;
}
