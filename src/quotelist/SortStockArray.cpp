/*
 * Sorts arrays of security handles by the kind of value asked for. SortStockArray checks the index
 * of most kinds and hands over to one sorter per kind. The sorters by number fetch a value and a
 * missing flag for both sides at each comparison and leave the decision to ValueOrder; those by
 * text build their keys once beforehand. SortRankingArray has its own comparison, with several
 * grades of missing.
 */
#include "quotelist/SortStockArray.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "platform/base/CodePage.h"

namespace {

// QuoteValue answers this field with a sum of two volumes instead of reading it from the record by
// number.
constexpr int kTickTotalField = 55;

int Sign(int order)
{
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Texts in the byte order of their code page 950 forms.
std::string TextKey(const std::string& text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? text : Utf8ToCp950(text);
}

int CompareCodes(const CStk& a, const CStk& b)
{
    return Sign(TextKey(a.GetCode()).compare(TextKey(b.GetCode())));
}

// A total order: NaN, which a damaged quote may hold, above every number.
int CompareFloats(float a, float b)
{
    const bool nanA = std::isnan(a);
    const bool nanB = std::isnan(b);
    // With a plain < a NaN would tie with every number while those numbers differ among
    // themselves, which breaks the ordering std::sort relies on. Two NaNs tie and go by code.
    if (nanA || nanB) return nanA == nanB ? 0 : nanA ? 1 : -1;
    return a < b ? -1 : a > b ? 1 : 0;
}

// Missing values after present ones in both directions; present ones by value; ties by code.
struct ValueOrder {
    bool ascending;
    bool Less(const CStk& a, bool missingA, float valueA, const CStk& b, bool missingB, float valueB) const
    {
        // Decided before the direction is looked at, which keeps missing values last both ways.
        if (missingA != missingB) return missingB;
        int order = CompareFloats(valueA, valueB);
        // Only the order of the values is turned round. Two securities with the value 5 and the
        // codes 1101 and 1102 keep that order ascending and descending.
        if (!ascending) order = -order;
        if (order == 0) order = CompareCodes(a, b);
        return order < 0;
    }
};

float QuoteValue(const CStk& stk, int field, bool second, bool* missing)
{
    const tagSTK_REPORT& r = second ? stk.GetReport2() : stk.GetReport();
    if (field == kTickTotalField) {
        *missing = r.fLast == 0 && r.fVolume <= 0;
        return stk.GetReport().fInnerVolume + stk.GetReport().fOuterVolume;
    }
    // For field 3 a zero is itself the sign of a missing value. For the other fields a zero counts
    // as a value as long as the record has a last price or a volume.
    const float value = GetReportFloat(r, field);
    *missing = field == 3 ? value == 0 : r.fLast == 0 && r.fVolume <= 0;
    return value;
}

void SortByQuote(StkArray& stks, bool ascending, int field, bool second)
{
    const ValueOrder order{ascending};
    // The values are read again at each comparison, so they must not change while the sort runs.
    std::sort(stks.begin(), stks.end(), [&](const StkHandle& a, const StkHandle& b) {
        bool missingA = false;
        bool missingB = false;
        const float va = QuoteValue(*a, field, second, &missingA);
        const float vb = QuoteValue(*b, field, second, &missingB);
        return order.Less(*a, missingA, va, *b, missingB, vb);
    });
}

// A security whose finance record has no date has no finance data.
float FinanceValue(const CStk& stk, int n, bool* missing)
{
    const tagFINANCE_DATA finance = stk.CopyFinance();
    *missing = finance.time <= 0;
    if (*missing) return 0;  // two without data go by code alone
    // Index 0 ranks by the record's time. As a float, two times that round to the same number go
    // by code.
    return n == 0 ? static_cast<float>(finance.time) : GetFinanceValue(finance, n);
}

void SortByFinance(StkArray& stks, bool ascending, int n)
{
    const ValueOrder order{ascending};
    std::sort(stks.begin(), stks.end(), [&](const StkHandle& a, const StkHandle& b) {
        bool missingA = false;
        bool missingB = false;
        const float va = FinanceValue(*a, n, &missingA);
        const float vb = FinanceValue(*b, n, &missingB);
        return order.Less(*a, missingA, va, *b, missingB, vb);
    });
}

void SortBySortValue(StkArray& stks, bool ascending, int slot)
{
    const ValueOrder order{ascending};
    std::sort(stks.begin(), stks.end(), [&](const StkHandle& a, const StkHandle& b) {
        const float va = a->GetSortValue(slot);
        const float vb = b->GetSortValue(slot);
        // FLT_MIN marks an empty slot. It is the smallest positive normal float, not the lowest
        // number, so zero and negative values are real ones and sort as such.
        return order.Less(*a, va == FLT_MIN, va, *b, vb == FLT_MIN, vb);
    });
}

void SortByCustom(StkArray& stks, bool ascending, int k)
{
    const ValueOrder order{ascending};
    const auto value = [k](const CStk& stk) {
        const auto& values = stk.GetCustomValues();
        // The 0 stands in only where the flag already decides, or where both lack values and then
        // tie and go by code.
        return values ? (*values)[static_cast<size_t>(k)] : 0.0f;
    };
    std::sort(stks.begin(), stks.end(), [&](const StkHandle& a, const StkHandle& b) {
        return order.Less(*a, !a->GetCustomValues(), value(*a), *b, !b->GetCustomValues(), value(*b));
    });
}

void SortByMark(StkArray& stks, bool ascending)
{
    std::sort(stks.begin(), stks.end(), [ascending](const StkHandle& a, const StkHandle& b) {
        const int ma = a->GetMark();
        const int mb = b->GetMark();
        if (ma == mb) return CompareCodes(*a, *b) < 0;
        // Equal marks are settled above, so at most one of the two is 0 here, and that one goes
        // last. Marks 0, 2, 1 become 1, 2, 0 ascending and 2, 1, 0 descending.
        if (ma == 0 || mb == 0) return mb == 0;
        return ascending ? ma < mb : ma > mb;
    });
}

// Codes that contain "/" after the others (descending: before), then, for display codes, those
// ending in "+" likewise, then the text.
struct CodeKey {
    // Compared first, before plus and text.
    bool slash;
    // False for plain codes, which are not grouped by a final "+".
    bool plus;
    std::string text;
};

CodeKey MakeCodeKey(const std::string& code, bool plusGroup)
{
    return {code.find('/') != std::string::npos, plusGroup && !code.empty() && code.back() == '+', TextKey(code)};
}

// Builds each key once, not at every comparison, since a key may need a code page conversion. The
// decltype doesn't evaluate front(), so an empty array does no harm.
template <class KeyOf, class Less>
void SortByKey(StkArray& stks, KeyOf keyOf, Less less)
{
    using Key = decltype(keyOf(*stks.front()));
    std::vector<std::pair<Key, StkHandle>> keyed;
    keyed.reserve(stks.size());
    // std::move is only a cast here: the key is read before the pair takes the handle. From then
    // on the array's own handles are moved from, until the last loop puts them back in order.
    for (StkHandle& stk : stks) keyed.emplace_back(keyOf(*stk), std::move(stk));
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    for (size_t i = 0; i < stks.size(); ++i) stks[i] = std::move(keyed[i].second);
}

void SortByCodeKey(StkArray& stks, bool ascending, bool display)
{
    const auto keyOf = [display](const CStk& stk) {
        return display ? MakeCodeKey(stk.GetDisplayCode(), true) : MakeCodeKey(stk.GetCode(), false);
    };
    SortByKey(stks, keyOf, [ascending](const CodeKey& a, const CodeKey& b) {
        // Unlike ValueOrder, the descending order turns the groups round too: 1101, 1101+, A/B
        // becomes A/B, 1101+, 1101.
        if (a.slash != b.slash) return ascending ? b.slash : a.slash;
        if (a.plus != b.plus) return ascending ? b.plus : a.plus;
        return ascending ? a.text < b.text : b.text < a.text;
    });
}

void SortByName(StkArray& stks, bool ascending)
{
    SortByKey(stks, [](const CStk& stk) { return TextKey(stk.GetName()); },
              [ascending](const std::string& a, const std::string& b) { return ascending ? a < b : b < a; });
}

// Indexed by kind; -1 marks the two kinds that RankingValue computes from the outer and inner
// volumes.
constexpr int kRankingFields[kRankingKinds] = {14, 14, 13, 10, 8, 37, 17, 15, 16, -1, -1, 24, 24};

// 0 when the security has what the kind ranks; higher ranks go further down.
int RankingMissing(const tagSTK_REPORT& r, int kind)
{
    // Kind 9 has three grades: with volume and inner volume 0, with volume but no inner volume 1,
    // without volume 2. Kind 10 knows only 0 and 2.
    if (kind == 9 || kind == 10) return r.fVolume <= 0 ? 2 : kind == 9 && r.fInnerVolume <= 0 ? 1 : 0;
    return r.fLast <= 0 ? 1 : 0;
}

}  // namespace

int RankingField(int kind)
{
    return kind >= 0 && kind < kRankingKinds ? kRankingFields[kind] : -1;
}

float RankingValue(const CStk& stk, int kind)
{
    const tagSTK_REPORT& r = stk.GetReport();
    // Guards the division; RankingMissing has already put a security without inner volume behind
    // the others.
    if (kind == 9) return r.fInnerVolume > 0 ? r.fOuterVolume / r.fInnerVolume : 0;
    if (kind == 10) return r.fOuterVolume - r.fInnerVolume;
    const int field = RankingField(kind);
    // A kind outside the table has field -1 and is worth 0.
    return field < 0 ? 0 : GetReportFloat(r, field);
}

void SortRankingArray(StkArray& stks, int kind, bool ascending)
{
    if (kind < 0 || kind >= kRankingKinds || stks.size() < 2) return;
    std::sort(stks.begin(), stks.end(), [kind, ascending](const StkHandle& a, const StkHandle& b) {
        const int missingA = RankingMissing(a->GetReport(), kind);
        const int missingB = RankingMissing(b->GetReport(), kind);
        if (missingA != missingB) return missingA < missingB;
        // Within one grade of missing the values are not compared, so those securities stand in
        // code order in both directions.
        int order = missingA != 0 ? 0 : CompareFloats(RankingValue(*a, kind), RankingValue(*b, kind));
        if (!ascending) order = -order;
        if (order == 0) order = CompareCodes(*a, *b);
        return order < 0;
    });
}

void SortStockArray(StkArray& stks, int kind, int ascending, int index, int useSecondQuote)
{
    if (stks.size() < 2) return;
    const bool up = ascending != 0;
    switch (kind) {
    case SORT_BY_CODE: SortByCodeKey(stks, up, false); break;
    case SORT_BY_NAME: SortByName(stks, up); break;
    case SORT_BY_QUOTE:
        // An index outside the record leaves the array as it is; finance and custom values are
        // guarded the same way.
        if (index >= 0 && index < kReportWords) SortByQuote(stks, up, index, useSecondQuote != 0);
        break;
    case SORT_BY_FINANCE:
        if (index >= 0 && index < kFinanceWords) SortByFinance(stks, up, index);
        break;
    case SORT_BY_MARK: SortByMark(stks, up); break;
    case SORT_BY_SORT_VALUE: SortBySortValue(stks, up, index); break;
    case SORT_BY_CUSTOM:
        if (index >= 0 && index < kStkCustomValues) SortByCustom(stks, up, index);
        break;
    case SORT_BY_DISPLAY_CODE: SortByCodeKey(stks, up, true); break;
    default: break;
    }
}

int CompareInt(const void* a, const void* b)
{
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    // A subtraction could overflow, for example 2000000000 less -2000000000; the two tests give 1,
    // 0 or -1 for any pair.
    return (x > y) - (x < y);
}
