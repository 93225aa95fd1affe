// What the functions over the supplementary tables share: the runner's table cache, the
// throttled requests for fresher tables and the security a text argument names.
#include "BaseObject/Stk.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RequestThrottle.h"
#include "Wfl/SupplementTables.h"
#include "Wfl/ValueType.h"
#include "foundation/ProgramObject.h"

// Serves stored tables from a cache keyed by market, key and kind, and asks for fresher ones in
// chart mode at a throttled rate. An entry is reloaded only when its stored range changes; a
// failed load is kept as an empty table until then. Requests do not touch the cache, so new data
// appears through a changed range on a later LoadTable.
const CTableCacheItem& CFncRunner::LoadTable(int kind, const std::string& market, const std::string& key)
{
    CTableCacheItem& item = m_TableCache[{market + '/' + key, kind}];
    CFncDataProvider* data = Data();
    tagSTORED_RANGE range;
    if (data == nullptr || !data->QueryStoredTable(market, key, kind, range))
        range = tagSTORED_RANGE{};
    if (!(range == item.m_range))
        item.m_bLoaded = false;
    if (!item.m_bLoaded) {
        item.m_records.SetCount(0);
        item.m_fields.clear();
        if (data != nullptr && !data->LoadStoredTable(market, key, kind, 0, item.m_records, &item.m_fields))
            item.m_records.SetCount(0);
        item.m_bLoaded = true;
        item.m_range = range;
    }
    return item;
}

bool CFncRunner::TakeRequestTurn(const std::string& label, int key)
{
    CRequestThrottle* throttle = CProgramObject<CRequestThrottle>::Get();
    return throttle != nullptr && throttle->TakeTurn(label, key, Time32Now());
}

void CFncRunner::RequestTable(int kind, const std::shared_ptr<CStk>& stk, const std::string& series)
{
    CFncDataProvider* data = Data();
    const int code = TableRequestCode(kind);
    const bool marketWide = kind == TABLE_TW_ECON || kind == TABLE_US_ECON;
    // The market-wide tables need no security; every other kind does.
    if (!IsChartMode() || data == nullptr || code == 0 || (!marketWide && stk == nullptr))
        return;
    // The turn is asked for last, so a call that could not send anything never takes one.
    // Market-wide tables are throttled per series, the others per security.
    if (!TakeRequestTurn(marketWide ? series : stk->GetStkLabel(), code))
        return;
    if (marketWide)
        data->RequestMarketExtHist(std::string(), series, code, m_spStk);
    else if (kind == TABLE_MIN1 || kind == TABLE_MIN5 || kind == TABLE_DAY)
        data->RequestStkData(stk, kind, 0);
    else
        data->RequestMktExtHist(stk, code);
}

std::shared_ptr<CStk> CFncRunner::TableStock(const tagSTACK_SLOT& slot, bool allowId)
{
    // A number or an empty text means the current security, while an unknown name may give null.
    if (slot.nKind != VT_TEXT || slot.strText.empty())
        return m_spStk;
    CFncDataProvider* data = Data();
    return data != nullptr ? data->FindStk(slot.strText, allowId) : nullptr;
}

void CFncRunner::ClearWork()
{
    CDataArray& work = *m_pWork;
    // The buffer is resized only when the bar count differs, and is then zeroed with no valid bar.
    if (work.GetSize() != m_nBarCount)
        work.SetSize(m_nBarCount, -1);
    if (work.GetData() != nullptr)
        std::fill(work.GetData(), work.GetData() + m_nBarCount, 0.0f);
    work.SetFirstValid(-1);
}
