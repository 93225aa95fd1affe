/*
 * Loads and saves a list of index definitions and works out how much each constituent moves its
 * index. Load reads the file, and Validate then drops unresolved definitions and builds the rows
 * from the blocks. Compute needs those rows: it first fills values and totals, then derives the
 * contributions from the totals, and words the header lines last. Most operations act on the
 * definition at m_nCurrent, where -1 means none, so whatever adds or removes definitions must keep
 * that index in range.
 */
#include "analysis/market/IndexAna.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "app/AppPaths.h"
#include "foundation/FileTypes.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"

namespace {

constexpr UINT IDS_INDEX_HEAD_LINE = 64941;  // "%s 最新:%.3f 漲跌:%.3f(%.2f%%) 總額:%.0f(萬)"
constexpr const char* kVersionName = "指數分析";

struct tagDEFAULT_DEFINE {
    const char* index;
    const char* block;
};
constexpr tagDEFAULT_DEFINE kDefaults[] = {{"SZ399001", "深成40"}, {"SH1B0007", "上證180"}};

// FLT_MIN is the smallest normal positive float, not the most negative one, so zero and negative
// values fail.
bool Positive(float value) { return value > FLT_MIN; }

CStkBlock* FindBlock(const std::string& name)
{
    const CStkData* store = GetStkData();
    return store ? store->FindBlockByName(name) : nullptr;
}

StkHandle FindIndex(const std::string& label)
{
    const CStkData* store = GetStkData();
    return store && !label.empty() ? store->FindStk(label, true) : nullptr;
}

// "%.3f" stands for the index's own decimals.
std::string HeadLineFormat(int decimals)
{
    std::string format = LoadResString(IDS_INDEX_HEAD_LINE);
    const std::string own = FormatStdString("%%.%df", std::max(decimals, 0));
    // The search resumes behind the inserted text. With 3 decimals the replacement is "%.3f"
    // again, and a search from the same place would never end.
    for (size_t at = format.find("%.3f"); at != std::string::npos; at = format.find("%.3f", at + own.size()))
        format.replace(at, 4, own);
    return format;
}

}  // namespace

CIndexAna::CIndexAna() = default;

// Defined here, where CUserDataFile is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CIndexAna::~CIndexAna() = default;

void CIndexAna::SetFolder(const std::string& folder)
{
    m_strFolder = folder;
    // The old file object belongs to the old path; File() makes a new one at the next use.
    m_file.reset();
}

std::string CIndexAna::GetFilePath() const
{
    if (!m_strFolder.empty()) return m_strFolder + kFileIndexAnalysis;
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths ? paths->UserDir + kFileIndexAnalysis : std::string();
}

CUserDataFile& CIndexAna::File()
{
    const std::string path = GetFilePath();
    // The path is compared on each call because it may come from the program's user folder, which
    // is looked up anew every time.
    if (!m_file || m_file->GetPath() != path)
        m_file = std::make_unique<CUserDataFile>(path, kFileTypeIndexAnalysis,
                                                 CUserDataFile::Options{.versionName = kVersionName});
    return *m_file;
}

void CIndexAna::Load()
{
    m_defines.clear();
    File().Load([this](CArchive& ar) { Read(ar); }, [this] { m_defines.clear(); });
    // Runs even when nothing was read, since it also supplies the default definitions.
    Validate();
    m_nCurrent = m_defines.empty() ? -1 : 0;
}

void CIndexAna::Read(CArchive& ar)
{
    int count = 0;
    // The order and types must match Write exactly, as the archive stores no field names.
    ar >> m_bAutoUpdate >> m_nInterval >> m_nInvest >> count;
    // Values a damaged file brings take their defaults, as the dialog's ranges would refuse them.
    m_bAutoUpdate = m_bAutoUpdate != 0 ? 1 : 0;
    if (m_nInterval < kMinInterval || m_nInterval > kMaxInterval) m_nInterval = kDefaultInterval;
    if (m_nInvest < kMinInvest || m_nInvest > kMaxInvest) m_nInvest = kDefaultInvest;
    // Only the upper end needs a limit: a negative count simply skips the loop.
    count = std::min(count, kMaxDefines);
    const int keyBytes = m_file->GetLoadedVersion() >= kLongKeyVersion ? kKeyBytes : kOldKeyBytes;
    for (int i = 0; i < count; ++i) {
        tagDEFINE define;
        // One byte longer than the longest key and zeroed, so the text is terminated even when all
        // 18 bytes are used.
        char key[kKeyBytes + 1] = {};
        std::string block;
        ar >> define.nMode;
        ar.Read(key, static_cast<UINT>(keyBytes));
        ar >> block;
        // A name that finds nothing leaves a null here, and Validate removes the definition
        // afterwards. The entry is still read to its end, so the next one starts at the right
        // place.
        define.pIndex = FindIndex(key);
        define.pBlock = FindBlock(block);
        m_defines.push_back(std::move(define));
    }
}

