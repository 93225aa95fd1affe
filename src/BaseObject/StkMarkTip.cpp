/*
 * Draws a security's marker icon and formats its tip text. Both read the security directly and
 * return early for an empty handle, so callers need no check of their own.
 */
#include "BaseObject/StkMarkTip.h"

#include "BaseObject/Stk.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/ImageList.h"
#include "platform/res/ResString.h"

namespace {

constexpr int kMarkImageBase = 80;
constexpr UINT IDS_STOCK_TIP = 64918;
// The finance words the tip shows as earnings, net assets and reserve per share.
constexpr int kTipEarningsWord = 33;
constexpr int kTipNetAssetsWord = 34;
constexpr int kTipReserveWord = 18;

}  // namespace

int DrawStockMark(CDC* pDC, const StkHandle& stk, int x, int y)
{
    if (!stk)
        return 0;
    const int mark = stk->GetMark();
    CImageList* images = GetSharedSmallImages();
    // Mark 3 draws image 83. The mark is returned even when the image list is missing and nothing
    // is drawn.
    if (mark != 0 && images != nullptr)
        images->Draw(pDC, kMarkImageBase + mark, POINT{x, y}, ILD_TRANSPARENT);
    return mark;
}

std::string FormatStockTip(const StkHandle& stk, bool recall)
{
    if (!stk)
        return std::string();
    const tagSTK_REPORT& r = recall ? stk->GetReport2() : stk->GetReport();
    // The arguments must keep the order and types of the placeholders in the resource string,
    // since the compiler can't check them against text loaded at run time.
    return FormatStdString(LoadResString(IDS_STOCK_TIP).c_str(), stk->GetName().c_str(), stk->GetCode().c_str(),
                           r.fLast, r.fChangeRate, r.fVolume, r.fTurnover, r.fVolumeRatio,
                           stk->GetFinanceValue(kFinanceFloatShares), stk->GetCapital(true), r.fFloatValue,
                           stk->GetFinanceValue(kTipEarningsWord), stk->GetFinanceValue(kTipNetAssetsWord),
                           stk->GetFinanceValue(kTipReserveWord), r.fPE);
}
