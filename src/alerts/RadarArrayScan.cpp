// CRadarArray: the sixteen event rules, tested in a fixed order on each tick; several may hit.
// No rule remembers earlier hits: a rule met on consecutive ticks hits on each.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarKinds.h"
#include "alerts/RadarRules.h"

namespace {

constexpr float kPriceSlack = 0.0001f;        // a new high or low must pass the old one by more
constexpr float kSealedChangeRate = 2.9f;     // a limit counts as sealed beyond this change, percent
constexpr float kOpenedChangeRate = 2.5f;     // and as opened beyond this one
constexpr float kBaseFloor = 100;             // a circulating-share base counts above this
constexpr int kMaxToleranceDecimals = 5;

// A price or quantity is there when above the smallest normal float.
bool Present(float v)
{
    return v > FLT_MIN;
}

// A measure that is not finite (a division by nothing) never reaches a threshold.
bool AtLeast(float measure, float threshold)
{
    return std::isfinite(measure) && measure >= threshold;
}

bool AtMost(float measure, float threshold)
{
    return std::isfinite(measure) && measure <= threshold;
}

// Percent of a move against a base; not finite when the base is 0.
float Percent(float move, float base)
{
    return base != 0 ? move / base * 100 : NAN;
}

struct tagSCAN {
    CRadarArray& set;
    const tagRADAR_TICK& tick;
    CStk& stk;
    const tagSTK_REPORT& r;
    const tagRADAR_OPTIONS& rules;