void CIndexAna::Validate()
{
    std::erase_if(m_defines, [](const tagDEFINE& d) { return !d.pIndex || !d.pBlock; });
    if (m_defines.empty())
        for (const tagDEFAULT_DEFINE& d : kDefaults) {
            tagDEFINE define;
            define.pIndex = FindIndex(d.index);
            define.pBlock = FindBlock(d.block);
            if (define.pIndex && define.pBlock) m_defines.push_back(std::move(define));
        }
    // Rows are built last, when erasing and appending are over and the indexes are final.
    for (int i = 0; i < GetCount(); ++i) BuildRows(i);
}

bool CIndexAna::Save()
{
    return File().Save([this](CArchive& ar) { Write(ar); });
}

void CIndexAna::Write(CArchive& ar) const
{
    ar << m_bAutoUpdate << m_nInterval << m_nInvest << GetCount();
    for (const tagDEFINE& define : m_defines) {
        // The key holds the label and its terminator; the bytes after it stay zero.
        char key[kKeyBytes] = {};
        const std::string label = define.pIndex ? define.pIndex->GetStkLabel() : std::string();
        // At most 17 characters are copied, which leaves the last byte as the terminator.
        std::memcpy(key, label.data(), std::min(label.size(), sizeof key - 1));
        ar << define.nMode;
        ar.Write(key, sizeof key);
        // A missing block writes an empty name rather than nothing, to keep the layout Read
        // expects.
        ar << (define.pBlock ? define.pBlock->GetName() : std::string());
    }
}

void CIndexAna::SetCurrent(int index)
{
    m_nCurrent = index >= 0 && index < GetCount() ? index : -1;
}

// The pointer leads into m_defines, so inserting, removing or loading definitions can invalidate
// it.
IndexAnaRows* CIndexAna::GetCurrentRows()
{
    return m_nCurrent >= 0 ? &m_defines[static_cast<size_t>(m_nCurrent)].rows : nullptr;
}

// Stores the mode only; the rows keep their old weights until the next Compute.
void CIndexAna::SetMode(int mode)
{
    if (m_nCurrent >= 0) m_defines[static_cast<size_t>(m_nCurrent)].nMode = mode;
}

// The block is looked up in the store by its pointer and not dereferenced here, because a block
// that has left the store may no longer exist.
bool CIndexAna::IsUsable(const tagDEFINE& define) const
{
    const CStkData* store = GetStkData();
    return define.pIndex && define.pBlock && store && store->FindTypeOfBlock(define.pBlock) >= 0;
}

void CIndexAna::BuildRows(int index)
{
    tagDEFINE& define = m_defines[static_cast<size_t>(index)];
    // Cleared before the check, so a definition that is not usable ends up without rows instead of
    // with old ones.
    define.rows.clear();
    if (!IsUsable(define)) return;
    define.rows.reserve(static_cast<size_t>(define.pBlock->GetStkCount()));
    int pos = 0;
    for (const StkHandle& stk : define.pBlock->GetStks()) {
        tagINDEXANA_STK row;
        row.nPos = pos++;
        row.pStk = stk;
        define.rows.push_back(std::move(row));
    }
}

void CIndexAna::ComputeValues(tagDEFINE& define, double& prevSum, double& curSum) const
{
    prevSum = curSum = 0;
    for (tagINDEXANA_STK& row : define.rows) {
        const tagSTK_REPORT& quote = row.pStk->GetReport();
        row.fWeight = define.nMode == kWeightEqual ? 1.0f : row.pStk->GetFinanceValue(1);
        // Without a last price the previous close stands in, so the stock counts in both sums but
        // adds no change.
        row.fPrice = Positive(quote.fLast) ? quote.fLast : quote.fPrevClose;
        row.fCurValue = row.fWeight * row.fPrice;
        row.fPrevValue = row.fWeight * quote.fPrevClose;
        prevSum += row.fPrevValue;
        curSum += row.fCurValue;
    }
    // A second pass, since a share needs the finished total: values of 300 and 100 become 75 and
    // 25 percent.
    for (tagINDEXANA_STK& row : define.rows)
        row.fShare = curSum > 0 ? static_cast<float>(row.fCurValue / curSum * 100) : 0.0f;
}

