// CStkBlock: telling the quote list of a change, and the quotes of its members over a past period.
#include "BaseObject/BlockListLink.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT kCancelledText = 65050;

CBlockListLink*& ListLink()
{
    static CBlockListLink* link = nullptr;
    return link;
}

// The period quote of one security between two times from its bars; unchanged without bars.
void FillPeriodQuote(CStk& stk, time32_t begin, time32_t end, int dayCount, bool useTicks, float floatShares)
{
    const std::unique_ptr<CStkHisData> bars =
        useTicks ? stk.GetPeriodData(PERIOD_TICK, 1) : stk.GetPeriodData(PERIOD_DAY, dayCount);
    if (!bars) return;
    stk.ResetQuote(false, true);
    const int first = bars->FindTime(begin, 0, 0);
    const int last = bars->FindTime(end, 1, 0);
    if (first >= 0 && last >= first)
        bars->CalcRangeReport(&stk.GetReport2(), first, last, floatShares, stk.shared_from_this());
    else if (!bars->IsEmpty())
        stk.GetReport2().fPrevClose = bars->Last().fClose;
}

}  // namespace

CBlockListLink* GetBlockListLink()
{
    return ListLink();
}

void SetBlockListLink(CBlockListLink* link)
{
    ListLink() = link;
}

bool CStkBlock::SaveAndRefresh()
{
    if (CBlockListLink* link = GetBlockListLink()) link->OnBlockChanged(this);
    return Save(false);
}

bool CStkBlock::CalcHisPeriodQuotes(time32_t begin, time32_t end, int dayCount, bool useTicks)
{
    BeginProgress("正在生成歷史時段行情數據,\n\n請稍等...或取消.", 0, GetStkCount());
    bool done = true;
    const StkArray members = m_stks;  // the progress pump may change the block
    for (size_t i = 0; i < members.size(); ++i) {
        SetProgressPos(static_cast<int>(i));
        const float floatShares = members[i]->GetCapital(true);
        PumpWaitingMessages();
        if (IsProgressCancelled()) {
            AfxMessageBox(LoadStringEx(kCancelledText));
            done = false;
            break;
        }
        FillPeriodQuote(*members[i], begin, end, dayCount, useTicks, floatShares);
    }
    EndProgress();
    return done;
}