    bool On(int kind) const { return (static_cast<DWORD>(rules.nOption) & RadarKindBit(kind)) != 0; }
    void Hit(int kind, float value) const { set.AddHit(tick.stk, tick.time, kind, value); }
    float Rule(ERadarFloatRule rule) const { return rules.fParams[rule]; }
    float Rule(ERadarIntRule rule) const { return static_cast<float>(rules.nParams[rule]); }
    float TradeVolume() const { return r.fCurVolume; }
    float Base() const { return stk.GetCapital(true); }
    // A tenth of the price step of the security's display decimals.
    float Tolerance() const
    {
        return std::pow(10.0f, -static_cast<float>(std::clamp(stk.GetPriceDecimals(), 0, kMaxToleranceDecimals) + 1));
    }
};

void ScanRiseAndFall(const tagSCAN& s)
{
    const float last = s.r.fLast;
    const float prevLast = s.tick.prevLast;
    if (s.rules.nPriceChangeType == 1) {
        const float threshold = s.Rule(kRuleTradeChange);
        const float m = Percent(last - prevLast, prevLast);
        if (AtLeast(m, threshold) && s.On(RADAR_RISE))
            s.Hit(RADAR_RISE, m);
        else if (AtMost(m, -threshold) && s.On(RADAR_FALL))
            s.Hit(RADAR_FALL, m);
        return;
    }
    const float threshold = s.Rule(kRuleRiseSpeed);
    const float m = s.r.fRiseSpeed;
    if (AtLeast(m, threshold) && last > prevLast && s.On(RADAR_RISE))
        s.Hit(RADAR_RISE, m);
    else if (AtMost(m, -threshold) && last < prevLast && s.On(RADAR_FALL))
        s.Hit(RADAR_FALL, m);
}

// The amount is scaled to the threshold's unit: TW and TO trade in lots of a thousand shares.
void ScanHugeAmount(const tagSCAN& s)
{
    if (!s.On(RADAR_HUGE_AMOUNT))
        return;
    const CStkMarketBase* market = s.stk.GetMarket();
    const std::string code = market ? market->GetMarketCode() : std::string();
    const float amount = s.r.fLast * s.TradeVolume() / (code == "TW" || code == "TO" ? 10.0f : 100.0f);
    if (std::isfinite(amount) && amount > s.Rule(kRuleBigAmount))
        s.Hit(RADAR_HUGE_AMOUNT, amount);
}

void ScanVolumeSurge(const tagSCAN& s)
{
    if (s.On(RADAR_VOLUME_SURGE) && AtLeast(s.r.fVolumeRatio, s.Rule(kRuleVolRatio)) &&
        s.TradeVolume() >= s.Rule(kRuleVolSurgeMinVol))
        s.Hit(RADAR_VOLUME_SURGE, s.r.fVolumeRatio);
}

// A quantity is big by lots, or (type 1) by its share of the circulating-share base.
bool IsBig(const tagSCAN& s, int type, float quantity, ERadarIntRule lots, ERadarFloatRule ratio)
{
    if (type != 1)
        return quantity >= s.Rule(lots);
    const float base = s.Base();
    return base > kBaseFloor && quantity / base >= s.Rule(ratio);
}

void ScanBigTrade(const tagSCAN& s)
{
    if (!s.On(RADAR_BIG_BUY) && !s.On(RADAR_BIG_SELL))
        return;
    if (!IsBig(s, s.rules.nBigVolType, s.TradeVolume(), kRuleBigVolLots, kRuleBigVolRatio))
        return;
    const int kind = s.tick.buy != 0 ? RADAR_BIG_BUY : RADAR_BIG_SELL;
    if (s.On(kind))
        s.Hit(kind, s.TradeVolume());
}

void ScanBigOrders(const tagSCAN& s)
{
    if (s.TradeVolume() < s.Rule(kRuleBigOrderMinVol))
        return;
    const int type = s.rules.nBigMmpType;
    if (s.On(RADAR_BIG_BID) && IsBig(s, type, s.r.fBidVolumeSum, kRuleBigOrderLots, kRuleBigOrderRatio))
        s.Hit(RADAR_BIG_BID, s.r.fBidVolumeSum);
    if (s.On(RADAR_BIG_ASK) && IsBig(s, type, s.r.fAskVolumeSum, kRuleBigOrderLots, kRuleBigOrderRatio))
        s.Hit(RADAR_BIG_ASK, s.r.fAskVolumeSum);
}

void ScanNewHigh(const tagSCAN& s)
{
    if (s.On(RADAR_NEW_HIGH) && s.TradeVolume() >= s.Rule(kRuleHighMinVol) &&
        AtLeast(s.r.fVolumeRatio, s.Rule(kRuleHighVolRatio)) && Present(s.tick.prevHigh) &&
        s.r.fLast > s.tick.prevHigh + kPriceSlack)
        s.Hit(RADAR_NEW_HIGH, s.r.fLast);
}

// A day low of 0 is no low yet.
void ScanNewLow(const tagSCAN& s)
{
    if (s.On(RADAR_NEW_LOW) && s.TradeVolume() >= s.Rule(kRuleLowMinVol) &&
        AtLeast(s.r.fVolumeRatio, s.Rule(kRuleLowVolRatio)) && s.tick.prevLow != 0 &&
        s.r.fLast < s.tick.prevLow - kPriceSlack)
        s.Hit(RADAR_NEW_LOW, s.r.fLast);
}

// The best ask vanished: every seller was taken at the limit.
void ScanLimitUpSealed(const tagSCAN& s)
{
    if (!s.On(RADAR_LIMIT_UP_SEALED) || !Present(s.tick.prevAsk1) || Present(s.r.fSellPrice[0]))
        return;
    bool sealed = s.r.fChangeRate > kSealedChangeRate;
    if (!sealed) {
        const float e = s.Tolerance();
        sealed = s.r.fLimitUp >= e && s.r.fLast > s.r.fLimitUp - e;
    }
    if (sealed)
        s.Hit(RADAR_LIMIT_UP_SEALED, s.r.fLast);
}

void ScanLimitDownSealed(const tagSCAN& s)
{
    if (!s.On(RADAR_LIMIT_DOWN_SEALED) || !Present(s.tick.prevBid1) || Present(s.r.fBuyPrice[0]))
        return;
    bool sealed = s.r.fChangeRate < -kSealedChangeRate;
    if (!sealed) {
        const float e = s.Tolerance();
        sealed = s.r.fLast >= e && s.r.fLast < s.r.fLimitDown + e;
    }
    if (sealed)
        s.Hit(RADAR_LIMIT_DOWN_SEALED, s.r.fLast);
}

void ScanLimitUpOpened(const tagSCAN& s)
{
    if (s.On(RADAR_LIMIT_UP_OPENED) && !Present(s.tick.prevAsk1) && Present(s.r.fSellPrice[0]) &&
        s.r.fChangeRate > kOpenedChangeRate)
        s.Hit(RADAR_LIMIT_UP_OPENED, s.r.fLast);
}

void ScanLimitDownOpened(const tagSCAN& s)
{
    if (s.On(RADAR_LIMIT_DOWN_OPENED) && !Present(s.tick.prevBid1) && Present(s.r.fBuyPrice[0]) &&
        s.r.fChangeRate < -kOpenedChangeRate)
        s.Hit(RADAR_LIMIT_DOWN_OPENED, s.r.fLast);
}

// A long candle after a gap: an open of 0 (nothing opened) measures nothing.
void ScanLongCandles(const tagSCAN& s)
{
    const float close = s.r.fPrevClose;
    const float open = s.r.fOpen;
    const float last = s.r.fLast;
    if (!Present(close))
        return;
    if (s.On(RADAR_LOW_OPEN_RISE) && AtLeast(Percent(close - open, close), s.Rule(kRuleLowOpenGap)) &&
        AtLeast(Percent(last - open, open), s.Rule(kRuleLowOpenRise)))
        s.Hit(RADAR_LOW_OPEN_RISE, last);
    if (s.On(RADAR_HIGH_OPEN_FALL) && AtLeast(Percent(open - close, close), s.Rule(kRuleHighOpenGap)) &&
        AtLeast(Percent(open - last, open), s.Rule(kRuleHighOpenFall)))
        s.Hit(RADAR_HIGH_OPEN_FALL, last);
}

using ScanRule = void (*)(const tagSCAN&);
constexpr ScanRule kRules[] = {ScanRiseAndFall,    ScanHugeAmount,     ScanVolumeSurge,   ScanBigTrade,
                               ScanBigOrders,      ScanNewHigh,        ScanNewLow,        ScanLimitUpSealed,
                               ScanLimitDownSealed, ScanLimitUpOpened, ScanLimitDownOpened, ScanLongCandles};

}  // namespace

void CRadarArray::Scan(const tagRADAR_TICK& tick)
{
    if (!tick.stk)
        return;
    CStk& stk = *tick.stk;
    const tagSCAN scan{*this, tick, stk, stk.GetReport(), m_rules};
    for (const ScanRule rule : kRules)
        rule(scan);
}
