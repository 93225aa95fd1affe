// CCorrAna: one correlation analysis: the securities, the base security, the indicator columns
// of the correlation calculation and the one indicator of the cross analysis, the period and date
// settings, and the value matrix of the last computation with its rows. Every value is an
// indicator's output with one security as the formula's own and another bound as DATA2. The
// settings are kept in "Default.CRA" of the correlation folder (docs/formats/correlation.md);
// correlation tables (CCorrTbl) are cut from the results. The correlation window owns the one
// model while its window exists. User-interface thread only: a computation lets the thread's
// messages through between cells, and the model must outlive a computation that runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"
#include "screening/Condition.h"

class CFncRunner;
class CProgressCtrl;
class CStkHisData;
class CUserDataFile;
struct tagCORR_CELL_RUN;

// One result row: the row's security and its row of the matrix.
struct CORR_ITEM {
    StkHandle spStk;
    int nRow = 0;
};

// The two computations, also the modes of BuildRows.
enum : int { CORR_COLUMNS = 0, CORR_CROSS = 1 };
// ClearColumn: blank the one column; every other mode hides all values.
enum : int { CORR_BLANK_COLUMN = 1 };
// How a value is tested when a table is saved.
enum : int { CORR_ABOVE = 0, CORR_BELOW = 1, CORR_BETWEEN = 2 };

class CCorrAna : public CBaseObject {
    DECLARE_SERIAL(CCorrAna)
public:
    static constexpr UINT kItemVersion = 0x101;  // older items have 12-byte keys
    static constexpr const char* kVersionName = "相關分析";

    // Day bars, adjusted, the latest bar; the base security is the index of the store's first
    // market and the given date now.
    CCorrAna();
    ~CCorrAna() override;
    CCorrAna(const CCorrAna&) = delete;
    CCorrAna& operator=(const CCorrAna&) = delete;

    // The correlation calculation: the base security as the formula's own, each listed security
    // as DATA2, every column evaluated at the base bars' evaluation date. The caller sets the
    // running flag first; clearing it (from a message let through) stops the computation after
    // the current cell. Returns 1 when it ran to the end, 0 when it was stopped; the has-result
    // flag is set when it ran to the end over a list that messages let through left unchanged.
    // The progress bar (may be null) counts the cells.
    int CalcColumns(CProgressCtrl* pProgress);
    // The cross analysis: cell (i, j) is the cross indicator with security i as the formula's own
    // and security j as DATA2, at i's evaluation date. Same contract as CalcColumns.
    int CalcCross(CProgressCtrl* pProgress);

    // The rows in list order, each with as many values as there are columns (CORR_COLUMNS) or
    // securities (CORR_CROSS).
    void BuildRows(int nMode);
    // With a result: CORR_BLANK_COLUMN empties that column of every row (its indicator changed);
    // any other mode hides every value until the next computation (a column added or removed).
    void ClearColumn(int nColumn, int nMode);
    // Orders the rows by value nValue, highest first, rows without one last.
    void SortRows(int nValue);
    // Value nValue of the row; kCorrNoValue without a result or outside the values shown.
    float GetValue(const CORR_ITEM& row, int nValue) const;
    int GetRowCount() const { return static_cast<int>(m_aRows.size()); }
    const CORR_ITEM& GetRow(int i) const { return m_aRows[static_cast<size_t>(i)]; }

    // Builds the table of the base security from the rows that have value nValue and pass the
    // test (the base security's own row never does), and saves it when it has entries. Returns
    // the entries saved, 0 when none passed (an existing file stays as it was), -1 when the
    // table could not be written (the base security's label names no file, or after the
    // write-error message).
    int SaveTable(const StkHandle& base, int nValue, int nCompare, float fFirst, float fSecond);
    // The cross analysis's tables: one for every listed security j, from column j. Returns the
    // number of tables saved with at least one entry.
    int SaveCrossTables(int nCompare, float fFirst, float fSecond);

    // The settings file; an empty path is "Default.CRA" of the correlation folder. Save: 1, or
    // 0 after its message when the file cannot be written; a file that failed to load is set
    // aside as ".err" first. Load: 1 when the settings were read; 0 for a missing file, another
    // kind of file, a newer version or a damaged file (the last two with their message), and
    // the model then keeps what it had.
    int Save(const std::string& path = {});
    int Load(const std::string& path = {});
    // The settings from the item version on (the file's part after its head).
    void Serialize(CArchive& ar) override;
    static std::string GetDefaultPath();

    // Settings (all but the date ones stored).
    int m_nPeriod = 8;
    int m_bExRights = 1;
    int m_bUseDate = 0;
    time32_t m_tDate = 0;
    int m_nReserved = 0;
    StkHandle m_spBaseStk;
    CCondition m_CrossCond;
    StkArray m_aStks;
    std::vector<std::unique_ptr<CCondition>> m_aColumns;

    // Results.
    int m_bHasResult = 0;
    int m_bRunning = 0;
    int m_nMatrixCols = 0;  // values shown per row

private:
    void StoreItem(CArchive& ar);
    void LoadItem(CArchive& ar);
    void TakeSettings(CCorrAna& from);
    CUserDataFile& FileFor(const std::string& path);

    class CCrossBars;

    std::unique_ptr<CStkHisData> GetBars(const StkHandle& stk) const;
    int GetEvalIndex(const CStkHisData& bars) const;
    void BeginResult(int nRows, int nWidth, CProgressCtrl* pProgress);
    int EndResult(int nMode, int nWidth, const StkArray& stocks);
    bool CalcColumnsOf(CFncRunner& runner, const CStkHisData& base, int d, const StkHandle& stk, int row,
                       const std::vector<tagCORR_CELL_RUN>& runs, CProgressCtrl* pProgress);
    bool CalcCrossRow(CFncRunner& runner, const tagCORR_CELL_RUN& run, int row, CCrossBars& bars,
                      CProgressCtrl* pProgress);
    void StoreCell(int row, int column, float value);

    std::vector<CORR_ITEM> m_aRows;
    std::vector<float> m_aMatrix;  // row-major, m_nCalcWidth values a row
    int m_nCalcWidth = 0;
    int m_nRowValues = 0;          // values a row has, as BuildRows gave them
    bool m_bCalculating = false;
    std::unique_ptr<CUserDataFile> m_pFile;  // of the path last loaded or saved
};
