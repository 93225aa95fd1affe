/*
 * Generates prices, volumes and books from a seed. Each random draw is keyed by security, trading
 * ordinal, stream and step, so an answer does not depend on what was asked before. Closes are
 * chained day by day in m_closes; Path then fits a day's minutes between open and close, and
 * quotes, trades and bars are read from that path, which keeps them in agreement. m_closes and the
 * one cached path of each security in m_paths are filled by const methods, so calls must not
 * overlap.
 */
#include "SimMarket.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "SimCalendar.h"
#include "SimRandom.h"

namespace {

constexpr double kLimitRate = 0.10;
// Below the limit rate, to leave room for rounding to a step. It bounds drawn closes only; a close
// that follows another security is held by Clamp alone.
constexpr double kMaxDailyReturn = 0.095;
constexpr double kReversion = 0.02;     // pull of the log price back to the base, per day
constexpr double kGapShare = 0.3;       // the opening gap's share of the daily deviation
constexpr double kBridgeShare = 0.8;    // the intraday wander's share of it
constexpr double kWickShare = 0.0015;   // how far a minute's high and low reach past its body
constexpr int kSecondsPerMinute = 60;
constexpr int kFutureLeadMinutes = 15;  // the future opens this long before the index
// A day's volume against the usual: quiet days trade 60% of it, each daily deviation of the move
// adds half of it (a typical move is 0.8 deviations), and a spread of 30% comes on top.
constexpr double kQuietDayVolume = 0.6;
constexpr double kMoveVolume = 0.5;
constexpr double kDayVolumeSpread = 0.3;

}  // namespace

// One security's day, worked out in full before it is read. bars[m - 1] is minute m, while the
// running arrays have one entry more, with [0] the state at the open; a reader in minute m takes
// entry m - 1 and adds its part of the bar.
struct CSimMarket::tagDAY_PATH {
    int nDate = 0;
    int nPrevClose = 0;
    int nOpen = 0;
    int nClose = 0;
    std::vector<tagSIM_BAR> bars;
    std::vector<std::pair<int, int>> turns;  // per minute: the seconds of its high and its low
    std::vector<std::int64_t> cumVolume;     // [m]: after m minutes
    std::vector<std::int64_t> cumAmount;
    std::vector<std::int64_t> cumOuter;
    std::vector<int> runHigh;                // [m]: highest price of the first m minutes
    std::vector<int> runLow;
};

// Both caches are sized from m_securities, which must therefore be declared before them in the
// class.
CSimMarket::CSimMarket(std::uint64_t seed)
    : m_securities(GetSimSecurities()), m_seed(seed), m_closes(m_securities.size()), m_paths(m_securities.size())
{
}

// Defined here because destroying the cached paths needs the complete tagDAY_PATH.
CSimMarket::~CSimMarket() = default;

// The index found here is what the other methods take as sec, without a range check, so -1 must
// not be passed on.
int CSimMarket::Find(const std::string& market, const std::string& code) const
{
    for (int sec = 0; sec < Count(); ++sec) {
        if (market == m_securities[sec].market && code == m_securities[sec].code)
            return sec;
    }
    return -1;
}

int CSimMarket::OpenTime(const tagSIM_SECURITY& security)
{
    return security.kind == SIM_FUTURE ? 84500 : 90000;
}

int CSimMarket::SessionMinutes(const tagSIM_SECURITY& security)
{
    return security.kind == SIM_FUTURE ? 300 : 270;
}

int CSimMarket::CloseTime(const tagSIM_SECURITY& security)
{
    return CSimCalendar::HhmmssOf(CSimCalendar::SecondsOf(OpenTime(security)) + SessionMinutes(security) * 60);
}

// The exchange's steps for stocks (in cents): 0.01 below 10, 0.05 below 50, 0.1 below 100, 0.5
// below 500, 1 below 1000 and 5 from there; the index moves by 0.01 and the future by 1 point.
int CSimMarket::Tick(const tagSIM_SECURITY& security, std::int64_t price)
{
    if (security.kind == SIM_INDEX)
        return 1;
    if (security.kind == SIM_FUTURE)
        return 100;
    if (price < 1000)
        return 1;
    if (price < 5000)
        return 5;
    if (price < 10000)
        return 10;
    if (price < 50000)
        return 50;
    if (price < 100000)
        return 100;
    return 500;
}

