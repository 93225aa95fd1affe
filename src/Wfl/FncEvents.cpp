// The corporate events (GRTSCH, STKHANDLE, EVTHANDLE) and dividends (DIVDISX) of a security,
// from its stored event and dividend tables.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "BaseObject/Stk.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/SupplementTables.h"
#include "Wfl/ValueType.h"
#include "foundation/NumberText.h"
#include "foundation/TimeHelpers.h"
#include "history/AlignBufToBars.h"
#include "history/TableSchemas.h"
#include "storage/compress/StgRecords.h"

namespace {

constexpr int kFirstDayPeriod = 8;
constexpr int kLastDayPeriod = 12;
constexpr int kMaxDaysBefore = 30;
constexpr int kFirstEventDate = 19700102;   // dates at or before it stand for none
constexpr int kFirstYear = 1971;
constexpr int kLastYear = 2034;
constexpr int kSecondsPerDay = 86400;
constexpr long long kYearFactor = 10000;    // EventId, DivYY/SeqNo: year * 10000 + number
// Leaves the event code of a key: 20231003 % 1000 gives 3, while % kYearFactor gives 1003.
constexpr int kEventCodes = 1000;
constexpr float kFixedPoint = 10000.0f;     // dividend amounts carry four decimals

// The position is the code compared with the stored keys, so the order must stay: 除權 is third and
// has code 3.
const char* const kEventNames[] = {"股東會", "臨時會", "除權", "除息", "現增", "減資", "其他"};
// MarkRecord relies on this order: codes 1 to 3 are restrictions with a start and an end date, 4
// and 5 are single dates.
const char* const kHandleNames[] = {"停止過戶", "停止融資", "停止融券", "最後過戶", "融券最後回補"};

// The 1-based code of a name in the list; 0 for another text.
template <size_t N>
int CodeOf(const char* const (&names)[N], const tagSTACK_SLOT& slot)
{
    if (slot.nKind != VT_TEXT)
        return 0;
    for (size_t i = 0; i < N; ++i)
        if (slot.strText == names[i])
            return static_cast<int>(i) + 1;
    return 0;
}

// Copied out because the record bytes need not be aligned for the struct. The record size must be
// at least that of the struct; both callers check it before their loops.
stg::struGRTSCH EventAt(const CHisDataBuf& records, int i)
{
    stg::struGRTSCH event;
    std::memcpy(&event, records.GetAt(i), sizeof event);
    return event;
}

// The dates of an event record by field index 1 .. 9 (EventDate .. MarginPatchDate).
LONG DateField(const stg::struGRTSCH& e, int index)
{
    const LONG dates[] = {e.EventDate, e.LastTransferDate, e.StopTransferDateB, e.StopTransferDateE,
                          e.StopFinancingDateB, e.StopFinancingDateE, e.StopMarginDateB, e.StopMarginDateE,
                          e.MarginPatchDate};
    // Index 0 is the key, not a date, and gives 0 like an index past the end.
    return index >= 1 && index <= static_cast<int>(std::size(dates)) ? dates[index - 1] : 0;
}

// The local midnights from `before` days before the date `from` through the date `to`.
void MarkDays(std::set<time32_t>& days, LONG from, LONG to, int before)
{
    const time32_t first = DateIntToTime(from, 1);
    const time32_t last = DateIntToTime(to, 1);
    if (first < 0 || last < 0)
        return;
    // Counts calendar days, weekends included: with before = 2, a single date of 10 January marks
    // the 8th, 9th and 10th. The set merges days that several records mark.
    for (time32_t t = first - static_cast<time32_t>(before) * kSecondsPerDay; t <= last; t += kSecondsPerDay)
        days.insert(t);
}

// The days a GRTSCH (event code) or STKHANDLE (restriction code) marks in one record.
void MarkRecord(std::set<time32_t>& days, const stg::struGRTSCH& e, bool event, int code, int before)
{
    if (event) {
        if (e.key % kEventCodes == code && e.EventDate > kFirstEventDate)
            MarkDays(days, e.EventDate, e.EventDate, before);
        return;
    }
    if (code <= 3) {
        // Start and end dates alternate from field 3 on: code 1 reads fields 3 and 4, code 2 reads
        // 5 and 6, code 3 reads 7 and 8.
        const LONG from = DateField(e, 2 * code + 1);
        const LONG to = DateField(e, 2 * code + 2);
        if (from > kFirstEventDate && to > kFirstEventDate)
            MarkDays(days, from, to, before);
        return;
    }
    const LONG date = code == 4 ? e.LastTransferDate : e.MarginPatchDate;
    if (date != 0)
        MarkDays(days, date, date, before);
}

// The index of the field named by the slot (upper-cased) in the schema; -1 when none.
int FieldOf(const tagTABLE_SCHEMA& schema, const tagSTACK_SLOT& slot)
{
    if (slot.nKind != VT_TEXT)
        return -1;
    // The lookup matches only if the schema keeps its field names in upper case.
    const auto found = schema.fields.find(UpperAscii(slot.strText));
    return found != schema.fields.end() ? found->second : -1;
}

// Reads the record as a row of 8-byte integers, so value 2 starts at byte 16; the copy avoids an
// unaligned read.
LONGLONG DividendValue(const BYTE* record, int value)
{
    LONGLONG v = 0;
    std::memcpy(&v, record + 8 * value, sizeof v);
    return v;
}

}  // namespace

