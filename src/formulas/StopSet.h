// CStopSet: the four stop rules of a trading system, twelve stored 32-bit words. Copyable value.
#pragma once

#include "platform/base/Object.h"

class CStopSet : public CObject {
    DECLARE_SERIAL(CStopSet)
public:
    static constexpr UINT kVersion = 256;

    CStopSet() = default;
    CStopSet(const CStopSet&) = default;
    CStopSet& operator=(const CStopSet&) = default;
    ~CStopSet() override = default;

    void Copy(const CStopSet& src) { *this = src; }
    // uint32 version (ignored on reading), then the twelve words in their order.
    void Serialize(CArchive& ar) override;

    int m_nReserved1 = 0;
    int m_nReserved2 = 20;
    int m_bTakeProfit = 0;       // target-profit rule ("目標利潤止贏")
    float m_fTakeProfit = 0.1f;  // favourable move from the entry price, as a fraction
    int m_bStopLoss = 0;         // maximum-loss rule ("最大損失止損")
    float m_fStopLoss = 0.081f;
    int m_bRetreat = 0;          // retreat rule ("回落平倉")
    int m_nRetreatBars = 4;
    float m_fRetreat = 0.081f;
    int m_bSideways = 0;         // sideways rule ("橫盤平倉")
    int m_nSidewaysBars = 20;
    float m_fSideways = 0.051f;
};
