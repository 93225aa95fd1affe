// CDataViewerTable: the table of the stored-record viewer: one kind of stored records of one
// security (bars of a period, ticks with their book, extended data, the horizontal statistics
// or the ex-rights records), its columns and the text of every cell. The viewer window shows it;
// history recall for the ticks of a recorded day is the window's business. User-interface
// thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkHisData.h"
#include "history/HisDataBuf.h"

class CStkTickData;

enum EDataViewerKind : int {
    kViewDay = 0,
    kViewMin5,
    kViewMin1,
    kViewTicks,
    kViewRecallTicks,
    kViewExtData,
    kViewStatData,
    kViewSplits,
    kViewKindCount
};

struct tagVIEWER_COLUMN {
    std::string strName;
    int nWidth = 80;
};

class CDataViewerTable {
public:
    static const char* KindName(int kind);
    // The viewer's kind for a chart period: ticks for the intraday and tick charts, the five-
    // or one-minute bars for minute charts, else the day bars.
    static int KindForPeriod(int period);

    const StkHandle& GetStk() const { return m_stk; }
    void SetStk(StkHandle stk) { m_stk = std::move(stk); }
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }

    std::vector<tagVIEWER_COLUMN> Columns() const;
    // Reads the kind's records again; the ticks of a recorded day only through LoadTicks.
    void Reload();
    // Today's ticks, or with recall those of the recalled day, as tick bars with their book.
    void LoadTicks(bool recall);
    // The ticks as tick bars with their book (recall: those of the recalled day).
    void SetTicks(const CStkTickData& ticks, bool recall);
    void Clear() { m_nRows = 0; }

    int GetRowCount() const { return m_nRows; }
    std::string CellText(int row, int col) const;
    // The day bar of a row; null outside the day bars.
    const tagHISDATA* GetBar(int row) const;

private:
    void LoadBars(int period);
    void LoadExtRecords();
    void LoadStatTable();
    std::string BarCell(int row, int col) const;
    std::string TickCell(int row, int col) const;
    std::string RecordCell(int row, int col) const;
    std::string SplitCell(int row, int col) const;
    std::string Price(float value) const;

    StkHandle m_stk;
    int m_nKind = kViewDay;
    int m_nRows = 0;
    CStkHisData m_bars;
    CHisDataBuf m_records;
};
