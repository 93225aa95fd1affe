// CCalcMcParam: the settings of the cost distribution (chip distribution) that the information
// panel's cost page reads: snapshot mode, distribution shape, decay coefficient, the day count of
// the turnover base and the snapshot periods of modes 1 and 2. The program's one set
// (CProgramObject<CCalcMcParam>) is made by the application context and filled by the option
// store whenever the options are applied. User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CCalcMcParam {
public:
    int m_nType = 0;              // snapshot mode: 0 none, 1 older chips, 2 recent chips
    int m_nCalcType = 0;          // distribution shape: 1 triangular, else even
    float m_fMovingCoef = 1.0f;   // factor on each bar's turnover in the decay
    int m_nTurnoverDays = 100;    // day bars summed for the capital of a security without one
    std::vector<int> m_aPeriods1{5, 30, 60, 120};  // snapshot periods of mode 1
    std::vector<int> m_aPeriods2{5, 30, 60, 120};  // and of mode 2
    // The cost page: a distribution is concentrated when its 90 % range lies within this many
    // percent of its middle; the span layers' first and last colours (0x00BBGGRR) of mode 1 and
    // of the other modes; each layer on its own slice of the width.
    float m_fConcentration = 10.0f;
    std::array<std::uint32_t, 2> m_aSpanColours1{0x00A00000u, 0x00FFD0A0u};
    std::array<std::uint32_t, 2> m_aSpanColours2{0x000000A0u, 0x00A0D0FFu};
    int m_bSpanAxis = 0;
    // The analysis page: its mode (0 the counter-clockwise chart; 1 and 2 show nothing yet) and
    // the bars of both averages of that chart, per period kind.
    static constexpr int kPeriodKinds = 16;
    int m_nAnalysisMode = 0;
    std::array<int, kPeriodKinds> m_aCounterClockwise = MakeCounterClockwiseDefaults();

    // The program's set, or the defaults while none is installed.
    static const CCalcMcParam& Current();
    // The period list of a snapshot mode; empty for mode 0 or another.
    const std::vector<int>& PeriodsOf(int mode) const;
    // The averages' bar count of a period kind, at least 1; 1 for a kind out of range.
    int CounterClockwiseBars(int periodKind) const;

private:
    static constexpr std::array<int, kPeriodKinds> MakeCounterClockwiseDefaults()
    {
        std::array<int, kPeriodKinds> bars{};
        bars.fill(24);  // about a month of day bars
        return bars;
    }
};
