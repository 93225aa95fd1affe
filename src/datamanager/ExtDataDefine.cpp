/*
 * Saves and loads an item's record, turns stored names back into pointers, words the item's titles
 * and keeps its statistics series. The record holds the formula and blocks by name, so the
 * program's library and the market store must be filled before an item is read. A formula that is
 * not found leaves m_pFormula null, which the titles show as undefined. LoadStatData and
 * SetStatSeries fill the same buffer, one from the item's slot, the other from a computation.
 */
#include "datamanager/ExtDataDefine.h"

#include <algorithm>

#include "BaseObject/StkData.h"
#include "formulas/Formula.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/FormulaTree.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "history/EstDayFile.h"
#include "history/HisDataBuf.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"

IMPLEMENT_SERIAL(CExtDataDefine, CBaseObject, 1)

namespace {

constexpr UINT IDS_UNNAMED_LINE = 64803;  // "第%d條指標線"
constexpr UINT IDS_PERIOD_FIRST = 63110;  // + period: "即時" .. "日線" .. "多秒線"
constexpr UINT kNoDataModeVersion = 0x102;
constexpr UINT kReservedVersion = 0x103;
constexpr UINT kFirstVersion = 0x100;

template <class T>
void Io(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

}  // namespace

// Defined here because destroying the unique_ptr needs the complete CHisDataBuf, which the header
// only forward-declares.
CExtDataDefine::CExtDataDefine() = default;
CExtDataDefine::~CExtDataDefine() = default;
CExtDataDefine::CExtDataDefine(CExtDataDefine&& other) noexcept = default;

void CExtDataDefine::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    // Saving writes 0x104, so the version tests below pass; loading replaces it with the record's
    // own version, and a field the record lacks keeps its present value.
    UINT version = kRecordVersion;
    Io(ar, version);
    Io(ar, m_strName);
    Io(ar, m_nKind);
    Io(ar, m_nMinuteUpdate);
    Io(ar, m_dwExclude);
    Io(ar, m_strNote);
    std::string formulaName = GetFormulaName();
    SerializeFormula(ar, formulaName);
    Io(ar, m_nPeriod);
    if (version >= kNoDataModeVersion)
        Io(ar, m_nNoDataMode);
    Io(ar, m_fDefault);
    Io(ar, m_bAdjusted);
    Io(ar, m_nMethod);
    Io(ar, m_bRanking);
    if (version >= kReservedVersion)
        for (int& word : m_nReserved) Io(ar, word);
    // A copy, because SetBlockNames clears m_strBlockNames before it reads its argument.
    std::string blockNames = m_strBlockNames;
    if (version > kFirstVersion || m_bRanking != 0)
        Io(ar, blockNames);
    if (ar.IsStoring())
        return;
    // Horizontal items of older records counted every security only on its own dates.
    if (m_nKind == kHorizontal && version <= kReservedVersion)
        m_nNoDataMode = 1;
    SetBlockNames(blockNames);
    // Follows SerializeFormula, since the search also needs the formula type read there.
    BindFormula(formulaName);
}

void CExtDataDefine::SerializeFormula(CArchive& ar, std::string& formulaName)
{
    Io(ar, formulaName);
    if (formulaName.empty())
        return;
    Io(ar, m_nFormulaType);
    Io(ar, m_nLine);
    int count = m_nParamCount;
    Io(ar, count);
    if (ar.IsStoring()) {
        for (int i = 0; i < count; ++i) ar << m_fParams[i];
        return;
    }
    if (count < 0)
        count = 0;
    float values[kParamValueSlots] = {};
    // Values beyond the slots are still read, to bring the archive to the period that follows, and
    // then dropped.
    for (int i = 0; i < count; ++i) {
        float v = 0;
        ar >> v;
        if (i < kParamValueSlots)
            values[i] = v;
    }
    SetParams(count, values);
}

void CExtDataDefine::BindFormula(const std::string& formulaName)
{
    m_pFormula = nullptr;
    if (formulaName.empty())
        return;
    if (const CFormulaTree* library = CProgramObject<CFormulaTree>::Get())
        m_pFormula = library->FindFormula(formulaName, m_nFormulaType);
}

std::string CExtDataDefine::GetFormulaName() const
{
    return m_pFormula != nullptr ? m_pFormula->m_strName : std::string();
}

