/*
 * Keeps the analysis's settings and gives access to the matrix that the computations fill. Rows
 * carry their matrix row number, so sorting or rebuilding them never moves a value, and readers go
 * through GetValue, which decides what is visible. Tables are cut from those same visible values.
 * Settings travel through StoreItem and LoadItem, which must stay in step field by field; loading
 * a file replaces the settings and drops the result.
 */
#include "analysis/market/CorrAna.h"

#include <algorithm>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "analysis/market/CorrFiles.h"
#include "analysis/market/CorrTbl.h"
#include "analysis/market/CorrValue.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CCorrAna, CBaseObject, 1)

namespace {

StkHandle FirstMarketIndex()
{
    const CStkData* store = GetStkData();
    const CStkMarket* market = store && store->GetMarketCount() > 0 ? store->GetMarket(0) : nullptr;
    return market ? market->GetIndexStk() : nullptr;
}

// An indicator condition takes the library's formula of its name; any other keeps none.
void BindIndicator(CCondition& condition)
{
    // With no library installed, an indicator condition loses the formula it had.
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (condition.m_nKind == FML_INDICATOR)
        condition.m_pFormula = library ? library->FindFormula(condition.m_strText, FML_INDICATOR) : nullptr;
}

bool Passes(int nCompare, float value, float fFirst, float fSecond)
{
    // The one-sided tests leave the limit out, the range includes both ends: 0.8 passes between
    // 0.5 and 0.8 but is not above 0.8. fSecond counts only for the range, and a range given in
    // reverse passes nothing.
    switch (nCompare) {
    case CORR_ABOVE: return value > fFirst;
    case CORR_BELOW: return value < fFirst;
    case CORR_BETWEEN: return fFirst <= value && value <= fSecond;
    default: return false;
    }
}

}  // namespace

CCorrAna::CCorrAna() : m_tDate(Time32Now()), m_spBaseStk(FirstMarketIndex())
{
}

CCorrAna::~CCorrAna() = default;

// --- rows ---------------------------------------------------------------------------------

void CCorrAna::BuildRows(int nMode)
{
    // nRow is the place in the list at this moment and must match the row order of the matrix.
    // SortRows later reorders m_aRows alone, leaving nRow to lead back to the right values.
    m_aRows.clear();
    for (size_t i = 0; i < m_aStks.size(); ++i)
        m_aRows.push_back({m_aStks[i], static_cast<int>(i)});
    m_nRowValues = static_cast<int>(nMode == CORR_CROSS ? m_aStks.size() : m_aColumns.size());
}

float CCorrAna::GetValue(const CORR_ITEM& row, int nValue) const
{
    // The smallest of three widths counts: the columns not hidden, the values BuildRows gave a
    // row, and the width the matrix was computed with. Setting m_nMatrixCols to 0 therefore hides
    // everything without touching the matrix.
    const int shown = std::min({m_nMatrixCols, m_nRowValues, m_nCalcWidth});
    if (!m_bHasResult || nValue < 0 || nValue >= shown || row.nRow < 0)
        return kCorrNoValue;
    // The computed width is the stride, whatever is shown: with 3 values a row, value 1 of row 2
    // is at 2 * 3 + 1 = 7. Rows rebuilt over a longer list can point past the matrix, hence the
    // size check that follows.
    const size_t at = static_cast<size_t>(row.nRow) * static_cast<size_t>(m_nCalcWidth) + static_cast<size_t>(nValue);
    return at < m_aMatrix.size() ? m_aMatrix[at] : kCorrNoValue;
}

void CCorrAna::ClearColumn(int nColumn, int nMode)
{
    if (!m_bHasResult)
        return;
    if (nMode != CORR_BLANK_COLUMN) {
        m_nMatrixCols = 0;
        return;
    }
    for (const CORR_ITEM& row : m_aRows)
        StoreCell(row.nRow, nColumn, kCorrNoValue);
}

void CCorrAna::SortRows(int nValue)
{
    // Without a result every value reads as kCorrNoValue, so the stable sort leaves the rows in
    // their order.
    std::stable_sort(m_aRows.begin(), m_aRows.end(), [&](const CORR_ITEM& a, const CORR_ITEM& b) {
        return CorrValueBefore(GetValue(a, nValue), GetValue(b, nValue));
    });
}

// --- tables -------------------------------------------------------------------------------

int CCorrAna::SaveTable(const StkHandle& base, int nValue, int nCompare, float fFirst, float fSecond)
{
    if (!base)
        return 0;
    CCorrTbl table;
    table.m_spStk = base;
    for (const CORR_ITEM& row : m_aRows) {
        const float value = GetValue(row, nValue);
        // A row without a value is no correlation, whatever the test would say of the marker.
        if (row.spStk != base && HasCorrValue(value) && Passes(nCompare, value, fFirst, fSecond))
            table.m_aItems.push_back({row.spStk, value});
    }
    // Leaving before Save is what keeps an existing table when nothing passes.
    if (table.m_aItems.empty())
        return 0;
    table.Sort();
    return table.Save() ? table.GetCount() : -1;
}

int CCorrAna::SaveCrossTables(int nCompare, float fFirst, float fSecond)
{
    int tables = 0;
    // Index j serves as both security and column, because CalcCross stores the values with
    // security j as DATA2 in column j. The list must still have the order it was computed in.
    for (size_t j = 0; j < m_aStks.size(); ++j)
        if (SaveTable(m_aStks[j], static_cast<int>(j), nCompare, fFirst, fSecond) > 0)
            ++tables;
    return tables;
}

