/*
 * Holds the add-on's settings and converts them to and from a packed 100-byte record. An object
 * starts with the defaults, LoadOnce lays the file over them, and the destructor writes them back
 * only if LoadOnce has run, so a run that makes no pipe leaves the file alone.
 */
#include "Wfl/RuzoZideParam.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "foundation/FileHelpers.h"
#include "foundation/WholeFile.h"

namespace {

constexpr std::int32_t kFileType = -101;
constexpr std::int32_t kFileVersion = 256;
constexpr int kHeadPeriods = 6;
constexpr int kTailPeriods = 13;  // periods 3 .. 15: 3 .. 5 are written twice, the second copy wins
constexpr int kTailFrom = RUZOZIDE_PERIODS - kTailPeriods;
constexpr size_t kMaxFileBytes = 4096;
constexpr std::int32_t kDefaultPeriods[RUZOZIDE_PERIODS] = {-3, -2, -1, 120, 60, 40, 20, 10, 60, 40, 20, 10, 60, 55, 50, 45};

// RuzoZide.prm, little-endian.
#pragma pack(push, 1)
struct tagRUZOZIDE_PRM {
    std::int32_t nType;
    std::int32_t nVersion;
    std::int32_t nSelectors[RUZOZIDE_SELECTORS];
    std::int32_t nHeadPeriods[kHeadPeriods];
    std::int32_t nCount;
    std::int32_t nTailPeriods[kTailPeriods];
};
#pragma pack(pop)
// Load and Save copy the struct as raw bytes, so its size and offsets are the file format itself.
static_assert(sizeof(tagRUZOZIDE_PRM) == 100);
static_assert(offsetof(tagRUZOZIDE_PRM, nSelectors) == 8 && offsetof(tagRUZOZIDE_PRM, nHeadPeriods) == 20
              && offsetof(tagRUZOZIDE_PRM, nCount) == 44 && offsetof(tagRUZOZIDE_PRM, nTailPeriods) == 48);

tagRUZOZIDE_PARAMS Defaults()
{
    tagRUZOZIDE_PARAMS params{};
    std::copy(std::begin(kDefaultPeriods), std::end(kDefaultPeriods), params.nPeriods);
    return params;
}

}  // namespace

CRuzoZideParam::CRuzoZideParam() : CRuzoZideParam(GetAppDir() + "\\Plugins\\RuzoZide\\RuzoZide.prm") {}

CRuzoZideParam::CRuzoZideParam(std::string path) : m_params(Defaults()), m_strPath(std::move(path)) {}

CRuzoZideParam::~CRuzoZideParam()
{
    if (m_bLoaded)
        Save(m_strPath);
}

void CRuzoZideParam::LoadOnce()
{
    if (m_bLoaded)
        return;
    Load(m_strPath);
    // Set even when the load failed: the file is not tried again, and the destructor then writes
    // the settings in force.
    m_bLoaded = true;
}

bool CRuzoZideParam::Load(const std::string& path)
{
    std::string bytes;
    tagRUZOZIDE_PRM file{};
    if (!ReadWholeFile(path, bytes, kMaxFileBytes) || bytes.size() < sizeof file)
        return false;
    std::memcpy(&file, bytes.data(), sizeof file);
    // All checks precede the first assignment, so a rejected file cannot leave half its values
    // behind. Bytes beyond the record are ignored.
    if (file.nType != kFileType || file.nVersion > kFileVersion || file.nCount != kTailPeriods)
        return false;
    for (int i = 0; i < RUZOZIDE_SELECTORS; ++i)
        m_params.nSelectors[i] = std::clamp(file.nSelectors[i], 0, 2);
    // Head before tail: the head fills periods 0 to 5, the tail 3 to 15, and reversing them would
    // let the head's copy of 3 to 5 win.
    std::copy(std::begin(file.nHeadPeriods), std::end(file.nHeadPeriods), m_params.nPeriods);
    std::copy(std::begin(file.nTailPeriods), std::end(file.nTailPeriods), m_params.nPeriods + kTailFrom);
    return true;
}

bool CRuzoZideParam::Save(const std::string& path) const
{
    tagRUZOZIDE_PRM file{};
    file.nType = kFileType;
    file.nVersion = kFileVersion;
    std::copy(std::begin(m_params.nSelectors), std::end(m_params.nSelectors), file.nSelectors);
    std::copy_n(m_params.nPeriods, kHeadPeriods, file.nHeadPeriods);
    file.nCount = kTailPeriods;
    // Starts at period 3, so periods 3 to 5 go out in both arrays with equal values.
    std::copy_n(m_params.nPeriods + kTailFrom, kTailPeriods, file.nTailPeriods);
    return WriteWholeFile(path, std::string(reinterpret_cast<const char*>(&file), sizeof file));
}