// k is the constituents' change in value per index point and must be above 0. If the sum goes from
// 1000 to 1100 while the index moves 50 points, k is 2, and a stock whose value rose by 30
// contributes 15 points.
void CIndexAna::ComputeContributions(IndexAnaRows& rows, double k)
{
    m_contributions.clear();
    for (tagINDEXANA_STK& row : rows) {
        row.fContribution = static_cast<float>((row.fCurValue - row.fPrevValue) / k);
        // The price change that moves the index by one point: k = 2 and weight 4 give 0.5, and the
        // inverse below gives 2 points per unit of price.
        row.fUnitsPerPoint = Positive(row.fWeight) ? static_cast<float>(k / row.fWeight) : 0.0f;
        row.fPointsPerUnit = Positive(row.fUnitsPerPoint) ? 1.0f / row.fUnitsPerPoint : FLT_MIN;
        // A share of 25 percent of 1000 units is 2,500,000; at a price of 50 that buys 50,000
        // shares.
        row.fInvestShares = Positive(row.fPrice)
                                ? static_cast<float>(row.fShare / 100.0 * m_nInvest * 10000.0 / row.fPrice)
                                : 0.0f;
        m_contributions.push_back(row.fContribution);
    }
    // WordTotalsLine relies on this ascending order to take its sums from the two ends.
    std::sort(m_contributions.begin(), m_contributions.end());
}

void CIndexAna::Compute()
{
    if (m_nCurrent < 0) return;
    tagDEFINE& define = m_defines[static_cast<size_t>(m_nCurrent)];
    if (!IsUsable(define)) return;
    double prevSum = 0, curSum = 0;
    ComputeValues(define, prevSum, curSum);
    const tagSTK_REPORT& quote = define.pIndex->GetReport();
    // Without a last price the header is just the name; the totals line and the contributions stay
    // as they were.
    if (!Positive(quote.fLast)) {
        m_strHeadLine = define.pIndex->GetName();
        return;
    }
    const double change = quote.fChange;
    // Both changes must differ from zero, or k would be 0 or a division by zero. Otherwise the
    // earlier contributions are kept, and the totals line is worded from them.
    if (curSum > 0 && std::fabs(change) > FLT_MIN && std::fabs(curSum - prevSum) > FLT_MIN)
        ComputeContributions(define.rows, std::fabs((curSum - prevSum) / change));
    WordHeadLine(*define.pIndex);
    WordTotalsLine();
}

void CIndexAna::WordHeadLine(const CStk& index)
{
    const tagSTK_REPORT& quote = index.GetReport();
    m_strHeadLine = FormatStdString(HeadLineFormat(index.GetPriceDecimals()).c_str(), index.GetName().c_str(),
                                    static_cast<double>(quote.fLast), static_cast<double>(quote.fChange),
                                    static_cast<double>(quote.fChangeRate), quote.fAmount / 10000.0);
}

void CIndexAna::WordTotalsLine()
{
    // With fewer than 20 contributions the two sums overlap: of 12, the middle 8 count in both.
    const size_t n = std::min<size_t>(10, m_contributions.size());
    float bottom = 0, top = 0;
    for (size_t i = 0; i < n; ++i) {
        bottom += m_contributions[i];
        top += m_contributions[m_contributions.size() - 1 - i];
    }
    m_strTotalsLine = "頭十位總貢獻值:" + FormatDoubleDec(top, 2) + "    末十位總貢獻值:" + FormatDoubleDec(bottom, 2);
}

bool CIndexAna::InsertAfterCurrent(const StkHandle& index, CStkBlock* block)
{
    if (GetCount() >= kMaxDefines) return false;
    tagDEFINE define;
    define.pIndex = index;
    define.pBlock = block;
    if (m_nCurrent < 0) m_defines.clear();
    const int at = m_nCurrent < 0 ? 0 : m_nCurrent + 1;
    m_defines.insert(m_defines.begin() + at, std::move(define));
    // The new definition takes the place after the current one: with current 1 it goes to 2, and
    // those behind move up by one. m_nCurrent follows it before its rows are built.
    m_nCurrent = at;
    BuildRows(at);
    return true;
}

void CIndexAna::ReplaceCurrent(const StkHandle& index, CStkBlock* block)
{
    if (m_nCurrent < 0) return;
    tagDEFINE& define = m_defines[static_cast<size_t>(m_nCurrent)];
    define.pIndex = index;
    define.pBlock = block;
    // The rows still belong to the former block and must be rebuilt; the weighting mode is kept.
    BuildRows(m_nCurrent);
}

void CIndexAna::RemoveCurrent()
{
    if (m_nCurrent < 0) return;
    m_defines.erase(m_defines.begin() + m_nCurrent);
    // Removing the last of three moves the current index from 2 to 1; removing the only one gives
    // -1, which is again "none".
    m_nCurrent = std::min(m_nCurrent, GetCount() - 1);
}
