/*
 * Keeps a table of model values for the contracts of the option chain and recomputes only what
 * changed. Quote changes merely mark contracts or whole products. A refresh, held to a minimum
 * interval, follows the rates and the calendar day, looks up underlyings, computes new and marked
 * contracts and then clears the marks. Reading a cell compares the prices once more and reprices
 * that single contract when they moved, so a reader need not wait for the next refresh.
 */
#include "options/dialogs/OptionChainCalc.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "Wfl/OptionModel.h"
#include "Wfl/ValueType.h"
#include "foundation/StdStringHelpers.h"
#include "options/SettlementDays.h"
#include "options/dialogs/OptionPriceCalc.h"
#include "options/dialogs/OptionPricingModel.h"
#include "platform/base/Clock.h"
#include "settings/OptionSlots.h"

namespace {

// Empty cells hold exactly this value, so comparing with == is reliable.
constexpr double kNone = static_cast<double>(kNoValue);
constexpr int kSecondsPerDay = 86400;

// The quote word each quote kind 1 to 10 shows.
constexpr int kQuoteWords[] = {28, 34, 7, 14, 12, 10, 8, 4, 5, 6};
// This must match the length of kQuoteWords, which is indexed by kind - 1.
constexpr int kLastQuoteKind = 10;

// Words are 4 bytes counted from the start of the report, so word 7 begins at byte 28. Copying the
// bytes avoids reading the struct through a float pointer.
float ReportWord(const tagSTK_REPORT& report, int word)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const BYTE*>(&report) + 4 * word, sizeof value);
    return value;
}

bool IsValue(double v) { return std::isfinite(v) && v != kNone; }

// A model result as a cell: no value, or what no finite number stands for, is empty.
double Cell(double v) { return IsValue(v) ? v : kNone; }

// An implied volatility the model could not reach (0) is no value either.
double VolCell(double v) { return IsValue(v) && v > 0 ? v : kNone; }

time32_t LocalMidnight(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return -1;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // -1 lets the conversion decide whether daylight saving applies at midnight, which can differ
    // from the time passed in.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

int LocalDate(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return 0;
    // Year, month and day as one number. Dividing it by 100 leaves year and month, the form in
    // which SettlementDays compares it with a series' month. A failed conversion gives 0.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// The series must have at least one strike. The put stands in when the first strike has no call.
const StkHandle& AnyContract(const COptionSeries& series)
{
    const tagOPTION_STRIKE& first = series.GetStrikes().front();
    return first.call ? first.call : first.put;
}

}  // namespace

COptionChainCalc::COptionChainCalc(const COptionsData& options, const COptionPricingModel& model, UnderlyingFinder find)
    : m_options(options), m_model(model), m_find(std::move(find))
{
}

void COptionChainCalc::OnQuotesChanged(const StkArray& changed)
{
    for (const StkHandle& stk : changed)
        if (stk) Mark(*stk);
    // When the interval holds this refresh back, the marks stay and the next one picks them up.
    Refresh();
}

void COptionChainCalc::Mark(const CStk& stk)
{
    // An underlying marks each product priced from it. A contract is marked only when it already
    // has cells; a new one is computed without a mark.
    if (const auto products = m_productsOf.find(&stk); products != m_productsOf.end())
        m_markedProducts.insert(products->second.begin(), products->second.end());
    else if (m_cells.count(&stk))
        m_markedContracts.insert(&stk);
}

int COptionChainCalc::Refresh()
{
    const ULONGLONG now = GetTickCount64();
    // The very first call always computes. A return of 0 can mean held back as well as nothing to
    // do.
    if (m_lastCompute && now - *m_lastCompute < static_cast<ULONGLONG>(GetOptionInt(EOption::ListRefreshMs))) return 0;
    return RefreshNow();
}

int COptionChainCalc::RefreshNow()
{
    // Stamped before the work, so the computing time counts towards the interval.
    m_lastCompute = GetTickCount64();
    // The order matters: new rates drop the resolved underlyings and settlement days, and the
    // lookup after them reads the rates and adds marks that the loop below uses.
    FollowRates();
    FollowDay();
    ResolveUnderlyings();
    int computed = 0;
    size_t listed = 0;
    for (const COptionSeries& series : m_options.GetSeries()) computed += ComputeSeries(series, listed);
    // Each listed contract has an entry by now, so a larger table must hold contracts that left
    // the chain.
    if (m_cells.size() > listed) DropLeftContracts();
    m_bAllMarked = false;
    m_markedProducts.clear();
    m_markedContracts.clear();
    return computed;
}

int COptionChainCalc::ComputeSeries(const COptionSeries& series, size_t& listed)
{
    tagOPTION_SERIES_INPUTS inputs;
    // The inputs are the same for the whole series and are gathered once.
    const bool priced = SeriesInputs(series, inputs);
    int computed = 0;
    for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
        for (const StkHandle& stk : {strike.call, strike.put}) {
            if (!stk) continue;
            ++listed;
            // A contract seen for the first time gets an entry here and is computed even when
            // nothing is marked.
            const auto [cells, added] = m_cells.try_emplace(stk.get());
            if (!added && !NeedsCompute(series.GetProduct(), stk.get())) continue;
            tagCONTRACT_CELLS& entry = cells->second;
            entry.stk = stk;
            entry.strProduct = series.GetProduct();
            entry.dStrike = strike.nStrike;
            entry.bCall = stk == strike.call;
            // Inputs and values are emptied first, so a series that can no longer be priced shows
            // empty cells, not old ones.
            entry.inputs.reset();
            entry.values.fill(kNone);
            if (priced) Price(entry, inputs);
            ++computed;
        }
    }
    return computed;
}