// --- the settings file --------------------------------------------------------------------

std::string CCorrAna::GetDefaultPath()
{
    const std::string folder = GetCorrFolder();
    return folder.empty() ? std::string() : folder + kFileCorrelation;
}

CUserDataFile& CCorrAna::FileFor(const std::string& path)
{
    // The same file object serves Load and Save while the path stays the same, so a Save after a
    // failed Load goes through the object that saw the failure. Another path replaces it, which
    // ends any reference returned earlier.
    if (!m_pFile || m_pFile->GetPath() != path)
        m_pFile = std::make_unique<CUserDataFile>(
            path, kFileTypeCorrelation, CUserDataFile::Options{.versionName = kVersionName, .noBackup = true});
    return *m_pFile;
}

int CCorrAna::Save(const std::string& path)
{
    const std::string file = path.empty() ? GetDefaultPath() : path;
    if (file.empty())
        return 0;
    // The library may have lost a formula since it was chosen: such a column is stored without one.
    if (CProgramObject<CFormulaTree>::Get()) {
        // Binding again is done only with a library present; without one it would strip the
        // formulas from all indicator conditions.
        BindIndicator(m_CrossCond);
        for (const auto& column : m_aColumns)
            BindIndicator(*column);
    }
    return FileFor(file).Save([this](CArchive& ar) { StoreItem(ar); }) ? 1 : 0;
}

int CCorrAna::Load(const std::string& path)
{
    const std::string file = path.empty() ? GetDefaultPath() : path;
    if (file.empty())
        return 0;
    // Read into a model of its own, so that a damaged file leaves this one as it was.
    CCorrAna loaded;
    // The file object belongs to this model, but the callback fills the temporary one; only a
    // complete read gets as far as TakeSettings.
    const auto result = FileFor(file).Load([&](CArchive& ar) { loaded.LoadItem(ar); }, [] {});
    if (result != CUserDataFile::LoadResult::Loaded)
        return 0;
    TakeSettings(loaded);
    return 1;
}

void CCorrAna::TakeSettings(CCorrAna& from)
{
    // The date settings are not stored, so this model keeps its own. The list and the columns are
    // moved out, which leaves the source fit only to be destroyed.
    m_nPeriod = from.m_nPeriod;
    m_bExRights = from.m_bExRights;
    m_nReserved = from.m_nReserved;
    m_spBaseStk = from.m_spBaseStk;
    m_CrossCond = from.m_CrossCond;
    m_aStks = std::move(from.m_aStks);
    m_aColumns = std::move(from.m_aColumns);
    // The old rows and values belong to the previous list. The matrix itself may stay, as nothing
    // reads it without m_bHasResult and BeginResult refills it.
    m_aRows.clear();
    m_bHasResult = 0;
    m_nMatrixCols = 0;
}

void CCorrAna::Serialize(CArchive& ar)
{
    // Reading through here fills this model directly, without the temporary one that Load puts in
    // between.
    CBaseObject::Serialize(ar);
    if (ar.IsStoring())
        StoreItem(ar);
    else
        LoadItem(ar);
}

void CCorrAna::StoreItem(CArchive& ar)
{
    // The order of the writes is the file format: a field added or moved here needs the same
    // change in LoadItem, and a new item version to tell the layouts apart.
    ar << kItemVersion << m_nPeriod << m_bExRights << m_nReserved;
    m_CrossCond.Serialize(ar);
    ar << static_cast<int>(m_aColumns.size());
    for (const auto& column : m_aColumns)
        column->Serialize(ar);
    char key[kStkKeyBytes];
    WriteKeyOfStk(key, sizeof key, m_spBaseStk);
    ar.Write(key, sizeof key);
    // LoadItem reads this count only to get past it; the list itself comes from SerializeStkArray.
    ar << static_cast<int>(m_aStks.size());
    SerializeStkArray(m_aStks, ar, false);
}

void CCorrAna::LoadItem(CArchive& ar)
{
    UINT version = 0;
    ar >> version >> m_nPeriod >> m_bExRights >> m_nReserved;
    m_CrossCond.Serialize(ar);
    BindIndicator(m_CrossCond);
    int columns = 0;
    ar >> columns;
    m_aColumns.clear();
    for (int k = 0; k < columns; ++k) {
        auto column = std::make_unique<CCondition>();
        // Each column is read in full before it may be dropped, or the next read would start in
        // the middle of it.
        column->Serialize(ar);
        BindIndicator(*column);
        // A column whose formula left the library is dropped; the others keep their order.
        if (column->m_pFormula)
            m_aColumns.push_back(std::move(column));
    }
    // Version 0x100 gives short keys and 0x101 full ones, for the base security and the list
    // alike.
    const bool shortKeys = version < kItemVersion;
    // Zeroed first, because a short key fills only the front of the buffer while FindStkOfKey is
    // given all of it.
    char key[kStkKeyBytes] = {};
    ar.Read(key, shortKeys ? kStkShortKeyBytes : kStkKeyBytes);
    m_spBaseStk = FindStkOfKey(key, sizeof key);
    int informational = 0;
    ar >> informational;
    m_aStks.clear();
    SerializeStkArray(m_aStks, ar, shortKeys);
}