int CSimMarket::RoundToTick(const tagSIM_SECURITY& security, double price)
{
    // The step is chosen at the price before rounding: 4998 has step 5 and becomes 5000, 12345 has
    // step 50 and becomes 12350.
    const int tick = Tick(security, std::llround(price));
    return static_cast<int>(std::llround(price / tick) * tick);
}

// Callers pass the trading ordinal as the day. The stream keeps draws for different purposes apart
// at the same step; a new kind of draw needs its own stream or unused steps, or it would repeat
// another's value.
std::uint64_t CSimMarket::KeyOf(int sec, std::int64_t day, int stream, std::uint64_t step) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    const std::uint64_t id = CSimRandom::HashText(std::string(security.market) + security.code);
    return CSimRandom::Key(m_seed, id, static_cast<std::uint64_t>(day), static_cast<CSimRandom::Stream>(stream), step);
}

int CSimMarket::Clamp(int sec, std::int64_t price, int prevClose) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    const double up = prevClose * (1 + kLimitRate);
    const double down = prevClose * (1 - kLimitRate);
    // Each limit has the step of its own price band and is rounded inward, so it does not lie
    // beyond 10%: a previous close of 9550 gives 10505 and 8595, cut to 10500 (step 50) and 8600
    // (step 10).
    const int upTick = Tick(security, static_cast<std::int64_t>(up));
    const int downTick = Tick(security, static_cast<std::int64_t>(down));
    const auto limitUp = static_cast<std::int64_t>(std::floor(up / upTick)) * upTick;
    const auto limitDown = static_cast<std::int64_t>(std::ceil(down / downTick)) * downTick;
    return static_cast<int>(std::clamp(price, limitDown, limitUp));
}

int CSimMarket::NextClose(int sec, int ordinal, int prevClose) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    // A follower takes the followed security's close of the same day, off by a basis with a
    // deviation of 0.2%. The followed one is worked out on the way, so no chain of nFollows may
    // lead back to its start.
    if (security.nFollows >= 0) {
        const double basis = 0.002 * CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::basis, 0));
        return Clamp(sec, RoundToTick(security, CloseAtOrdinal(security.nFollows, ordinal) * (1 + basis)), prevClose);
    }
    const double x = std::log(static_cast<double>(prevClose));
    const double z = CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::dayClose, 0));
    // The pull grows with the distance from the base: 10% above it, ln 1.1 = 0.095 times 0.02
    // takes about 0.19% off the day's move.
    double move = security.fVolatility * z - kReversion * (x - std::log(static_cast<double>(security.nBasePrice)));
    move = std::clamp(move, std::log(1 - kMaxDailyReturn), std::log(1 + kMaxDailyReturn));
    return Clamp(sec, RoundToTick(security, std::exp(x + move)), prevClose);
}

int CSimMarket::CloseAtOrdinal(int sec, int ordinal) const
{
    std::vector<int>& closes = m_closes[sec];
    // Ordinal 0 holds the base price itself, and earlier dates get the same.
    if (closes.empty())
        closes.push_back(RoundToTick(m_securities[sec], m_securities[sec].nBasePrice));
    if (ordinal < 0)
        return closes.front();
    // Each close depends on the one before, so the gap is filled in order; a first request for a
    // late date computes all days up to it.
    while (static_cast<int>(closes.size()) <= ordinal) {
        const int next = NextClose(sec, static_cast<int>(closes.size()), closes.back());
        closes.push_back(next);
    }
    return closes[ordinal];
}

int CSimMarket::Close(int sec, int date) const
{
    return CloseAtOrdinal(sec, CSimCalendar::TradingOrdinal(date));
}

int CSimMarket::PrevClose(int sec, int date) const
{
    // A weekend date has Friday's ordinal, so it gets Thursday's close.
    return CloseAtOrdinal(sec, CSimCalendar::TradingOrdinal(date) - 1);
}

