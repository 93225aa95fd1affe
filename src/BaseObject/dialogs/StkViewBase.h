// CStkViewBase: what the shared document asks of the views on it. Every view class opened on
// the shared document (chart view, quote list, options board, company text) also derives from
// it and says which it is; a view without it is passed over. User-interface thread only.
#pragma once

#include <memory>
#include <set>

#include "BaseObject/ShownHistory.h"
#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CLayoutItem;
using StkSet = std::set<std::shared_ptr<CStk>>;

enum class EStkViewRole { chart, quoteList, optionsBoard, companyText };

class CStkViewBase {
public:
    virtual ~CStkViewBase() = default;

    virtual EStkViewRole GetStkViewRole() const = 0;
    // The quote list shows history (on) or live quotes, keeping start and end when they are
    // not 0, and reloads; other views ignore it.
    virtual void SetHistoryRange(bool /*on*/, time32_t /*start*/, time32_t /*end*/) {}
    // The quote list computes and shows the quotes of the period from..to (from the ticks when
    // useTicks, else from the day bars, dayCount of them or all for 0); other views ignore it.
    virtual void SetHistoryPeriod(time32_t /*from*/, time32_t /*to*/, int /*dayCount*/, bool /*useTicks*/) {}
    // The main frame may close now; a view that is busy (the quote list's batch operation) asks
    // its work to stop and answers false, and the frame asks again shortly.
    virtual bool CanCloseNow() { return true; }
    // The securities the view shows and those it uses otherwise, for the driver's subscriptions.
    virtual void CollectStks(StkSet& /*shown*/, StkSet& /*used*/) const {}
    // What the view needs asked for again after a market reset (afterClose false), or the
    // history pairs of the post-close refresh (afterClose true: only `history` is read).
    virtual void CollectShownHistory(bool /*afterClose*/, tagSHOWN_HISTORY& /*needs*/) const {}

    // Window layouts: the view's own fields into an item (the frame stored the placement and
    // the application the kind) and back after its window was opened from one. The quote list
    // keeps its sheet, columns and block; a chart its chart fields; the company text its
    // security; an options board its three column sets.
    virtual void SaveLayoutFields(CLayoutItem& /*item*/) const {}
    virtual void ApplyLayoutFields(const CLayoutItem& /*item*/) {}
    // The block and list the view pages through (null list: the block's own).
    virtual void SetBlock(CStkBlock* /*block*/, const StkArray* /*list*/) {}
};
