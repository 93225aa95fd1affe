// The two-argument functions over supplementary data: the futures market's institutional and
// large-trader tables (SDFR, DEJYR), the date of a table's newest record (EXTDATALDATE) and the
// texts of a security's basic data (STKBASC). FBSTDAT is in FncFirstMinute.cpp.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "BaseObject/Stk.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/SupplementTables.h"
#include "Wfl/ValueType.h"
#include "history/AlignBufToBars.h"
#include "history/TableSchemas.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kDayPeriod = 8;
constexpr char kFuturesMarket[] = "TF";
// Each STKBASC field is a zero-terminated text of its width + 1 bytes, in field order.
constexpr int kBasicWidths[] = {6, 6, 16, 1, 5, 2, 2, 40, 10, 20, 180, 13, 13, 50, 60, 60, 20, 20, 20,
                                20, 30, 13, 60, 45, 15, 78, 40, 30, 15, 15, 15, 8, 8, 8, 8, 1, 2};
constexpr int kBasicFields = static_cast<int>(std::size(kBasicWidths));

// LON, GAL, FGN, TOP as kinds 8 .. 11; SDFR and DEJYR as 12 and 13; 0 for another name.
int NewestDateKind(const std::string& table)
{
    static const char* const kNames[] = {"LON", "GAL", "FGN", "TOP", "SDFR", "DEJYR"};
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
        if (table == kNames[i])
            return TABLE_MARGIN + i;
    return 0;
}

// The text of field `index` of a basic-data record; empty when the record is too short for it
// or the text has no terminator.
std::string BasicField(const BYTE* record, int size, int index)
{
    int offset = 0;
    for (int k = 0; k < index; ++k)
        offset += kBasicWidths[k] + 1;
    const int room = kBasicWidths[index] + 1;
    if (offset + room > size)
        return {};
    const char* text = reinterpret_cast<const char*>(record + offset);
    const void* end = std::memchr(text, '\0', static_cast<size_t>(room));
    return end != nullptr ? Cp950ToUtf8(std::string(text, static_cast<const char*>(end))) : std::string();
}

}  // namespace

void CFncRunner::CallExtDataFunc()
{
    const tagSTACK_SLOT& a = SlotFromTop(1);
    const tagSTACK_SLOT& b = SlotFromTop(0);
    switch (m_nCurFuncId) {
    case FNC_SDFR: PushKernelResult(*this, 2, FuturesTable(TABLE_SDFR, a, b)); return;
    case FNC_DEJYR: PushKernelResult(*this, 2, FuturesTable(TABLE_DEJYR, a, b)); return;
    case FNC_FBSTDAT: PushKernelResult(*this, 2, FirstMinuteStats(a, b)); return;
    case FNC_EXTDATALDATE: {
        const float date = NewestTableDate(a, b);
        Pop(2);
        PushNumber(date);
        return;
    }
    default: {  // STKBASC
        const std::string text = BasicDataText(a, b);
        Pop(2);
        PushText(text);
        return;
    }
    }
}

// Column n of the table of the futures market's code s on the day bars, carried forward.
int CFncRunner::FuturesTable(int kind, const tagSTACK_SLOT& s, const tagSTACK_SLOT& n)
{
    ClearWork();
    CFncDataProvider* data = Data();
    if (s.nKind != VT_TEXT || n.nKind != VT_NUMBER || m_nPeriod != kDayPeriod || m_pBars == nullptr
        || m_pWork->GetData() == nullptr || data == nullptr || !data->HasMarket(kFuturesMarket))
        return -1;
    const int column = IntArg(n.fValue);
    if (column < 1)
        return -1;
    const CHisDataBuf& records = LoadTable(kind, kFuturesMarket, s.strText).m_records;
    const int code = TableRequestCode(kind);
    if (TakeRequestTurn(kFuturesMarket + s.strText, code))
        data->RequestMarketExtHist(kFuturesMarket, s.strText, code, m_spStk);
    if (records.GetCount() == 0 || 4 + 4LL * column > records.GetRecordSize())
        return -1;
    int first = -1;
    AlignBufToBars(m_pWork->GetData(), &first, m_pBars, m_nBarCount, &records, column - 1, 0, 1, CYCLE_DAY, -1);
    return first;
}

float CFncRunner::NewestTableDate(const tagSTACK_SLOT& s, const tagSTACK_SLOT& t)
{
    CFncDataProvider* data = Data();
    const int kind = t.nKind == VT_TEXT ? NewestDateKind(UpperAscii(t.strText)) : 0;
    if (kind == 0 || data == nullptr)
        return 0;
    const bool futures = kind == TABLE_SDFR || kind == TABLE_DEJYR;
    std::shared_ptr<CStk> stk;
    std::string code = s.nKind == VT_TEXT ? s.strText : std::string();
    std::string market = kFuturesMarket;
    if (!futures) {
        stk = TableStock(s, true);
        if (stk == nullptr)
            return 0;
        code = stk->GetCode();
        market = MarketCodeOf(*stk);
    }
    code = UpperAscii(code);
    const int request = TableRequestCode(kind);
    if (IsChartMode() && TakeRequestTurn(futures ? kFuturesMarket + code : stk->GetStkLabel(), request)) {
        if (futures)
            data->RequestMarketExtHist(kFuturesMarket, code, request, m_spStk);
        else
            data->RequestMktExtHist(stk, request);
    }
    return DateNumberOfYmd(data->GetNewestStoredDate(market, code, kind));
}

std::string CFncRunner::BasicDataText(const tagSTACK_SLOT& s, const tagSTACK_SLOT& f)
{
    CFncDataProvider* data = Data();
    tagTABLE_SCHEMA schema;
    const std::shared_ptr<CStk> stk = TableStock(s, true);
    if (data == nullptr || stk == nullptr || !data->GetTableSchema("STKBASC", schema))
        return {};
    const CHisDataBuf& records = LoadTable(TABLE_STKBASC, MarketCodeOf(*stk), stk->GetCode()).m_records;
    RequestTable(TABLE_STKBASC, stk, std::string());
    const auto field = f.nKind == VT_TEXT ? schema.fields.find(UpperAscii(f.strText)) : schema.fields.end();
    if (field == schema.fields.end() || field->second < 0 || field->second >= kBasicFields || records.GetCount() == 0)
        return {};
    return BasicField(records.GetAt(0), records.GetRecordSize(), field->second);
}
