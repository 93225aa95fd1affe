// CMarketProfile: the market profile of a session: its price rows, each with the letters of the
// periods that traded there and the volume that traded there. Bars shorter than a day make the
// session of the shown bar's trading date, a letter per half hour; day and longer bars make a
// session of the last 52 bars up to the shown one, a letter per bar. A bar's volume is spread
// evenly over the rows it spans. The row with the most letters is the point of control; the
// value area grows from it, a row at a time on the side with more letters, until it holds 70 %
// of all letters.
#pragma once

#include <string>
#include <vector>

class CStkHisData;

struct tagPROFILE_ROW {
    float fPrice;           // the row's lowest price (rows are one step tall)
    std::string strLetters;  // the periods in time order, each once
    float fVolume;
};

class CMarketProfile {
public:
    static constexpr int kMaxPeriods = 52;
    static constexpr int kPeriodSeconds = 1800;
    // An automatic step divides the session's range into about this many rows.
    static constexpr int kRowDivisions = 24;
    static constexpr int kValueAreaPercent = 70;

    // The letter of period i: "A".."Z", then "a".."z", then again.
    static char PeriodLetter(int nPeriod);

    // The profile of the session bar nBar belongs to (the last bar when negative or past the
    // end); fStep 0 is chosen from the session's range, never below fMinStep.
    void Build(const CStkHisData& bars, int nBar, float fStep, float fMinStep);

    float GetStep() const { return m_fStep; }
    // Lowest price first; empty without bars.
    const std::vector<tagPROFILE_ROW>& GetRows() const { return m_rows; }
    int GetPointOfControl() const { return m_nPoc; }
    int GetValueLow() const { return m_nValueLow; }
    int GetValueHigh() const { return m_nValueHigh; }
    int GetFirstBar() const { return m_nFirstBar; }
    int GetLastBar() const { return m_nLastBar; }
    int GetPeriodCount() const { return m_nPeriods; }

private:
    void ChooseSession(const CStkHisData& bars, int nBar);
    int PeriodOf(const CStkHisData& bars, int nBar) const;
    int RowOf(float price) const;
    void FindValueArea();

    float m_fStep = 0.0f;
    int m_nLowRow = 0;    // the row index of m_rows[0]: its price is m_nLowRow * m_fStep
    std::vector<tagPROFILE_ROW> m_rows;
    int m_nPoc = -1;
    int m_nValueLow = -1;
    int m_nValueHigh = -1;
    int m_nFirstBar = 0;
    int m_nLastBar = -1;
    int m_nPeriods = 0;
    bool m_bIntraday = false;
};
