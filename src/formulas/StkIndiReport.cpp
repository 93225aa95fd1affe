/*
 * Keeps the indicator report consistent between its file, its rows in memory and the securities
 * that show them. Loading empties the report, reads the columns, binds each to a library formula,
 * then reads the rows and shares their values with the securities found in the store. A
 * computation runs one column's formula over a list and writes each result into the shared row,
 * where the security sees it at once. m_rowOfStk holds indexes into m_rows, so AddRow fills both
 * and ClearRows empties both.
 */
#include "formulas/StkIndiReport.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/StkData.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/sys/UiService.h"
#include "platform/ui/FileDialog.h"

IMPLEMENT_SERIAL(CStkIndiReport, CBaseArray, 1)

namespace {

constexpr const char* kCalcProgressText = "正在計算,請稍等";
constexpr const char* kReportExt = "SID";
constexpr UINT kLongLabelsVersion = 512;  // files before it hold 12-byte labels
// A computation shows its progress and lets messages through at most this often, so both cost
// little beside the runs.
constexpr DWORD kProgressPeriodMs = 40;

// A file that cannot be opened is not reported as empty, so a missing one still goes through the
// loader, whose Missing result counts as success.
bool IsEmptyFile(const std::string& path)
{
    CFile file;
    return file.Open(path, CFile::modeRead) && file.GetLength() == 0;
}

// The field is zero-filled and a longer label is cut to fit. A label that fills all 18 bytes has
// no terminator, which is why ReadLabel bounds its search with strnlen.
void WriteLabel(CArchive& ar, const std::string& label)
{
    char field[kReportLabelBytes] = {};
    std::memcpy(field, label.data(), std::min(label.size(), kReportLabelBytes));
    ar.Write(field, kReportLabelBytes);
}

// bytes must not exceed kReportLabelBytes, the size of the buffer.
std::string ReadLabel(CArchive& ar, size_t bytes)
{
    char field[kReportLabelBytes] = {};
    ar.Read(field, static_cast<UINT>(bytes));
    return std::string(field, strnlen(field, bytes));
}

}  // namespace

CStkIndiReport::CStkIndiReport() = default;

CStkIndiReport::~CStkIndiReport()
{
    ClearRows();
}

void CStkIndiReport::SetFolder(const std::string& userPath)
{
    m_strFolder = userPath;
}

void CStkIndiReport::SetPath(const std::string& path)
{
    const std::string chosen = path.empty() ? m_strFolder + kFileIndicatorReport : path;
    if (chosen == m_strPath)
        return;
    m_strPath = chosen;
    // The file object was made for the old path; dropping it lets File() build one for the new
    // path on its next use.
    m_file.reset();
}

CUserDataFile& CStkIndiReport::File()
{
    if (m_strPath.empty())
        SetPath({});
    if (!m_file)
        m_file = std::make_unique<CUserDataFile>(m_strPath, kFileTypeIndicatorReport,
                                                 CUserDataFile::Options{.versionName = kReportFileLabel});
    return *m_file;
}

const tagSTKINDI_ITEM* CStkIndiReport::FindRow(const CStk* stk) const
{
    const auto at = m_rowOfStk.find(stk);
    return at != m_rowOfStk.end() ? &m_rows[at->second] : nullptr;
}

// --- the file ------------------------------------------------------------------------------

int CStkIndiReport::LoadFile(const CFormulaTree* library, const CStkData* store)
{
    if (library == nullptr)
        library = CProgramObject<CFormulaTree>::Get();
    if (store == nullptr)
        store = GetStkData();
    // ReadReport only appends, so the old columns and rows must go first; ClearRows also frees the
    // securities to take the values of the new rows.
    DeleteAll();
    ClearRows();
    CUserDataFile& file = File();
    int result = 1;
    if (!IsEmptyFile(m_strPath)) {
        const auto read = file.Load(
            [&](CArchive& ar) { ReadReport(ar, file.GetLoadedVersion(), library, store); }, [&] { DeleteAll(); });
        result = read == CUserDataFile::LoadResult::Loaded || read == CUserDataFile::LoadResult::Missing ? 1 : 0;
    }
    if (GetSize() == 0)
        AddFreshColumns();
    // Set after a failed load too, so SaveFile works from here on.
    m_bLoaded = 1;
    return result;
}

void CStkIndiReport::AddFreshColumns()
{
    for (int i = 0; i < kReportColumns; ++i)
        Add(new CStkIndiDefine);
}

