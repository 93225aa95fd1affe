// Any numeric field of a security's stored table (SEQDATA) and of the Taiwanese and US economic
// series (TWECON, USECON): as a series laid on the bars, or the value of one record (a date in
// digits or "LAST"), or the position of the last record's bar ("BARPOS").
#include <algorithm>
#include <cstring>

#include "BaseObject/Stk.h"
#include "Wfl/DateDigits.h"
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

namespace {

constexpr int kFirstDayPeriod = 8;
constexpr int kLastDayPeriod = 12;
constexpr size_t kFullDateDigits = 8;

// The field a formula names: a column from 0, the record's date, or the bar position.
struct tagNAMED_FIELD {
    int nColumn = -1;        // SEQDATA: the float after the time; the economic series: its byte offset
    bool bDate = false;
    bool bBarPos = false;
    bool bSingleQuarter = false;
};

bool IsDayOrLonger(int period)
{
    return period >= kFirstDayPeriod && period <= kLastDayPeriod;
}

bool IsRefusedTable(int kind)
{
    return kind == TABLE_GRTSCH || kind == TABLE_STKBASC || kind == TABLE_DIVDISX;
}

// A field of a finance table named "E_xxx#S" (I_, C_ as well) is xxx's single-quarter form.
bool TakeSingleQuarterName(int kind, std::string& name)
{
    if (kind != TABLE_FINANCE || name.size() < 4 || (name[0] != 'E' && name[0] != 'I' && name[0] != 'C')
        || name[1] != '_' || name.compare(name.size() - 2, 2, "#S") != 0)
        return false;
    name.resize(name.size() - 2);
    return true;
}

// SEQDATA's field argument: a number (1-based column, 0 the date) or a name of the table.
bool SeqField(const tagTABLE_SCHEMA& schema, const tagSTACK_SLOT& slot, int barCount, tagNAMED_FIELD& field)
{
    if (slot.nKind == VT_NUMBER || slot.nKind == VT_SERIES) {
        field.nColumn = RoundFloatToInt(SlotNumber(slot, barCount)) - 1;
        field.bDate = field.nColumn == -1;
        return field.nColumn >= -1;
    }
    if (slot.nKind != VT_TEXT)
        return false;
    std::string name = UpperAscii(slot.strText);
    field.bDate = name == "DATE";
    field.bBarPos = name == "BARPOS";
    if (field.bDate || field.bBarPos)
        return true;
    field.bSingleQuarter = TakeSingleQuarterName(schema.nKind, name);
    const auto found = schema.fields.find(name);
    if (found == schema.fields.end())
        return false;
    field.nColumn = found->second;
    return true;
}

// An economic series' field: its byte offset after the time among the table's fields (from
// the second on); false for a text field or a name the table lacks.
bool EconomicField(const std::vector<stg::struRECFLD>& fields, const tagSTACK_SLOT& slot, tagNAMED_FIELD& field)
{
    const std::string name = slot.nKind == VT_TEXT ? UpperAscii(slot.strText) : std::string();
    field.bDate = name == "DATE";
    field.bBarPos = name == "BARPOS";
    if (field.bDate || field.bBarPos)
        return true;
    int offset = 0;
    for (size_t i = 1; i < fields.size(); ++i) {
        const stg::struRECFLD& f = fields[i];
        const std::string fieldName(f.name, strnlen(f.name, sizeof f.name));
        const int width = f.type == stg::kFieldChar ? 1 : f.type == stg::kFieldString ? f.width : 4;
        if (UpperAscii(fieldName) == name) {
            field.nColumn = offset;
            return f.type != stg::kFieldChar && f.type != stg::kFieldString;
        }
        offset += width;
    }
    return false;
}

// Whether the field fits the table's records (byte offsets for the economic series).
bool FitsRecords(const CHisDataBuf& records, const tagNAMED_FIELD& field, bool byOffset)
{
    if (field.nColumn < 0)
        return true;
    const long long end = 4 + (byOffset ? field.nColumn : 4LL * field.nColumn) + 4;
    return records.GetCount() == 0 || end <= records.GetRecordSize();
}

float FloatAt(const CHisDataBuf& records, int i, int offset)
{
    float v = 0;
    std::memcpy(&v, records.GetAt(i) + 4 + offset, sizeof v);
    return v;
}

void SetFloatAt(CHisDataBuf& records, int i, int offset, float v)
{
    std::memcpy(records.GetAt(i) + 4 + offset, &v, sizeof v);
}

// Cumulative quarterly figures into the figures of each quarter alone: the difference to the
// quarter before within the year; a quarter that does not follow one is 0 (but the first).
void ToSingleQuarters(CHisDataBuf& records, int column)
{
    int previousYear = 0, previousQuarter = 0;
    float previousValue = 0;
    for (int i = 0; i < records.GetCount(); ++i) {
        const int date = TimeToDateInt(records.GetTimeAt(i), 1);
        const int year = date / 10000, quarter = (date / 100 % 100 - 1) / 3 + 1;
        const float value = FloatAt(records, i, 4 * column);
        float single = 0;
        if (quarter == 1)
            single = value;
        else if (year == previousYear && quarter == previousQuarter + 1)
            single = value - previousValue;
        SetFloatAt(records, i, 4 * column, single);
        previousYear = year;
        previousQuarter = quarter;
        previousValue = value;
    }
}

// SEQDATA's record of a date: the cycle it is looked for in and whether only an exact match
// counts.
void SeqDateLookup(int kind, const std::string& digits, int& cycle, bool& exact)
{
    exact = false;
    switch (kind) {
    case TABLE_DAY: cycle = CYCLE_DAY; exact = digits.size() == kFullDateDigits; break;
    case TABLE_FINANCE: case TABLE_OPREFF: cycle = CYCLE_QUARTER; break;
    case TABLE_DEPSTK: cycle = CYCLE_DAY; break;
    case TABLE_MONREV: case TABLE_DRTHDM: cycle = CYCLE_MONTH; break;
    default: cycle = CYCLE_DAY; exact = true; break;
    }
}

void EconomicDateLookup(int days, int& cycle, bool& exact)
{
    const bool weekly = days == 7;
    cycle = weekly ? CYCLE_DAY : CycleOfPeriodDays(days);
    exact = !weekly && cycle == CYCLE_DAY;
}

// The record of a date written in digits, -1 when there is none (four digits are no date).
int RecordOfDate(const CHisDataBuf& records, const std::string& digits, int cycle, bool exact)
{
    const int key = ParseDateDigits(digits);
    if (key <= 0)
        return -1;
    return FindTimeIndex(cycle, records.GetData(), records.GetRecordSize(), records.GetCount(), key, exact ? 0 : 1,
                         exact ? 1 : 0);
}

// The value of the record a formula names by "LAST" or date digits (the date number for "DATE"
// and "BARPOS", else the float at the offset); barPos gives "BARPOS" of "LAST". Unchanged when
// there is no such record.
template <class BarPos>
void OneRecordValue(const CHisDataBuf& records, const tagNAMED_FIELD& field, const std::string& digits, int cycle,
                    bool exact, int offset, BarPos barPos, float& number)
{
    int record = records.GetCount() - 1;
    if (UpperAscii(digits) == "LAST") {
        if (field.bBarPos) {
            number = static_cast<float>(barPos());
            return;
        }
    } else {
        record = RecordOfDate(records, digits, cycle, exact);
    }
    if (record >= 0 && record < records.GetCount())
        number = field.bDate || field.bBarPos ? static_cast<float>(TimeToDateInt(records.GetTimeAt(record), 0))
                                              : FloatAt(records, record, offset);
}

bool CarriesForward(int kind, const tagNAMED_FIELD& field)
{
    if (kind == TABLE_MARGIN)
        return field.bDate || field.nColumn == 3 || field.nColumn == 4 || field.nColumn == 8 || field.nColumn == 13;
    if (kind == 9 || kind == TABLE_TOP || kind == TABLE_DAYTRADING)
        return field.bDate;
    return true;
}

int SeqAlignCycle(int kind, int period)
{
    if (kind == TABLE_MIN1)
        return CYCLE_MIN1;
    if (kind == TABLE_MIN5)
        return CYCLE_MIN5;
    return ChartTakesTableCycle(period) ? CycleOfTable(kind) : CYCLE_DAY;
}

int SeqPositionCycle(int kind, int period)
{
    if (kind == TABLE_MIN1)
        return CYCLE_MIN1;
    if (kind == TABLE_MIN5)
        return CYCLE_MIN5;
    return CoarserCycle(ChartCycle(period), CycleOfTable(kind));
}

}  // namespace