int CSimMarket::LimitUp(int sec, int date) const
{
    // A price above the band makes Clamp return the upper limit; LimitDown uses 0 the same way.
    return Clamp(sec, INT32_MAX, PrevClose(sec, date));
}

int CSimMarket::LimitDown(int sec, int date) const
{
    return Clamp(sec, 0, PrevClose(sec, date));
}

int CSimMarket::OpenInterest(int sec, int date) const
{
    if (m_securities[sec].kind != SIM_FUTURE)
        return 0;
    const int ordinal = CSimCalendar::TradingOrdinal(date);
    // A slow wave of about 126 trading days around 80000, with fresh noise each day. It comes from
    // the ordinal alone and has no link to the volume traded.
    const double wave = 15000 * std::sin(ordinal / 20.0);
    const double noise = 2000 * CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::openInterest, 0));
    return 80000 + static_cast<int>(std::lround(wave + noise));
}

const CSimMarket::tagDAY_PATH& CSimMarket::Path(int sec, int date) const
{
    // One day is kept per security. The returned reference stays valid only until another date is
    // asked for the same security, so methods that call each other while holding it keep to one
    // date.
    std::unique_ptr<tagDAY_PATH>& cached = m_paths[sec];
    if (cached && cached->nDate == date)
        return *cached;
    auto path = std::make_unique<tagDAY_PATH>();
    path->nDate = date;
    // Both closes must be set before building, as the builders clamp against the one and end on
    // the other.
    path->nPrevClose = PrevClose(sec, date);
    path->nClose = Close(sec, date);
    if (m_securities[sec].nFollows >= 0)
        BuildFuturePath(sec, *path);
    else
        BuildStockPath(sec, *path);
    cached = std::move(path);
    return *cached;
}

// A Brownian bridge of log prices from the open to the day's close.
void CSimMarket::BuildStockPath(int sec, tagDAY_PATH& path) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    const int ordinal = CSimCalendar::TradingOrdinal(path.nDate);
    const int minutes = SessionMinutes(security);
    // With a volatility of 0.02, one deviation of the gap is 0.3 * 0.02, or 0.6%.
    const double gap = kGapShare * security.fVolatility * CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::dayGap, 0));
    path.nOpen = Clamp(sec, RoundToTick(security, path.nPrevClose * std::exp(gap)), path.nPrevClose);
    std::vector<double> walk(minutes + 1, 0.0);
    for (int m = 1; m <= minutes; ++m)
        walk[m] = walk[m - 1] + CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::minuteWalk, m));
    const double from = std::log(static_cast<double>(path.nOpen));
    const double to = std::log(static_cast<double>(path.nClose));
    // The square root gives one minute's share: summed over the session, the free walk would
    // spread by 0.8 of the daily volatility.
    const double spread = kBridgeShare * security.fVolatility / std::sqrt(static_cast<double>(minutes));
    std::vector<int> closes(minutes + 1);
    closes[0] = path.nOpen;
    for (int m = 1; m < minutes; ++m) {
        const double share = static_cast<double>(m) / minutes;
        // Taking off the share of the walk's final value makes the wander zero at both ends, so
        // the line leaves from the open and arrives at the close.
        const double x = from + share * (to - from) + spread * (walk[m] - share * walk[minutes]);
        closes[m] = Clamp(sec, RoundToTick(security, std::exp(x)), path.nPrevClose);
    }
    // Set directly, so rounding through the logarithm cannot part the last minute from the day's
    // close.
    closes[minutes] = path.nClose;
    FinishBars(sec, path, closes);
}