// Collects the days marked by the security's event records, then spreads them over the bars in the
// work series. Returns the first valid index, or -1 when the arguments do not fit or no day is
// marked; the work series is cleared first, so those exits leave no earlier result in it.
int CFncRunner::MarkEventDays(const tagSTACK_SLOT& s, const tagSTACK_SLOT& e, const tagSTACK_SLOT& d)
{
    ClearWork();
    CFncDataProvider* data = Data();
    tagTABLE_SCHEMA schema;
    const std::shared_ptr<CStk> stk = TableStock(s, true);
    if (data == nullptr || stk == nullptr || !data->GetTableSchema("GRTSCH", schema) || m_nPeriod < kFirstDayPeriod
        || m_nPeriod > kLastDayPeriod || m_pBars == nullptr || m_pWork->GetData() == nullptr)
        return -1;
    const CHisDataBuf& records = LoadTable(TABLE_GRTSCH, MarketCodeOf(*stk), stk->GetCode()).m_records;
    // Called before the name and day arguments are checked, so the table is requested even when
    // they are then refused.
    RequestTable(TABLE_GRTSCH, stk, std::string());
    const bool event = m_nCurFuncId == FNC_GRTSCH;
    const int code = event ? CodeOf(kEventNames, e) : CodeOf(kHandleNames, e);
    const int before = RoundFloatToInt(SlotNumber(d, m_nBarCount));
    if (code == 0 || before < 0 || before > kMaxDaysBefore || records.GetRecordSize() < static_cast<int>(sizeof(stg::struGRTSCH)))
        return -1;
    std::set<time32_t> days;
    for (int i = 0; i < records.GetCount(); ++i)
        MarkRecord(days, EventAt(records, i), event, code, before);
    if (days.empty())
        return -1;
    // Builds a small daily table of 8-byte records, the day's time followed by the value 1. The
    // set yields its days in ascending order, so appending keeps the table sorted by time.
    CHisDataBuf marks(8, 0);
    for (const time32_t day : days) {
        const float one = 1.0f;
        BYTE record[8];
        std::memcpy(record, &day, 4);
        std::memcpy(record + 4, &one, 4);
        marks.InsertAt(marks.GetCount(), record, 1);
    }
    int first = -1;
    AlignBufToBars(m_pWork->GetData(), &first, m_pBars, m_nBarCount, &marks, 0, 0, 0, CYCLE_DAY, -1);
    return first;
}

