/*
 * Collects recallable days from the file names in the market folders into a sorted list without
 * duplicates. Scan refills the list through Add, which inserts at the place Find reports, so the
 * binary search in Find keeps working. An index equal to the day count stands for no recalled day.
 */
#include "analysis/stats/RecallDateList.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/FileHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"

namespace {

constexpr int kFirstRecallDay = 19910101;  // recordings begin after it
constexpr const char* kQuoteFileExt = "qrt";

// The day an eight-digit title names; 0 for any other title.
int DayOfTitle(const std::string& title)
{
    // The parameter is unsigned because isdigit is undefined for negative characters; eight digits
    // fit an int.
    if (title.size() != 8 || !std::all_of(title.begin(), title.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoi(title);
}

}  // namespace

void CRecallDateList::Scan(const CStkData& store)
{
    m_days.clear();
    const int today = TimeToDateInt(Time32Now(), 1);
    for (int i = 0; i < store.GetMarketArraySize(); ++i) {
        const CStkMarket* market = store.GetMarket(i);
        const std::string code = market->GetMarketCode();
        // Only folders of the data folder itself are looked into.
        if (market == store.GetCustomIndexMarket() || !IsValidFileName(code.c_str())) continue;
        for (const std::string& title : ListFileTitles(store.GetDataFolder() + code, kQuoteFileExt)) {
            const int day = DayOfTitle(title);
            // Several markets may hold the same day; Add lists it once.
            if (day > kFirstRecallDay && day < today) Add(day);
        }
    }
    // Set after the loop, as Add shifts the index while the list fills.
    m_nCurIndex = GetCount();
    m_bScanned = true;
}

void CRecallDateList::ScanOnce(const CStkData& store)
{
    if (!m_bScanned) Scan(store);
}

bool CRecallDateList::Find(int day, int& index) const
{
    const auto at = std::lower_bound(m_days.begin(), m_days.end(), day);
    index = static_cast<int>(at - m_days.begin());
    return at != m_days.end() && *at == day;
}

void CRecallDateList::Add(int day)
{
    int index = 0;
    if (Find(day, index)) return;
    m_days.insert(m_days.begin() + index, day);
    // With index 1 current, a day inserted at 1 pushes the current day to 2, and the index
    // follows. An index at the day count moves on with the count.
    if (index <= m_nCurIndex) ++m_nCurIndex;
}