// The future follows the index's minutes, scaled to its own close.
void CSimMarket::BuildFuturePath(int sec, tagDAY_PATH& path) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    const int index = security.nFollows;
    // This reference is held while building; the index has a cache slot of its own, so storing the
    // future's path does not disturb it.
    const tagDAY_PATH& indexPath = Path(index, path.nDate);
    const int minutes = SessionMinutes(security);
    const double scale = static_cast<double>(path.nClose) / indexPath.nClose;
    // Future minute 15 is the index's open and minute 16 its first minute's close. Earlier the
    // price rests at the index's open, and from minute 285 on at its close.
    auto indexAt = [&](int m) {
        const int j = m - kFutureLeadMinutes;
        if (j <= 0)
            return indexPath.nOpen;
        if (j >= static_cast<int>(indexPath.bars.size()))
            return indexPath.nClose;
        return indexPath.bars[j - 1].nClose;
    };
    std::vector<int> closes(minutes + 1);
    for (int m = 0; m < minutes; ++m)
        closes[m] = Clamp(sec, RoundToTick(security, indexAt(m) * scale), path.nPrevClose);
    closes[minutes] = path.nClose;
    // FinishBars starts the running high and low at the open, so it must be set by now.
    path.nOpen = closes[0];
    FinishBars(sec, path, closes);
}

// How busy the day is against the security's usual volume: a day of large moves trades more,
// and days differ besides; about 1 on average.
double CSimMarket::DayVolumeFactor(int sec, int ordinal, const tagDAY_PATH& path) const
{
    const double move = path.nPrevClose > 0 ? std::abs(std::log(static_cast<double>(path.nClose) / path.nPrevClose)) : 0;
    const double sigmas = move / m_securities[sec].fVolatility;
    const double noise = CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::dayVolume, 0));
    // An unchanged close gives 0.6, a move of 2 deviations 0.6 + 0.5 * 2 = 1.6, and the cap at 4
    // holds it to 2.6. Subtracting half the squared spread keeps the random factor's mean at 1.
    return (kQuietDayVolume + kMoveVolume * std::min(sigmas, 4.0)) * std::exp(kDayVolumeSpread * noise - kDayVolumeSpread * kDayVolumeSpread / 2);
}

void CSimMarket::FinishBars(int sec, tagDAY_PATH& path, const std::vector<int>& closes) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    const int ordinal = CSimCalendar::TradingOrdinal(path.nDate);
    const int minutes = static_cast<int>(closes.size()) - 1;
    const double dayVolume = security.nDailyVolume * DayVolumeFactor(sec, ordinal, path);
    std::vector<double> weights(minutes);
    double total = 0;
    for (int m = 0; m < minutes; ++m) {
        // The value runs from -1 to 1 over the session, so a minute weighs nearly 3 at either end
        // and about 1 in the middle; dividing by the total later turns weights into shares of the
        // day's volume.
        const double u = 2.0 * (m + 0.5) / minutes - 1.0;  // busy at the open and the close
        weights[m] = 1 + 2 * u * u;
        total += weights[m];
    }
    path.bars.assign(minutes, tagSIM_BAR {});
    path.turns.assign(minutes, {});
    path.cumVolume.assign(minutes + 1, 0);
    path.cumAmount.assign(minutes + 1, 0);
    path.cumOuter.assign(minutes + 1, 0);
    path.runHigh.assign(minutes + 1, path.nOpen);
    path.runLow.assign(minutes + 1, path.nOpen);
    for (int m = 1; m <= minutes; ++m) {
        tagSIM_BAR& bar = path.bars[m - 1];
        bar.nMinute = m;
        // Starting from the previous minute's close leaves no gap between bars.
        bar.nOpen = closes[m - 1];
        bar.nClose = closes[m];
        const double upper = std::max(bar.nOpen, bar.nClose);
        const double lower = std::min(bar.nOpen, bar.nClose);
        const double reachUp = std::abs(CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::minuteHigh, m)));
        const double reachDown = std::abs(CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::minuteLow, m)));
        bar.nHigh = Clamp(sec, RoundToTick(security, upper * (1 + kWickShare * reachUp)), path.nPrevClose);
        bar.nLow = Clamp(sec, RoundToTick(security, lower * (1 - kWickShare * reachDown)), path.nPrevClose);
        // The open and close must lie between low and high even after rounding and clamping;
        // PriceAt clamps to this range.
        bar.nHigh = std::max({bar.nHigh, bar.nOpen, bar.nClose});
        bar.nLow = std::min({bar.nLow, bar.nOpen, bar.nClose});
        const double noise = CSimRandom::Normal(KeyOf(sec, ordinal, CSimRandom::minuteVolume, m));
        // 0.06125 is half of 0.35 squared, which keeps the noise factor's mean at 1. At least one
        // unit trades in every minute, so LastTradeUntil finds a trade within about a minute.
        bar.nVolume = std::max<std::int64_t>(
            1, std::llround(dayVolume * weights[m - 1] / total * std::exp(0.35 * noise - 0.06125)));
        // Twice the mean price, to stay in integers. A stock's factor 5 then equals the mean
        // divided by 100 and times 1000: prices of 10000 and 10200 give 101000 per unit of volume.
        const std::int64_t sum = static_cast<std::int64_t>(bar.nOpen) + bar.nClose;
        bar.nAmount = security.kind == SIM_STOCK ? bar.nVolume * sum * 5
                      : security.kind == SIM_FUTURE ? bar.nVolume * sum
                                                    : bar.nVolume * 60000;
        // A minute up by 2 steps has tanh(1) = 0.76, so about 77% of its volume is outer; the
        // share stays between 15% and 85%.
        const double lean = std::tanh((bar.nClose - bar.nOpen) / (2.0 * Tick(security, bar.nClose)));
        bar.nOuter = std::llround(bar.nVolume * (0.5 + 0.35 * lean));
        const std::uint64_t turns = KeyOf(sec, ordinal, CSimRandom::minuteTurns, m);
        // A uniform draw below 1 puts each turn at second 1 to 58, clear of the open at 0 and the
        // close at 60. Equal turns are parted by moving the low on by one, with 58 going round to
        // 1.
        int high = 1 + static_cast<int>(CSimRandom::Uniform(turns) * 58);
        int low = 1 + static_cast<int>(CSimRandom::Uniform(CSimRandom::Mix(turns)) * 58);
        if (low == high)
            low = low % 58 + 1;
        path.turns[m - 1] = {high, low};
        path.cumVolume[m] = path.cumVolume[m - 1] + bar.nVolume;
        path.cumAmount[m] = path.cumAmount[m - 1] + bar.nAmount;
        path.cumOuter[m] = path.cumOuter[m - 1] + bar.nOuter;
        path.runHigh[m] = std::max(path.runHigh[m - 1], bar.nHigh);
        path.runLow[m] = std::min(path.runLow[m - 1], bar.nLow);
    }
}