// Answers one of three things: the number of events in the year when the event argument is
// omitted, the code or number from the key for field 0, or a date for another field. What cannot
// be found gives 0.
float CFncRunner::EventDateOf(const tagSTACK_SLOT& s, const tagSTACK_SLOT& y, const tagSTACK_SLOT& e,
                              const tagSTACK_SLOT& d)
{
    CFncDataProvider* data = Data();
    tagTABLE_SCHEMA schema;
    const std::shared_ptr<CStk> stk = TableStock(s, true);
    if (data == nullptr || stk == nullptr || !data->GetTableSchema("GRTSCH", schema))
        return 0;
    const CHisDataBuf& records = LoadTable(TABLE_GRTSCH, MarketCodeOf(*stk), stk->GetCode()).m_records;
    RequestTable(TABLE_GRTSCH, stk, std::string());
    // The year is taken from a text only; a number slot gives 0 and fails the range test below.
    const int year = y.nKind == VT_TEXT ? std::atoi(y.strText.c_str()) : 0;
    if (year < kFirstYear || year > kLastYear || records.GetRecordSize() < static_cast<int>(sizeof(stg::struGRTSCH)))
        return 0;
    std::vector<stg::struGRTSCH> ofYear;
    for (int i = 0; i < records.GetCount(); ++i) {
        const stg::struGRTSCH event = EventAt(records, i);
        if (event.key / kYearFactor == year)
            ofYear.push_back(event);
    }
    if (e.nKind == VT_NONE)
        return static_cast<float>(ofYear.size());
    const int field = FieldOf(schema, d);
    if (field < 0)
        return 0;
    const stg::struGRTSCH* found = nullptr;
    if (e.nKind == VT_TEXT) {
        const int code = CodeOf(kEventNames, e);
        const LONGLONG id = year * kYearFactor + code;
        // The binary search needs the stored records in ascending key order, which the filter by
        // year keeps. Code 3 in 2023 looks for key 20230003 exactly.
        const auto at = std::lower_bound(ofYear.begin(), ofYear.end(), id,
                                         [](const stg::struGRTSCH& r, LONGLONG v) { return r.key < v; });
        if (code == 0 || at == ofYear.end() || at->key != id)
            return 0;
        found = &*at;
        if (field == 0)
            return static_cast<float>(found->key % kEventCodes);
    } else {
        // A number picks the n-th event of the year, counted from 1 and cut to a whole number: 2.9
        // picks the second.
        const int n = TruncToInt(SlotNumber(e, m_nBarCount));
        if (n < 1 || n > static_cast<int>(ofYear.size()))
            return 0;
        found = &ofYear[static_cast<size_t>(n - 1)];
        // Gives the whole number after the year, where the branch by name gives just the event
        // code.
        if (field == 0)
            return static_cast<float>(found->key % kYearFactor);
    }
    return DateNumberOfYmd(DateField(*found, field));
}

// Returns one field of the n-th dividend record, counted from 1. An omitted or out-of-range n, or
// an unknown field, gives the number of records instead, so a caller can ask for the count first.
float CFncRunner::DividendField(const tagSTACK_SLOT& s, const tagSTACK_SLOT& f, const tagSTACK_SLOT& n)
{
    CFncDataProvider* data = Data();
    tagTABLE_SCHEMA schema;
    const std::shared_ptr<CStk> stk = TableStock(s, true);
    if (data == nullptr || stk == nullptr || !data->GetTableSchema("DIVDISX", schema))
        return 0;
    const CHisDataBuf& records = LoadTable(TABLE_DIVDISX, MarketCodeOf(*stk), stk->GetCode()).m_records;
    RequestTable(TABLE_DIVDISX, stk, std::string());
    // Records too short for the struct count as none, which keeps the reads below inside the
    // record.
    const int count = records.GetRecordSize() >= static_cast<int>(sizeof(stg::struDIVDISX)) ? records.GetCount() : 0;
    const int field = FieldOf(schema, f);
    const int index = n.nKind == VT_NONE ? 0 : RoundFloatToInt(SlotNumber(n, m_nBarCount));
    if (index < 1 || index > count || field < 0)
        return static_cast<float>(count);
    const BYTE* record = records.GetAt(index - 1);
    switch (field) {
    // Fields 0 and 1 share the first stored value: 20230002 gives 2023 and 2. Later fields
    // therefore sit one place lower, field 3 in value 2.
    case 0: return static_cast<float>(DividendValue(record, 0) / kYearFactor);
    case 1: return static_cast<float>(DividendValue(record, 0) % kYearFactor);
    case 3: case 7: case 9: case 10: return DateNumberOfYmd(DividendValue(record, field - 1));
    case 8: return static_cast<float>(DividendValue(record, field - 1));
    // A stored 25000 gives 2.5; field 8 above is a plain number and is not scaled.
    default: return static_cast<float>(DividendValue(record, field - 1)) / kFixedPoint;
    }
}