void CStkIndiReport::ReadReport(CArchive& ar, UINT version, const CFormulaTree* library, const CStkData* store)
{
    if (version > 256)
        ar >> m_nRefreshInterval;
    int columns = 0;
    ar >> columns;
    for (int i = 0; i < columns; ++i) {
        // The pointer owns the column until Add takes it over, so an exception while reading does
        // not leak it.
        auto column = std::make_unique<CStkIndiDefine>();
        column->Serialize(ar);
        BindFormula(*column, library);
        Add(column.release());
    }
    ReadRows(ar, version, store);
}

void CStkIndiReport::BindFormula(CStkIndiDefine& column, const CFormulaTree* library) const
{
    CCondition& condition = column.m_Condition;
    if (condition.m_nKind < 0 || condition.m_nKind > 3 || condition.m_strText.empty() || library == nullptr)
        return;
    // A formula that is not found leaves the pointer null: the column keeps its stored title, and
    // CalcColumn returns 0 for it.
    condition.m_pFormula = library->FindFormula(condition.m_strText, condition.m_nKind);
    if (condition.m_pFormula != nullptr)
        column.m_strTitle = condition.GetLineName(true);
}

void CStkIndiReport::ReadRows(CArchive& ar, UINT version, const CStkData* store)
{
    const size_t labelBytes = version < kLongLabelsVersion ? kReportOldLabelBytes : kReportLabelBytes;
    int rows = 0;
    ar >> rows;
    for (int i = 0; i < rows; ++i) {
        tagSTKINDI_ITEM row = tagSTKINDI_ITEM::Empty();
        row.strLabel = ReadLabel(ar, labelBytes);
        for (float& value : *row.spValues)
            ar >> value;
        row.spStk = store != nullptr && !row.strLabel.empty() ? store->FindStkById(row.strLabel) : nullptr;
        // A security shows the first row of its label; a row of an unknown label stays, detached.
        if (row.spStk != nullptr && row.spStk->GetCustomValues() == nullptr)
            row.spStk->SetCustomValues(row.spValues);
        AddRow(std::move(row));
    }
}

int CStkIndiReport::SaveFile()
{
    // Before a load the members say nothing about the file, and writing them would replace the
    // user's report with an empty one.
    if (m_bLoaded == 0)
        return 0;
    return File().Save([&](CArchive& ar) { WriteReport(ar); }) ? 1 : 0;
}

void CStkIndiReport::WriteReport(CArchive& ar)
{
    ar << m_nRefreshInterval;
    // Entries that are not columns are skipped, so the count has to come from this filtered list;
    // GetSize() could promise the reader more columns than follow.
    std::vector<CStkIndiDefine*> columns;
    for (int i = 0; i < GetSize(); ++i)
        if (CStkIndiDefine* column = GetColumn(i))
            columns.push_back(column);
    ar << static_cast<int>(columns.size());
    for (CStkIndiDefine* column : columns)
        column->Serialize(ar);
    ar << static_cast<int>(m_rows.size());
    for (const tagSTKINDI_ITEM& row : m_rows) {
        WriteLabel(ar, row.spStk != nullptr ? row.spStk->GetStkLabel() : row.strLabel);
        for (float value : *row.spValues)
            ar << value;
    }
}