namespace {

struct tagVERTEX {
    int t;
    int v;
};

// The minute's path: open at 0, its high and its low at their seconds, close at 60.
void MinuteVertices(const tagSIM_BAR& bar, std::pair<int, int> turns, tagVERTEX (&out)[4])
{
    out[0] = {0, bar.nOpen};
    out[1] = {turns.first, bar.nHigh};
    out[2] = {turns.second, bar.nLow};
    out[3] = {kSecondsPerMinute, bar.nClose};
    // PriceAt runs through the corners in order of time, and the low may come before the high.
    if (out[1].t > out[2].t)
        std::swap(out[1], out[2]);
}

// Minute (1-based) and second within it of a second of the session.
void Split(int second, int minutes, int& m, int& k)
{
    // The last instant belongs to the last minute, as its second 60: a stock's second 16200 is
    // minute 270, second 60, while 150 is minute 3, second 30. Callers must catch negative
    // seconds.
    if (second >= minutes * kSecondsPerMinute) {
        m = minutes;
        k = kSecondsPerMinute;
    } else {
        m = second / kSecondsPerMinute + 1;
        k = second % kSecondsPerMinute;
    }
}

}  // namespace

int CSimMarket::PriceAt(int sec, int date, int second) const
{
    const tagDAY_PATH& path = Path(sec, date);
    int m = 0;
    int k = 0;
    Split(std::max(second, 0), static_cast<int>(path.bars.size()), m, k);
    const tagSIM_BAR& bar = path.bars[m - 1];
    tagVERTEX vertices[4];
    MinuteVertices(bar, path.turns[m - 1], vertices);
    // Finds the stretch between two corners that holds the second and interpolates on it: from
    // 10000 at second 0 to 10100 at 20, second 10 gives 10050. Rounding to a step may leave the
    // bar's range, hence the clamp.
    for (int i = 0; i < 3; ++i) {
        const tagVERTEX& a = vertices[i];
        const tagVERTEX& b = vertices[i + 1];
        if (k <= b.t) {
            const double value = b.t == a.t ? b.v : a.v + static_cast<double>(b.v - a.v) * (k - a.t) / (b.t - a.t);
            return std::clamp(RoundToTick(m_securities[sec], value), bar.nLow, bar.nHigh);
        }
    }
    return bar.nClose;
}