void CFncRunner::CallTableFunc3()
{
    const tagSTACK_SLOT* a = &SlotFromTop(2);
    switch (m_nCurFuncId) {
    case FNC_GRTSCH:
    case FNC_STKHANDLE: PushKernelResult(*this, 3, MarkEventDays(a[0], a[1], a[2])); return;
    case FNC_DIVDISX: {
        const float value = DividendField(a[0], a[1], a[2]);
        Pop(3);
        PushNumber(value);
        return;
    }
    default: break;  // TWECON, USECON
    }
    if (a[2].nKind != VT_TEXT) {
        PushKernelResult(*this, 3, EconomicSeries(a, nullptr));
        return;
    }
    float value = 0;
    EconomicSeries(a, &value);
    Pop(3);
    PushNumber(value);
}

void CFncRunner::CallTableFunc4()
{
    const tagSTACK_SLOT* a = &SlotFromTop(3);
    float value = 0;
    if (m_nCurFuncId == FNC_EVTHANDLE) {
        value = EventDateOf(a[0], a[1], a[2], a[3]);
    } else if (a[3].nKind != VT_TEXT) {
        PushKernelResult(*this, 4, SeqDataSeries(a, nullptr));
        return;
    } else {
        SeqDataSeries(a, &value);
    }
    Pop(4);
    PushNumber(value);
}

