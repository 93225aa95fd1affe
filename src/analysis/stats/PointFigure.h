// CPointFigure: a point-and-figure chart of bar closes. Prices fall into boxes of one box size
// (box k is the price k * box); a column of X rises while closes reach new boxes above it, a
// column of O falls, and a close that many boxes (the reversal) against the column starts the
// next column one box from the last one's end. Time only counts where the columns turn.
#pragma once

#include <vector>

class CStkHisData;

struct tagPF_COLUMN {
    bool bUp;        // X (rising) or O (falling)
    int nLow;        // lowest and highest box
    int nHigh;
    int nFirstBar;   // the bars whose closes made the column
    int nLastBar;
};

class CPointFigure {
public:
    static constexpr int kReversal = 3;
    // An automatic box divides the closes' range into about this many boxes.
    static constexpr int kBoxDivisions = 25;

    // Columns of the closes of bars 0..nLastBar (all when negative or past the end); fBox 0 is
    // chosen from the closes' range, never below fMinBox.
    void Build(const CStkHisData& bars, int nLastBar, float fBox, float fMinBox, int nReversal = kReversal);

    float GetBox() const { return m_fBox; }
    int GetReversal() const { return m_nReversal; }
    const std::vector<tagPF_COLUMN>& GetColumns() const { return m_columns; }
    // The column a bar's close went into (the column running at that bar); -1 before the first.
    int ColumnOfBar(int nBar) const;
    // Lowest and highest box of all columns (0 and -1 without columns).
    int LowBox() const;
    int HighBox() const;

private:
    int UpBox(float price) const;
    int DownBox(float price) const;
    void Step(int nBar, float close);

    float m_fBox = 0.0f;
    int m_nReversal = kReversal;
    int m_nStartBar = 0;   // the first bar with a close
    int m_nStartUp = 0;    // its close's boxes until the first column starts
    int m_nStartDown = 0;
    std::vector<tagPF_COLUMN> m_columns;
};