std::int64_t CSimMarket::VolumeAt(const tagDAY_PATH& path, int second) const
{
    if (second <= 0)
        return 0;
    int m = 0;
    int k = 0;
    Split(second, static_cast<int>(path.bars.size()), m, k);
    // The minute's volume arrives evenly in whole units: a volume of 30 adds nothing at second 1
    // and one unit at second 2. A second without a new unit has no trade; LastTradeUntil and
    // Trades both go by that.
    return path.cumVolume[m - 1] + path.bars[m - 1].nVolume * k / kSecondsPerMinute;
}

int CSimMarket::LastTradeUntil(const tagDAY_PATH& path, int second) const
{
    // Walks back to the second at which the volume last rose; 0 means no trade yet.
    int s = std::max(second, 0);
    while (s > 0 && VolumeAt(path, s) == VolumeAt(path, s - 1))
        --s;
    return s;
}

tagSIM_QUOTE CSimMarket::QuoteAt(int sec, int date, int second) const
{
    const tagDAY_PATH& path = Path(sec, date);
    const int minutes = static_cast<int>(path.bars.size());
    const int length = minutes * kSecondsPerMinute;
    const int s = std::clamp(second, 0, length);
    tagSIM_QUOTE quote;
    // Filled before the early return, so an untraded future shows it too. It moves in a straight
    // line from the previous day's figure to this day's over the session.
    if (m_securities[sec].kind == SIM_FUTURE) {
        const int yesterday = OpenInterest(sec, CSimCalendar::PreviousTradingDay(date));
        quote.nOpenInterest =
            yesterday + static_cast<int>(static_cast<std::int64_t>(OpenInterest(sec, date) - yesterday) * s / length);
    }
    const std::int64_t volume = VolumeAt(path, s);
    if (volume == 0)
        return quote;
    const int traded = LastTradeUntil(path, s);
    const int before = LastTradeUntil(path, traded - 1);
    int m = 0;
    int k = 0;
    Split(s, minutes, m, k);
    const tagSIM_BAR& bar = path.bars[m - 1];
    quote.bTraded = true;
    quote.nOpen = path.nOpen;
    quote.nLast = PriceAt(sec, date, traded);
    quote.nTradeSecond = traded;
    // For the first trade of the day the open serves as the price to compare with. An unchanged
    // price counts as a buy; Trades uses the same rule, and the two must stay alike for quotes and
    // ticks to agree.
    quote.bBuy = quote.nLast >= (before > 0 ? PriceAt(sec, date, before) : path.nOpen);
    tagVERTEX vertices[4];
    MinuteVertices(bar, path.turns[m - 1], vertices);
    // High and low must not give away the rest of the minute: they take the finished minutes, the
    // last price and the corners already passed.
    quote.nHigh = std::max(path.runHigh[m - 1], quote.nLast);
    quote.nLow = std::min(path.runLow[m - 1], quote.nLast);
    for (const tagVERTEX& vertex : vertices) {
        if (vertex.t <= k) {
            quote.nHigh = std::max(quote.nHigh, vertex.v);
            quote.nLow = std::min(quote.nLow, vertex.v);
        }
    }
    quote.nVolume = volume;
    quote.nAmount = path.cumAmount[m - 1] + bar.nAmount * k / kSecondsPerMinute;
    // Held to the volume so that the inner part cannot turn negative.
    quote.nOuter = std::min(volume, path.cumOuter[m - 1] + bar.nOuter * k / kSecondsPerMinute);
    quote.nInner = volume - quote.nOuter;
    return quote;
}