// Contracts that left the chain leave with their cells.
void COptionChainCalc::DropLeftContracts()
{
    std::set<const CStk*> listed;
    // A missing call or put adds a null to the set, which does no harm because the table has no
    // null key.
    for (const COptionSeries& series : m_options.GetSeries())
        for (const tagOPTION_STRIKE& strike : series.GetStrikes()) listed.insert({strike.call.get(), strike.put.get()});
    std::erase_if(m_cells, [&listed](const auto& entry) { return !listed.count(entry.first); });
}

bool COptionChainCalc::NeedsCompute(const std::string& product, const CStk* contract) const
{
    return m_bAllMarked || m_markedProducts.count(product) || m_markedContracts.count(contract);
}

void COptionChainCalc::FollowRates()
{
    std::shared_ptr<const OptionProductRates> rates = m_options.GetProductRates();
    // A new table is recognised by its address. Holding the shared pointer keeps the old table
    // alive, so a new one cannot get the same address.
    if (rates == m_pRates) return;
    m_pRates = std::move(rates);
    // Underlyings, their products and the settlement days all derive from the old rates and are
    // found again.
    m_underlyings.clear();
    m_productsOf.clear();
    m_days.clear();
    m_bAllMarked = true;
}

void COptionChainCalc::FollowDay()
{
    const int today = LocalDate(Time32Now());
    if (today == m_nToday) return;
    m_nToday = today;
    // The day counts run from today, so a new date makes each of them, and each value computed
    // from them, stale.
    m_days.clear();
    m_bAllMarked = true;
}

// An underlying the store did not have before is looked for again on every refresh.
void COptionChainCalc::ResolveUnderlyings()
{
    for (const tagOPTION_PRODUCT_RATES& product : *m_pRates) {
        if (product.strUnderlying.empty() || m_underlyings.count(product.strProduct)) continue;
        StkHandle stk = m_find(product.strUnderlying);
        if (!stk) continue;
        // Several products can share an underlying, hence a set. The raw pointer is taken here,
        // before the handle is moved away on the next line.
        m_productsOf[stk.get()].insert(product.strProduct);
        m_underlyings.emplace(product.strProduct, std::move(stk));
        // Its contracts were computed as empty while the underlying was missing, so they need
        // another pass.
        m_markedProducts.insert(product.strProduct);
    }
}

const tagOPTION_PRODUCT_RATES* COptionChainCalc::FindProduct(const std::string& product) const
{
    for (const tagOPTION_PRODUCT_RATES& rates : *m_pRates)
        if (rates.strProduct == product) return &rates;
    return nullptr;
}

