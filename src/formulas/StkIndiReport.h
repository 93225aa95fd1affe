// CStkIndiReport: the indicator report ("自設指標"), up to 30 formula columns (CStkIndiDefine,
// owned) that the quote lists show as their columns 220 to 249, and one row of 30 values per
// security (tagSTKINDI_ITEM), kept in "INDIRPT.SID" of the User folder or another report file
// (docs/formats/formula-sets.md). A column is computed over a list of securities by running its
// formula on each (CalcColumn, with the quote lists' evaluator). The program's one
// (CProgramObject<CStkIndiReport>) is loaded by the first quote list shown and saved when the
// program ends. User-interface thread only; a computation pumps messages and refuses a second one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/BaseArray.h"
#include "formulas/StkIndiDefine.h"
#include "formulas/StkIndiItem.h"
#include "platform/base/Clock.h"

class CFncRunner;
class CFormulaTree;
class CStkData;
class CUserDataFile;

constexpr const char* kReportFileLabel = "报表自设指标";  // file kind in the version message
constexpr const char* kReportFileFilter = "自設報表檔案 (*.SID)|*.SID||";

class CStkIndiReport : public CBaseArray {
    DECLARE_SERIAL(CStkIndiReport)
public:
    // Computes one cell: the runner (formula and parameters bound), the security, the target,
    // whether the formula needs bars, the period kind, the output line and the as-of time (0: the
    // last bar). 1 when the target holds a value. The quote lists' EvalFormulaForStock.
    using CellEvaluator = std::function<int(CFncRunner& runner, const StkHandle& stk, float& target, bool history,
                                            int period, int line, time32_t asOf)>;

    CStkIndiReport();
    ~CStkIndiReport() override;

    // The User folder (ending with a separator) of the default report file "INDIRPT.SID".
    void SetFolder(const std::string& userPath);
    const std::string& GetPath() const { return m_strPath; }
    // A path to load from or save to; the default one when empty.
    void SetPath(const std::string& path);

    // Column k, null outside the columns.
    CStkIndiDefine* GetColumn(int k) const { return dynamic_cast<CStkIndiDefine*>(GetAt(k)); }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    const tagSTKINDI_ITEM& GetRow(int i) const { return m_rows[static_cast<size_t>(i)]; }
    // The row of the security, null when it has none.
    const tagSTKINDI_ITEM* FindRow(const CStk* stk) const;

    // Reads the report file, its formulas from the library (the program's when none is given)
    // and its securities from the store (likewise). 1 also for a missing or empty file; 0 for
    // another kind, a newer version or damage (with its message). Always ends with at least one
    // column (30 fresh ones when none were read) and marks the report loaded.
    int LoadFile(const CFormulaTree* library = nullptr, const CStkData* store = nullptr);
    // Writes the report through a temporary file, the old one kept as ".BAK"; 0 when the report
    // was never loaded or after a message. A file that failed to load is set aside as ".err".
    int SaveFile();
    // The file dialogs of the quote list's commands: a chosen file becomes the path and is
    // loaded or saved; 0 when cancelled.
    int OpenFileAs();
    int SaveFileAs();

    // Deletes the column, moves every row's later values one place left and appends a fresh
    // column, so the count stays. Nothing for an index outside the columns.
    void RemoveColumn(int index);
    // Detaches every row from its security and deletes all rows.
    void ClearRows();

    // Computes one column over the list (all securities of the store when none is given) up to
    // the as-of time (0: the last bar), with progress that can be cancelled. 1 when it ran to
    // the end; 0 when it is busy, the column has no formula or line, or it was cancelled (the
    // cells computed so far keep their values).
    int CalcColumn(int column, const StkArray* list, time32_t asOf, const CellEvaluator& evaluate);
    bool IsBusy() const { return m_pRunner != nullptr; }
    // Cancels a running computation at its next security.
    void RequestStop() { m_bStopRequest = 1; }

    int m_bLoaded = 0;
    int m_nRefreshInterval = 0;  // seconds; 0 off

private:
    CUserDataFile& File();
    void AddFreshColumns();
    void ReadReport(CArchive& ar, UINT version, const CFormulaTree* library, const CStkData* store);
    void ReadRows(CArchive& ar, UINT version, const CStkData* store);
    void WriteReport(CArchive& ar);
    void BindFormula(CStkIndiDefine& column, const CFormulaTree* library) const;
    // The security's row, made with empty cells (and attached) when it has none.
    tagSTKINDI_ITEM& RowOf(const StkHandle& stk);
    void AddRow(tagSTKINDI_ITEM row);

    std::string m_strFolder;
    std::string m_strPath;
    std::unique_ptr<CUserDataFile> m_file;
    std::vector<tagSTKINDI_ITEM> m_rows;
    std::unordered_map<const CStk*, size_t> m_rowOfStk;  // the first row of each security
    CFncRunner* m_pRunner = nullptr;  // the running computation's
    int m_bStopRequest = 0;
};