std::vector<tagSIM_TRADE> CSimMarket::Trades(int sec, int date, int untilSecond) const
{
    const tagDAY_PATH& path = Path(sec, date);
    const int length = static_cast<int>(path.bars.size()) * kSecondsPerMinute;
    std::vector<tagSIM_TRADE> trades;
    std::int64_t before = 0;
    int lastPrice = path.nOpen;
    // Second 0 has no volume, so the search starts at 1, and a time at or before the open gives no
    // trades. Volume and amount are totals since the open, cut to the second as in QuoteAt.
    for (int s = 1; s <= std::min(untilSecond, length); ++s) {
        const std::int64_t volume = VolumeAt(path, s);
        if (volume == before)
            continue;
        const int price = PriceAt(sec, date, s);
        int m = 0;
        int k = 0;
        Split(s, static_cast<int>(path.bars.size()), m, k);
        const std::int64_t amount = path.cumAmount[m - 1] + path.bars[m - 1].nAmount * k / kSecondsPerMinute;
        trades.push_back({s, price, volume, amount, price >= lastPrice});
        before = volume;
        lastPrice = price;
    }
    return trades;
}

tagSIM_LEVELS CSimMarket::LevelsAt(int sec, int date, int second, const tagSIM_QUOTE& quote) const
{
    const tagSIM_SECURITY& security = m_securities[sec];
    tagSIM_LEVELS levels;
    const int prevClose = PrevClose(sec, date);
    // Without a trade the book is laid around the previous close.
    const int price = quote.bTraded ? quote.nLast : prevClose;
    const int up = LimitUp(sec, date);
    const int down = LimitDown(sec, date);
    // The random volumes scale with a 500th of the daily volume: 30000 gives a depth of 60.
    const int depthVolume = std::max(1, security.nDailyVolume / 500);
    // After a buy the price is the best ask, after a sell the best bid, the same placing as in
    // CSimFeed::Ticks.
    int ask = quote.bBuy ? price : price + Tick(security, price);
    int bid = quote.bBuy ? price - Tick(security, price - 1) : price;
    const int ordinal = CSimCalendar::TradingOrdinal(date);
    for (int i = 0; i < 5; ++i) {
        // Ten steps for each second, 0 to 4 for asks and 5 to 9 for bids: second 12 uses 120 to
        // 124 and 125 to 129. More levels would need a wider spacing, or they would share draws.
        const auto step = static_cast<std::uint64_t>(second) * 10 + static_cast<std::uint64_t>(i);
        // Levels beyond a limit keep their initial values, so at limit up after a buy a single ask
        // is left.
        if (ask <= up) {
            levels.nAskPrice[i] = ask;
            levels.nAskVolume[i] =
                1 + static_cast<int>(CSimRandom::Uniform(KeyOf(sec, ordinal, CSimRandom::bookVolume, step)) * depthVolume);
        }
        if (bid >= down && bid > 0) {
            levels.nBidPrice[i] = bid;
            levels.nBidVolume[i] = 1 + static_cast<int>(
                CSimRandom::Uniform(KeyOf(sec, ordinal, CSimRandom::bookVolume, step + 5)) * depthVolume);
        }
        ask += Tick(security, ask);
        bid -= Tick(security, bid - 1);
    }
    return levels;
}

tagSIM_BAR CSimMarket::DayBar(int sec, int date) const
{
    // The day is complete here however early the clock stands; leaving out a day still running is
    // up to the caller.
    const tagDAY_PATH& path = Path(sec, date);
    tagSIM_BAR bar;
    bar.nOpen = path.nOpen;
    bar.nClose = path.nClose;
    bar.nHigh = path.runHigh.back();
    bar.nLow = path.runLow.back();
    bar.nVolume = path.cumVolume.back();
    bar.nAmount = path.cumAmount.back();
    bar.nOuter = path.cumOuter.back();
    return bar;
}

std::vector<tagSIM_BAR> CSimMarket::MinuteBars(int sec, int date) const
{
    // Returned as a copy, so callers may cut or merge the bars without touching the cached path.
    return Path(sec, date).bars;
}