bool COptionChainCalc::GetContractInputs(const CStk& contract, tagOPTION_INPUTS& inputs)
{
    for (const COptionSeries& series : m_options.GetSeries())
        for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
            // Contracts are matched by address, so the caller must pass the chain's own object,
            // not a copy.
            if (strike.call.get() != &contract && strike.put.get() != &contract) continue;
            tagOPTION_SERIES_INPUTS in;
            if (!SeriesInputs(series, in)) return false;
            inputs.bPut = strike.put.get() == &contract;
            inputs.bFutures = in.nPricing != OPTION_ON_SPOT;
            inputs.fUnderlying = in.dUnderlying;
            inputs.fStrike = strike.nStrike;
            inputs.nDays = in.nDays;
            inputs.fRate = in.dRate;
            inputs.fDividend = in.dDividend;
            // The volatility given for the month comes first, then the contract's own implied one.
            // With neither, the caller's value stays untouched.
            if (in.volatility) inputs.fVolatility = *in.volatility;
            else if (const auto implied = GetCellValue(contract, OPTION_CELL_IMPLIED_VOL)) inputs.fVolatility = *implied;
            return true;
        }
    return false;
}

bool COptionChainCalc::SeriesInputs(const COptionSeries& series, tagOPTION_SERIES_INPUTS& inputs)
{
    const tagOPTION_PRODUCT_RATES* rates = FindProduct(series.GetProduct());
    const auto underlying = m_underlyings.find(series.GetProduct());
    if (!rates || underlying == m_underlyings.end()) return false;
    const tagSTK_REPORT report = underlying->second->CopyReport();
    // Before the first trade the previous close stands in for the last price.
    inputs.dUnderlying = report.fLast > 0 ? report.fLast : report.fPrevClose;
    inputs.dPrevUnderlying = report.fPrevClose > 0 ? report.fPrevClose : 0;
    inputs.nPricing = rates->nPricing;
    inputs.dRate = rates->dRate;
    inputs.dDividend = rates->dDividend;
    // Left unset when the rates have none for the month; Compute then uses each contract's implied
    // volatility.
    if (double v = 0; rates->FindVolatility(series.GetMonth(), v)) inputs.volatility = v;
    inputs.nDays = SettlementDays(series);
    // Zero days, a settlement today, is still priced; -1 is not.
    return inputs.dUnderlying > 0 && inputs.nDays >= 0;
}

// Calendar days from today to the settlement day of the series' month; -1 when the calendar
// has none in that month or the day has passed.
int COptionChainCalc::SettlementDays(const COptionSeries& series)
{
    const auto key = std::make_pair(series.GetProduct(), series.GetMonth());
    // A result of -1 is remembered too. FollowRates and FollowDay clear this cache.
    if (const auto known = m_days.find(key); known != m_days.end()) return known->second;
    int days = -1;
    const time32_t today = LocalMidnight(Time32Now());
    for (const time32_t t : BuildSettlementDays(*AnyContract(series))) {
        if (LocalDate(t) / 100 != series.GetMonth()) continue;
        // Both ends are local midnights, so a clock change makes the span an hour shorter or
        // longer: 167 hours are 6.96 days and round to 7.
        if (t >= today) days = static_cast<int>(std::lround(static_cast<double>(t - today) / kSecondsPerDay));
        // The first settlement day found in the month decides, even when it has passed and the
        // result stays -1.
        break;
    }
    m_days[key] = days;
    return days;
}

COptionChainCalc::Cells COptionChainCalc::Compute(const tagOPTION_SERIES_INPUTS& in, double strike, bool call,
                                                  const CStk& contract) const
{
    Cells cells;
    cells.fill(kNone);
    // The model's type for a put is the one right after the call's of the same pricing.
    const int type = in.nPricing + (call ? 0 : 1);
    const auto at = [&cells](int kind) -> double& { return cells[kind - OPTION_CELL_IMPLIED_VOL]; };
    // v is the option's price for the implied volatility and the time value, and a volatility for
    // the other kinds.
    const auto model = [&](int kind, int days, double s, double v) {
        return m_model.CalcOptionValue(kind, type, days, s, strike, in.dRate, v, in.dDividend);
    };
    const tagSTK_REPORT report = contract.CopyReport();
    const double price = report.fLast > 0 ? report.fLast : 0;
    if (price > 0) {
        at(OPTION_CELL_IMPLIED_VOL) = VolCell(model(OPT_IMPLIED_VOL, in.nDays, in.dUnderlying, price));
        at(OPTION_CELL_TIME_VALUE) = Cell(model(OPT_TIME_VALUE, in.nDays, in.dUnderlying, price));
    }
    // Yesterday's implied volatility sets the previous close against the underlying's previous
    // close, with one more day to run.
    if (report.fPrevClose > 0 && in.dPrevUnderlying > 0)
        at(OPTION_CELL_PREV_IMPLIED_VOL) =
            VolCell(model(OPT_IMPLIED_VOL, in.nDays + 1, in.dPrevUnderlying, report.fPrevClose));
    const double own = at(OPTION_CELL_IMPLIED_VOL);
    const double volatility = in.volatility ? *in.volatility : own;
    // Without a usable volatility only the cells filled above are returned; the value and the
    // greeks stay empty.
    if (volatility == kNone || volatility <= 0) return cells;
    static constexpr std::pair<int, int> kByVolatility[] = {
        {OPTION_CELL_VALUE, OPT_VALUE}, {OPTION_CELL_DELTA, OPT_DELTA}, {OPTION_CELL_GAMMA, OPT_GAMMA},
        {OPTION_CELL_THETA, OPT_THETA}, {OPTION_CELL_VEGA, OPT_VEGA},   {OPTION_CELL_RHO, OPT_RHO},
        {OPTION_CELL_INTRINSIC, OPT_INTRINSIC},
    };
    for (const auto& [cell, kind] : kByVolatility) at(cell) = Cell(model(kind, in.nDays, in.dUnderlying, volatility));
    return cells;
}

