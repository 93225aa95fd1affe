/*
 * Turns the typed text into the ordered rows a keyboard wizard shows. The text is stored first in
 * its three forms, then rows are built for its first 950 byte, split into code and name, and last
 * filtered, ranked and cut; each step reads what the one before it wrote. A longer text reuses the
 * first character's rows and just filters them again. Both lists point at pool records, which they
 * do not own.
 */
#include "analysis/market/KeyboardCandidates.h"

#include <algorithm>

#include "BaseObject/KeyboardWizard.h"
#include "analysis/market/KeyboardItemPool.h"
#include "analysis/market/KeyboardText.h"
#include "analysis/market/TypedPeriod.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "settings/OptionSlots.h"

namespace {

constexpr size_t kListGrowth = 300;

}  // namespace

// A shown row with its class against the typed text, worked out once for the sort.
struct CKeyboardCandidates::tagRANKED {
    int nRank;
    tagKEYBD_ITEM* pRow;
};

CKeyboardCandidates::CKeyboardCandidates(int nItemFlags)
    : m_nItemFlags(nItemFlags), m_bFuzzy(IsOptionOn(EOption::WizardFuzzyMatch))
{
    m_candidates.reserve(kListGrowth);
    m_shown.reserve(kListGrowth);
}

CKeyboardCandidates::~CKeyboardCandidates()
{
    ClearCandidates();
}

int CKeyboardCandidates::Open(std::string_view typed)
{
    ClearCandidates();
    m_nTaken = 0;
    // The text goes first: a double-byte first character is matched against all of it.
    SetText(typed);
    if (m_strText950.empty()) return 0;
    BuildCandidates(static_cast<BYTE>(m_strText950[0]));
    SplitCandidates();
    // Unfiltered: the whole text decides the order here, not which rows appear.
    return FilterCandidates(false);
}

bool CKeyboardCandidates::OnTextChanged(std::string_view text)
{
    SetText(text);
    if (m_strText950.empty()) return false;
    // One character, double-byte ones too: the rows of another first character would be stale.
    if (CutKbdChars(m_strText, 1).size() == m_strText.size()) {
        ClearCandidates();
        BuildCandidates(static_cast<BYTE>(m_strText950[0]));
        SplitCandidates();
        FilterCandidates(false);
    } else {
        FilterCandidates(true);
    }
    return true;
}

UINT CKeyboardCandidates::ApplyTypedPeriod() const
{
    CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    if (!Accepts(KBD_TYPED_PERIOD) || !settings) return 0;
    return ReadTypedPeriod(m_strText, settings->MultiDayOption);
}

void CKeyboardCandidates::SetText(std::string_view text)
{
    // The three forms come from the same cut text and are set together, since matching and ranking
    // mix them.
    m_strText = CutKbdChars(text, kMaxTextChars);
    m_strText950 = ToKbd950(m_strText);
    m_strUpper950 = UpperKbd950(m_strText950);
}

void CKeyboardCandidates::SplitCandidates()
{
    for (tagKEYBD_ITEM* row : m_candidates) {
        const std::string label = ToKbd950(row->strText);
        // "M5   5分鐘" gives the code "M5" and the name from offset 5 on. A label without a blank is
        // all code, and its name is empty.
        const size_t blank = label.find(' ');
        row->strCode.assign(label, 0, blank);
        const size_t name = blank == std::string::npos ? label.size() : label.find_first_not_of(' ', blank);
        row->strName.assign(label, std::min(name, label.size()));
        if (row->nKind == KBD_STK) row->strName = RemoveKbd950Blanks(row->strName, true);
    }
}