int CStkIndiReport::OpenFileAs()
{
    CFileDialog dialog(TRUE, kReportExt, m_strPath.c_str(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kReportFileFilter);
    if (dialog.DoModal() != IDOK)
        return 0;
    // The path changes before the load and stays changed if the load fails; only a cancelled
    // dialog leaves it alone.
    SetPath(dialog.GetPathName());
    return LoadFile();
}

int CStkIndiReport::SaveFileAs()
{
    CFileDialog dialog(FALSE, kReportExt, m_strPath.c_str(), OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       kReportFileFilter);
    if (dialog.DoModal() != IDOK)
        return 0;
    SetPath(dialog.GetPathName());
    return SaveFile();
}

// --- columns and rows ----------------------------------------------------------------------

void CStkIndiReport::RemoveColumn(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    DeleteAt(index);
    Add(new CStkIndiDefine);
    if (index >= kReportColumns)
        return;
    // The values move in place, so attached securities see the shift too. With index 27, values 28
    // and 29 move to 27 and 28 and cell 29 becomes empty; with index 29 nothing moves and only the
    // last cell is cleared.
    for (tagSTKINDI_ITEM& row : m_rows) {
        StkCustomValues& values = *row.spValues;
        std::move(values.begin() + index + 1, values.end(), values.begin() + index);
        values.back() = FLT_MIN;
    }
}

void CStkIndiReport::ClearRows()
{
    // Two rows may name the same security, but it shares the values of one at most. The test keeps
    // a row from detaching values that are not its own.
    for (const tagSTKINDI_ITEM& row : m_rows)
        if (row.IsAttached())
            row.spStk->SetCustomValues(nullptr);
    m_rows.clear();
    m_rowOfStk.clear();
}

void CStkIndiReport::AddRow(tagSTKINDI_ITEM row)
{
    // The index is taken before the push, so it is that of the new row. emplace leaves an existing
    // entry alone, so a second row of a security is stored but lookups keep giving the first.
    if (row.spStk != nullptr)
        m_rowOfStk.emplace(row.spStk.get(), m_rows.size());
    m_rows.push_back(std::move(row));
}

// stk must not be null. The reference holds only until another row is added or the rows are
// cleared, since m_rows may move its elements.
tagSTKINDI_ITEM& CStkIndiReport::RowOf(const StkHandle& stk)
{
    const auto at = m_rowOfStk.find(stk.get());
    if (at != m_rowOfStk.end())
        return m_rows[at->second];
    tagSTKINDI_ITEM row = tagSTKINDI_ITEM::Empty();
    row.spStk = stk;
    stk->SetCustomValues(row.spValues);
    AddRow(std::move(row));
    return m_rows.back();
}

// --- computing a column --------------------------------------------------------------------

int CStkIndiReport::CalcColumn(int column, const StkArray* list, time32_t asOf, const CellEvaluator& evaluate)
{
    const CStkIndiDefine* define = GetColumn(column);
    if (IsBusy() || define == nullptr || column >= kReportColumns)
        return 0;
    const CCondition& condition = define->m_Condition;
    const CFormula* formula = condition.m_pFormula;
    const int line = condition.m_CondParam.m_nLine;
    if (formula == nullptr || line < 0 || line >= static_cast<int>(formula->m_aResults.size()))
        return 0;
    // The loop walks its own copy, so a handler run by the message pump can change the caller's
    // list. With neither a list nor a store it has no work and the result is 1.
    StkArray stocks;
    if (list != nullptr)
        stocks = *list;
    else if (const CStkData* store = GetStkData())
        stocks = store->GetAllStks();

    // What the loop needs is copied out: the messages it lets through may change the report.
    CFncRunner runner(0);
    runner.SetFormula(MakeRunUnit(*formula));
    runner.SetParamValues(formula->m_nParamCount, condition.m_fParams);
    const bool history = runner.HasFuncOfKind(3);
    const int period = condition.m_nPeriod;
    if (asOf > 0)
        asOf = MakeTradeDayEndTime(asOf, kNoZoneShift);
    // Must be set before the first pump: it makes IsBusy() true, which turns away a second
    // computation started by a pumped message. Clearing the stop flag keeps an earlier request
    // from cancelling this run.
    m_pRunner = &runner;
    m_bStopRequest = 0;
    BeginProgress(kCalcProgressText, 0, static_cast<int>(stocks.size()));
    bool cancelled = false;
    int steps = 0;
    bool first = true;
    DWORD shown = 0;
    for (const StkHandle& stk : stocks) {
        ++steps;
        const DWORD now = GetTickCount();
        // The unsigned difference survives the wrap of the tick count: shown 0xFFFFFFF0 and now
        // 0x10 give 32 ms, still under the period. Securities passed in between add up in steps
        // and are reported in one call.
        if (first || now - shown >= kProgressPeriodMs) {
            first = false;
            StepProgress(steps);
            steps = 0;
            shown = now;
            PumpWaitingMessages();
            cancelled = IsProgressCancelled();
        }
        // Tested after the pump and before the run, so a request made by a pumped message stops
        // the loop before this security's cell is touched.
        if (cancelled || m_bStopRequest != 0) {
            cancelled = true;
            break;
        }
        if (stk == nullptr)
            continue;
        float cell = FLT_MIN;
        // The evaluator may have written to cell before it failed, so the empty value is put back.
        // The row is looked up afresh for each security because pumped messages may have cleared
        // the rows.
        if (evaluate(runner, stk, cell, history, period, line, asOf) == 0)
            cell = FLT_MIN;
        (*RowOf(stk).spValues)[static_cast<size_t>(column)] = cell;
    }
    if (steps > 0 && !cancelled)
        StepProgress(steps);
    EndProgress();
    // runner is a local, so the pointer must not outlive this call; clearing it also lets the next
    // computation start.
    m_pRunner = nullptr;
    m_bStopRequest = 0;
    return cancelled ? 0 : 1;
}