void COptionChainCalc::Price(tagCONTRACT_CELLS& cells, const tagOPTION_SERIES_INPUTS& inputs) const
{
    const tagSTK_REPORT report = cells.stk->CopyReport();
    // These prices are kept so that FollowPrices can tell whether they have moved since.
    cells.fLast = report.fLast;
    cells.fPrevClose = report.fPrevClose;
    cells.inputs = inputs;
    cells.values = Compute(inputs, cells.dStrike, cells.bCall, *cells.stk);
}

void COptionChainCalc::FollowPrices(tagCONTRACT_CELLS& cells) const
{
    // No inputs means the series could not be priced; only a refresh can change that.
    if (!cells.inputs) return;
    const auto underlying = m_underlyings.find(cells.strProduct);
    if (underlying == m_underlyings.end()) return;
    const tagSTK_REPORT own = cells.stk->CopyReport();
    const tagSTK_REPORT base = underlying->second->CopyReport();
    // Only the underlying's prices are renewed. Rates, volatility and days stay as the last
    // refresh found them.
    tagOPTION_SERIES_INPUTS inputs = *cells.inputs;
    inputs.dUnderlying = base.fLast > 0 ? base.fLast : base.fPrevClose;
    inputs.dPrevUnderlying = base.fPrevClose > 0 ? base.fPrevClose : 0;
    if (own.fLast == cells.fLast && own.fPrevClose == cells.fPrevClose && inputs.dUnderlying == cells.inputs->dUnderlying &&
        inputs.dPrevUnderlying == cells.inputs->dPrevUnderlying)
        return;
    if (inputs.dUnderlying > 0) {
        Price(cells, inputs);
        return;
    }
    cells.values.fill(kNone);
    // Without inputs later reads return early, and the cells stay empty until a refresh computes
    // them again.
    cells.inputs.reset();
}

std::optional<double> COptionChainCalc::GetCellValue(const CStk& contract, int kind) const
{
    if (kind >= 1 && kind <= kLastQuoteKind) {
        const tagSTK_REPORT report = contract.CopyReport();
        // A report without a time gives no value, so its zero words are not shown as prices.
        if (report.time == 0) return std::nullopt;
        return ReportWord(report, kQuoteWords[kind - 1]);
    }
    // The model kinds run from the implied volatility up to, but not including, OPTION_CELL_CRD.
    if (kind < OPTION_CELL_IMPLIED_VOL || kind >= OPTION_CELL_CRD) return std::nullopt;
    const auto found = m_cells.find(&contract);
    if (found == m_cells.end()) return std::nullopt;
    // The cells are brought up to the current prices before the value is read.
    FollowPrices(found->second);
    const double value = found->second.values[kind - OPTION_CELL_IMPLIED_VOL];
    if (value == kNone) return std::nullopt;
    return value;
}

std::string COptionChainCalc::GetCellText(const CStk& contract, int kind) const
{
    const std::optional<double> value = GetCellValue(contract, kind);
    if (!value) return {};
    // For quote kinds the value only shows that there is one; the contract formats the word
    // itself. Model values use the contract's price decimals.
    if (kind <= kLastQuoteKind) return contract.FormatField(kQuoteWords[kind - 1]);
    return FormatStdString("%.*f", contract.GetPriceDecimals(), *value);
}
