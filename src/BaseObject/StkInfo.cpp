/*
 * Answers the volume ratio of an index and the terms of a security's category block. The ratio
 * works on a copy of the quote record and prefers the installed predictor, which is swapped
 * atomically.
 */
#include "BaseObject/StkInfo.h"

#include <atomic>
#include <cfloat>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"

namespace {

std::atomic<VolumePredictor> g_predictor{nullptr};
constexpr float kMinAmount = 0.5f;

}  // namespace

void SetVolumePredictor(VolumePredictor predictor)
{
    g_predictor.store(predictor);
}

float CalcIndexVolRatio(const std::shared_ptr<CStk>& stk)
{
    if (!stk) return 0;
    const tagSTK_REPORT report = stk->CopyReport();
    const int minutes = static_cast<int>(report.fMinutes);
    // The fraction is cut off before the second test: 1.5 minutes passes the first but becomes 1
    // and gives 0.
    if (!(report.fMinutes > 1) || minutes <= 1 || !stk->IsIndex() || !(report.fAmount > kMinAmount)) return 0;
    const VolumePredictor predictor = g_predictor.load();
    const float predicted = predictor ? predictor(stk, minutes) : 0.0f;
    if (predicted > FLT_MIN) return report.fAmount / predicted;
    // Without a usable prediction the amount is stretched over the whole day: 60 after 90 of 270
    // minutes gives 180.
    return report.fAmount / static_cast<float>(minutes) * static_cast<float>(stk->GetTradeMinutes());
}

int GetStkInfoCallback(const CStk* stk, int* kind, int* decimals, int* unit, int* parameter)
{
    const CStkMarket* market = stk ? dynamic_cast<const CStkMarket*>(stk->GetMarket()) : nullptr;
    // A null security, a market of another class or one without a type all end in a null block,
    // hence the defaults.
    const CStkBlock* block = market && market->GetType() ? market->GetType()->GetBlock(stk->GetCategoryKey()) : nullptr;
    if (kind) *kind = stk ? stk->GetKind() : STK_KIND_OTHER;
    if (decimals) *decimals = stk ? stk->GetPriceDecimals() : 2;
    if (unit) *unit = block ? block->m_nIndexUnit : 1;
    if (parameter) *parameter = block ? block->m_nIndexParam : 0;
    return 1;
}
