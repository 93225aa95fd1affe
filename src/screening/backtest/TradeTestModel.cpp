/*
 * Loads and saves the back-test model and numbers the parameter combinations of an optimisation.
 * BuildOptimisedList has to run first, because the counting and numbering methods go by the list
 * it makes. A combination number is a mixed-radix number with one digit per optimised parameter,
 * the first being the fastest to change; GetCombinationIndex builds it from steps and
 * GetCombinationValues takes it apart again. Both depend on GetStepCount, so the ranges must not
 * change while numbers are in use.
 */
#include "screening/backtest/TradeTestModel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/AppPaths.h"
#include "formulas/FormulaTree.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/sys/UiService.h"
#include "platform/res/ResString.h"
#include "screening/ConditionTree.h"
#include "screening/backtest/TradeTestEvl.h"

IMPLEMENT_SERIAL(CTradeTestModel, CBaseArray, 1)

namespace {

constexpr UINT IDS_TOO_MANY_OPTIMISED = 65101;  // "優化參數不能超過4個"
constexpr float kStepFractionLeft = 0.01f;

}  // namespace

// The lookups fetch the program's trees at each call instead of keeping pointers, and give null
// when a tree does not exist.
tagCONDITION_LOOKUPS CTradeTestModel::ProgramLookups()
{
    tagCONDITION_LOOKUPS lookups;
    lookups.findFormula = [](const std::string& name, int kind) -> CFormula* {
        const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
        return library != nullptr ? library->FindFormula(name, kind) : nullptr;
    };
    lookups.findCombined = [](const std::string& name) -> CCombineCondition* {
        const CConditionTree* tree = CProgramObject<CConditionTree>::Get();
        return tree != nullptr ? tree->Find(name) : nullptr;
    };
    return lookups;
}

namespace {

// The whole steps of a range, one more when more than a hundredth of a step is left; none for
// a range without steps (a step not above zero, a maximum below the minimum).
int StepsOf(const tagPARAM_RANGE& range)
{
    // Written as negated comparisons so that NaN in a range also counts as having no steps.
    if (!(range.fStep > 0) || !(range.fMax >= range.fMin)) return 0;
    const double steps = (static_cast<double>(range.fMax) - range.fMin) / range.fStep;
    // The cap leaves room for the 1 that GetCombinationCount and the others add to get the number
    // of values.
    if (!(steps < INT_MAX - 1)) return INT_MAX - 1;
    const int whole = static_cast<int>(steps);
    // From 1 to 10 by 2 is 4.5 steps, so 5: the values are 1, 3, 5, 7, 9 and 10. The tolerance
    // keeps float rounding from adding a step to a range that divides evenly.
    return steps - whole > kStepFractionLeft ? whole + 1 : whole;
}

}  // namespace

CTradeTestModel::CTradeTestModel() = default;

CTradeTestModel::~CTradeTestModel() = default;

void CTradeTestModel::Serialize(CArchive& ar)
{
    // The base array comes first in both directions; the settings follow it in the archive.
    CBaseArray::Serialize(ar);
    if (ar.IsStoring()) {
        Store(ar, true);
        return;
    }
    CTradeTestSettings::Load(ar);
    // Runs after loading because it works on the settings just read.
    Bind(ProgramLookups());
}

std::string CTradeTestModel::GetDefaultPath()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return (paths != nullptr ? paths->TradeTestDir : std::string()) + "Default.TTM";
}

int CTradeTestModel::LoadDefault()
{
    return Load(GetDefaultPath());
}

int CTradeTestModel::SaveDefault()
{
    return Save(GetDefaultPath());
}

int CTradeTestModel::Save(const std::string& path)
{
    // A settings file carries no ranges, and the model then holds what its file holds.
    m_bOptimise = 0;
    return FileFor(path, kFileTypeTradeTestModel, kSettingsName).Save([this](CArchive& ar) { Store(ar, false); })
        ? 1 : 0;
}

int CTradeTestModel::Load(const std::string& path)
{
    return LoadFile(path, kFileTypeTradeTestModel, kSettingsName, nullptr, false);
}