// Rebuilds the string in step with m_aBlocks, with ";" after each known name: "A;;B" becomes
// "A;B;", or "A;" when B is unknown. A dropped name is missing from the next save too.
void CExtDataDefine::SetBlockNames(const std::string& names)
{
    m_strBlockNames.clear();
    m_aBlocks.clear();
    const CStkData* store = GetStkData();
    size_t from = 0;
    while (from < names.size()) {
        size_t end = names.find(';', from);
        if (end == std::string::npos)
            end = names.size();
        const std::string name = names.substr(from, end - from);
        from = end + 1;
        CStkBlock* block = store != nullptr && !name.empty() ? store->FindBlockByName(name) : nullptr;
        if (block == nullptr)
            continue;
        m_aBlocks.push_back(block);
        m_strBlockNames += name + ";";
    }
}

std::string CExtDataDefine::GetTitle() const
{
    if (m_pFormula == nullptr)
        return kNoDefinitionTitle;
    std::string title = m_pFormula->m_strName + FormatFloatList(m_nParamCount, m_fParams);
    const auto& lines = m_pFormula->m_aResults;
    // The line index comes from the record and the lines from the library's formula, so the index
    // may lie outside them; the title then ends after the parameters.
    if (m_nLine >= 0 && m_nLine < static_cast<int>(lines.size()) && !lines[static_cast<size_t>(m_nLine)]->m_strName.empty())
        title += "." + lines[static_cast<size_t>(m_nLine)]->m_strName;
    return title;
}

std::string CExtDataDefine::GetDescription() const
{
    if (m_nKind == kSystem)
        return kSystemItemTitle;
    if (m_pFormula == nullptr)
        return kNoDefinitionTitle;
    const CFormula& formula = *m_pFormula;
    // Counts the formula's parameters, not the stored ones: with two stored values and three
    // parameters the third is the zero SetParams filled in.
    const std::string params = FormatFloatList(std::min<int>(formula.m_nParamCount, kParamValueSlots), m_fParams);
    std::string line;
    if (m_nLine < static_cast<int>(formula.m_aResults.size())) {
        const bool named = m_nLine >= 0 && !formula.m_aResults[static_cast<size_t>(m_nLine)]->m_strName.empty();
        line = named ? "指標線" + formula.m_aResults[static_cast<size_t>(m_nLine)]->m_strName
                     : FormatStdString(LoadResString(IDS_UNNAMED_LINE).c_str(), m_nLine + 1);
    }
    const std::string period = LoadResString(IDS_PERIOD_FIRST + static_cast<UINT>(m_nPeriod));
    return FormatStdString("%s%s%s-%s", formula.m_strName.c_str(), params.c_str(), line.c_str(), period.c_str());
}

// values must not point into m_fParams, which is zeroed before the copy; null leaves all zeros but
// keeps the count.
void CExtDataDefine::SetParams(int count, const float* values)
{
    m_nParamCount = std::clamp(count, 0, kParamValueSlots);
    std::fill(std::begin(m_fParams), std::end(m_fParams), 0.0f);
    if (values != nullptr)
        std::copy(values, values + m_nParamCount, m_fParams);
}

// An empty buffer is kept as well, so an empty slot is not read again until DropStatData. This
// takes no lock itself; CExtDataManage::GetStatData holds one around it.
CHisDataBuf* CExtDataDefine::LoadStatData()
{
    if (m_pStatData == nullptr) {
        m_pStatData = std::make_unique<CHisDataBuf>(sizeof(tagESTDATA), 0);
        ReadHisDataBuf(m_pStatData.get(), m_nSlot);
    }
    return m_pStatData->GetCount() > 0 ? m_pStatData.get() : nullptr;
}

// Replacing the buffer ends the life of any pointer LoadStatData returned before. Without store
// the slot keeps its old series, which comes back after DropStatData.
void CExtDataDefine::SetStatSeries(const std::vector<tagESTDATA>& series, bool store)
{
    auto buffer = std::make_unique<CHisDataBuf>(static_cast<int>(sizeof(tagESTDATA)), 0);
    if (!series.empty())
        buffer->InsertAt(0, series.data(), static_cast<int>(series.size()));
    if (store)
        GetEstDayFile().Write(series.empty() ? nullptr : buffer.get(), m_nSlot);
    m_pStatData = std::move(buffer);
}

void CExtDataDefine::DropStatData()
{
    m_pStatData.reset();
}