int CFncRunner::SeqDataSeries(const tagSTACK_SLOT* args, float* number)
{
    ClearWork();
    CFncDataProvider* data = Data();
    tagTABLE_SCHEMA schema;
    tagNAMED_FIELD field;
    const std::shared_ptr<CStk> stk = TableStock(args[0], true);
    const std::string table = args[1].nKind == VT_TEXT ? UpperAscii(args[1].strText) : std::string();
    if (data == nullptr || stk == nullptr || !data->GetTableSchema(table, schema) || IsRefusedTable(schema.nKind)
        || !SeqField(schema, args[2], m_nBarCount, field))
        return -1;
    const int kind = schema.nKind;
    if (!IsDayOrLonger(m_nPeriod) && kind != TABLE_MIN1 && kind != TABLE_MIN5)
        return -1;
    const CHisDataBuf& stored = LoadTable(kind, MarketCodeOf(*stk), stk->GetCode()).m_records;
    RequestTable(kind, stk, std::string());
    if (!FitsRecords(stored, field, false))
        return -1;
    CHisDataBuf quarters;
    const CHisDataBuf* records = &stored;
    if (field.bSingleQuarter) {
        quarters.Copy(stored);
        ToSingleQuarters(quarters, field.nColumn);
        records = &quarters;
    }
    if (number != nullptr) {
        const std::string& digits = args[3].strText;
        int cycle = CYCLE_DAY;
        bool exact = true;
        SeqDateLookup(kind, digits, cycle, exact);
        OneRecordValue(*records, field, digits, cycle, exact, 4 * field.nColumn,
                       [&] { return BarPositionOf(*records, SeqPositionCycle(kind, m_nPeriod)); }, *number);
        return -1;
    }
    if (records->GetCount() == 0 || field.bBarPos || m_pBars == nullptr || m_pWork->GetData() == nullptr)
        return -1;
    int first = -1;
    AlignBufToBars(m_pWork->GetData(), &first, m_pBars, m_nBarCount, records, field.bDate ? -1 : field.nColumn, 0,
                   CarriesForward(kind, field) ? 1 : 0, SeqAlignCycle(kind, m_nPeriod), -1);
    return first;
}

int CFncRunner::EconomicSeries(const tagSTACK_SLOT* args, float* number)
{
    ClearWork();
    CFncDataProvider* data = Data();
    const int kind = m_nCurFuncId == FNC_TWECON ? TABLE_TW_ECON : TABLE_US_ECON;
    const std::string series = args[0].nKind == VT_TEXT ? args[0].strText : std::string();
    if (data == nullptr || !IsDayOrLonger(m_nPeriod))
        return -1;
    const CTableCacheItem& table = LoadTable(kind, std::string(), series);
    RequestTable(kind, nullptr, series);
    const int days = data->GetKeyPeriod(std::string(), series, kind);
    tagNAMED_FIELD field;
    const CHisDataBuf& records = table.m_records;
    if (!EconomicField(table.m_fields, args[1], field) || !FitsRecords(records, field, true))
        return -1;
    const int seriesCycle = CycleOfPeriodDays(days);
    if (number != nullptr) {
        int cycle = CYCLE_DAY;
        bool exact = true;
        EconomicDateLookup(days, cycle, exact);
        OneRecordValue(records, field, args[2].strText, cycle, exact, field.nColumn,
                       [&] { return BarPositionOf(records, CoarserCycle(ChartCycle(m_nPeriod), seriesCycle)); }, *number);
        return -1;
    }
    if (records.GetCount() == 0 || field.bBarPos || m_pBars == nullptr || m_pWork->GetData() == nullptr)
        return -1;
    const int cycle = ChartTakesTableCycle(m_nPeriod) ? seriesCycle : CYCLE_DAY;
    int first = -1;
    AlignBufToBars(m_pWork->GetData(), &first, m_pBars, m_nBarCount, &records, field.bDate ? -1 : 0, 0, 1, cycle,
                   field.bDate ? -1 : field.nColumn);
    return first;
}

// Walking back from the last bar to the one in the last record's period (a bar before it takes
// the record before); its 1-based position, 0 when none.
int CFncRunner::BarPositionOf(const CHisDataBuf& records, int cycle) const
{
    if (records.GetCount() <= 1 || m_pBars == nullptr)
        return 0;
    int record = records.GetCount() - 1;
    for (int i = m_nBarCount - 1; i >= 0;) {
        const int order = CompareTimeInCycle(m_pBars[i].time, records.GetTimeAt(record), cycle, 0);
        if (order == 0)
            return i + 1;
        if (order > 0)
            --i;
        else if (--record < 0)
            return 0;
    }
    return 0;
}