// Keeps one file object and reuses it while path and type stay the same. The reference is valid
// only until a call with another path or type replaces the object.
CUserDataFile& CTradeTestModel::FileFor(const std::string& path, const tagFILE_TYPE& type, const char* versionName)
{
    if (!m_pLastFile || m_pLastFile->GetPath() != path || m_nLastFileCode != type.nCode) {
        m_nLastFileCode = type.nCode;
        CUserDataFile::Options options;
        options.versionName = versionName;
        options.noBackup = true;
        m_pLastFile = std::make_unique<CUserDataFile>(path, type, options);
    }
    return *m_pLastFile;
}

CTradeTestEvl* CTradeTestModel::GetEvl(int index) const
{
    // The cast is unchecked, so the array must hold nothing but CTradeTestEvl objects.
    return static_cast<CTradeTestEvl*>(GetAt(index));
}

CTradeTestEvl* CTradeTestModel::GetOverallResult() const
{
    // Entry 0 is the combined evaluation only when at least two securities were run; with one
    // there is nothing to combine.
    return m_aStks.size() >= 2 ? GetEvl(0) : nullptr;
}

bool CTradeTestModel::TooManyOptimised(const CTradeTestSettings& settings)
{
    // The flags do not matter while optimising is off.
    if (settings.m_bOptimise == 0 || settings.CountOptimiseFlags() <= kMaxOptimised) return false;
    AfxMessageBox(LoadResString(IDS_TOO_MANY_OPTIMISED));
    return true;
}

void CTradeTestModel::BuildOptimisedList()
{
    m_nOptimisedCount = 0;
    // Slots are listed in ascending order, which GetCombinationValues relies on when it walks the
    // list alongside the slots.
    for (int i = 0; i < kParamValueSlots && m_nOptimisedCount < kMaxOptimised; ++i)
        if (m_bOptimiseFlags[i] != 0) m_nOptimisedParams[m_nOptimisedCount++] = i;
}

int CTradeTestModel::GetStepCount(int param) const
{
    // Counts steps, not values: a parameter takes one value more than this, and a range without
    // steps still has one.
    return param >= 0 && param < kParamValueSlots ? StepsOf(m_Ranges[param]) : 0;
}

float CTradeTestModel::GetStepValue(int param, int step) const
{
    if (param < 0 || param >= kParamValueSlots) return 0;
    const tagPARAM_RANGE& range = m_Ranges[param];
    // The last step may be a partial one, so it is cut to the maximum: 1 + 5 * 2 = 11 becomes 10.
    return std::min(range.fMin + static_cast<float>(step) * range.fStep, range.fMax);
}

int CTradeTestModel::GetCombinationCount() const
{
    long long count = 1;
    // Limiting the product in each round keeps the next multiplication within 64 bits. Without
    // optimised parameters the count is 1, a single run.
    for (int i = 0; i < m_nOptimisedCount; ++i)
        count = std::min<long long>(count * (GetStepCount(m_nOptimisedParams[i]) + 1), INT_MAX);
    return static_cast<int>(count);
}

int CTradeTestModel::GetCombinationIndex(const int* steps) const
{
    long long index = 0;
    long long weight = 1;
    for (int i = 0; i < m_nOptimisedCount; ++i) {
        const int param = m_nOptimisedParams[i];
        // The steps array is indexed by parameter slot, not by place in the list. With 3 and 4
        // values, steps 1 and 2 give 1 + 3 * 2 = 7.
        index += weight * steps[param];
        weight *= GetStepCount(param) + 1;
    }
    return static_cast<int>(std::min<long long>(index, INT_MAX));
}

void CTradeTestModel::GetCombinationValues(float* values, int combination) const
{
    int next = 0;
    for (int i = 0; i < kParamValueSlots; ++i) {
        const tagPARAM_RANGE& range = m_Ranges[i];
        const bool optimised = next < m_nOptimisedCount && m_nOptimisedParams[next] == i;
        if (!optimised) {
            values[i] = range.fValue;
            continue;
        }
        ++next;
        const int base = GetStepCount(i) + 1;
        // Undoes GetCombinationIndex digit by digit: for 7 with 3 and 4 values, 7 % 3 is step 1,
        // then 7 / 3 = 2 leaves step 2 for the next parameter.
        values[i] = GetStepValue(i, combination % base);
        combination /= base;
    }
}
