/*
 * Gives the radar tests a wall clock frozen at a chosen second, a store whose three markets exist
 * before any security is made, and a big-buy tick that agrees with the security's own quote
 * record.
 */
#include "RadarTestSupport.h"

namespace {

LONGLONG g_nowMs = 0;

LONGLONG FixedNow()
{
    return g_nowMs;
}

}  // namespace

CFixedClock::CFixedClock(time32_t now)
{
    // The time goes in before the source is installed, so the first reading is already the fixed
    // one. Widening comes first because 1710468000 * 1000 does not fit in 32 bits.
    g_nowMs = static_cast<LONGLONG>(now) * 1000;
    SetWallClockSource(&FixedNow);
}

CFixedClock::~CFixedClock()
{
    SetWallClockSource(nullptr);
}

CRadarTestStore::CRadarTestStore()
{
    for (const char* code : {"TW", "TO", "TF"}) {
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode(code);
        m_store.AddMarket(std::move(market));
    }
    m_custom = m_store.AddType(std::make_unique<CStkType>("自選", STK_TYPE_CUSTOM));
    m_store.SetCustomType(m_custom);
}

StkHandle CRadarTestStore::Stk(const std::string& label)
{
    if (StkHandle found = m_store.FindStkById(label))
        return found;
    // The label must begin with TW, TO or TF, the markets made by the constructor: "TW2330" is
    // code 2330 of TW.
    CStkMarket* market = m_store.FindMarket(label.substr(0, 2));
    auto stk = std::make_shared<CStk>();
    stk->SetCode(label.substr(2));
    stk->SetMarketIndex(market->GetMarketIndex());
    m_store.InsertStk(stk, *market);
    return stk;
}

CStkBlock* CRadarTestStore::Block(const std::string& name)
{
    if (CStkBlock* found = m_custom->FindBlock(name, false))
        return found;
    return m_custom->AppendBlock(std::make_unique<CStkBlock>(name, STK_TYPE_CUSTOM));
}

tagDRV_RADAR_TICK RadarBigBuy(const StkHandle& stk, time32_t time, time32_t gap)
{
    tagSTK_REPORT& r = stk->GetReport();
    r.fPrevClose = r.fOpen = r.fLast = 5;
    r.fCurVolume = 600;
    r.fVolumeRatio = 0.5f;
    r.fBuyPrice[0] = 4.99f;
    r.fSellPrice[0] = 5.01f;
    return {.stk = stk, .time = time, .prevTickTime = time - gap, .prevLast = 5, .prevBid1 = 4.99f,
            .prevAsk1 = 5.01f, .prevHigh = 5.1f, .prevLow = 4.9f, .prevVolume = 1000, .nDirection = 128};
}