int CKeyboardCandidates::FilterCandidates(bool bFilter)
{
    const int n = static_cast<int>(m_strText950.size());
    // Lets a text typed without the dollar sign find codes and names that start with it: "A1" also
    // matches "$A1".
    const std::string dollar = "$" + m_strText950;
    std::vector<tagRANKED> ranked;
    ranked.reserve(m_candidates.size());
    for (tagKEYBD_ITEM* row : m_candidates) {
        if (bFilter && !MatchText(row->strCode, m_strText950, n) && !MatchText(row->strName, m_strText950, n) &&
            !MatchText(row->strCode, dollar, n + 1) && !MatchText(row->strName, dollar, n + 1))
            continue;
        ranked.push_back({OrderRank(*row), row});
    }
    // Just the rows that will be shown get sorted: of 250 matches, the best 100.
    const auto shown = std::min(ranked.size(), static_cast<size_t>(kMaxShown));
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end(),
                      [](const tagRANKED& a, const tagRANKED& b) {
                          return CompareRanked(a.nRank, *a.pRow, b.nRank, *b.pRow) < 0;
                      });
    m_shown.clear();
    for (size_t i = 0; i < shown; ++i) m_shown.push_back(ranked[i].pRow);
    return static_cast<int>(m_shown.size());
}

void CKeyboardCandidates::ClearCandidates()
{
    // The pool record outlives both lists, so its hold on the security is dropped here.
    for (tagKEYBD_ITEM* row : m_candidates) row->stk.reset();
    m_candidates.clear();
    m_shown.clear();
}

bool CKeyboardCandidates::MatchText(std::string_view str, std::string_view pattern, int len) const
{
    if (len <= 0 || str.size() < static_cast<size_t>(len)) return false;
    // Here '?' is an ordinary byte; it stands for any byte just in the prefix comparison below,
    // where "2?3" with len 3 matches "2330".
    if (m_bFuzzy) return str.find(pattern) != std::string_view::npos;
    if (pattern.size() < static_cast<size_t>(len)) return false;
    for (size_t i = 0; i < static_cast<size_t>(len); ++i)
        if (pattern[i] != '?' && pattern[i] != str[i]) return false;
    return true;
}

int CKeyboardCandidates::CompareKeyboardItems(const tagKEYBD_ITEM& a, const tagKEYBD_ITEM& b) const
{
    return CompareRanked(OrderRank(a), a, OrderRank(b), b);
}

tagKEYBD_ITEM* CKeyboardCandidates::NewItem()
{
    return NewKeyboardItem(m_nTaken);
}

tagKEYBD_ITEM* CKeyboardCandidates::AddRow(int kind, int value, std::string_view label)
{
    tagKEYBD_ITEM* row = NewItem();
    row->nKind = kind;
    row->nValue = value;
    // Taken before the row is appended, so it is the row's index in the list and unique within it;
    // CompareRanked settles ties by it.
    row->nOrder = static_cast<int>(m_candidates.size());
    row->strText = CutKbdText(label, kMaxLabelBytes);
    m_candidates.push_back(row);
    return row;
}

int CKeyboardCandidates::OrderRank(const tagKEYBD_ITEM& row) const
{
    // Codes are compared with the upper-cased text, names with the text as typed. For "m" the code
    // "M" ranks 0, and "M1", "M5" and "M15" rank 2.
    if (row.strCode == m_strUpper950) return 0;
    if (row.strName == m_strText950) return 1;
    if (row.strCode.starts_with(m_strUpper950)) return 2;
    if (row.strName.starts_with(m_strText950)) return 3;
    return 4;
}

// One strict order, so that a sort never meets a cycle and the shown order does not depend on
// the order rows were collected in.
int CKeyboardCandidates::CompareRanked(int rankA, const tagKEYBD_ITEM& a, int rankB, const tagKEYBD_ITEM& b)
{
    if (rankA != rankB) return rankA < rankB ? -1 : 1;
    // Codes compare as bytes, not as numbers: "M1", "M15", "M5".
    if (const int code = a.strCode.compare(b.strCode); code != 0) return code < 0 ? -1 : 1;
    return a.nOrder == b.nOrder ? 0 : a.nOrder < b.nOrder ? -1 : 1;
}
