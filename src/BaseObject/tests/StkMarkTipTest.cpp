#include "BaseObject/StkMarkTip.h"

#include <gtest/gtest.h>

#include <memory>

#include "BaseObject/Stk.h"
#include "foundation/SharedImages.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/tests/GdiTestSupport.h"

namespace {

constexpr int kImages = 96;

// Image i of the list is filled with RGB(i, 100, 200).
class CNumberedImages {
public:
    CNumberedImages()
    {
        CCanvas strip(16 * kImages, 16);
        for (int i = 0; i < kImages; ++i)
            strip.dc().FillSolidRect(16 * i, 0, 16, 16, RGB(i, 100, 200));
        list.Create(16, 16, ILC_MASK, kImages, 0);
        list.Add(&strip.bitmap(), RGB(255, 0, 255));
        SetSharedSmallImages(&list);
    }
    ~CNumberedImages() { SetSharedSmallImages(nullptr); }

    CImageList list;
};

TEST(DrawStockMark, DrawsImage80PlusTheMarkAndReturnsTheMark)
{
    CNumberedImages images;
    struct Case { int markWord; int mark; COLORREF at; };
    const Case cases[] = {
        {0x13, 3, RGB(83, 100, 200)},     // the bits above the low four are not the mark
        {10, 10, RGB(90, 100, 200)},
        {0x10, 0, RGB(255, 255, 255)},    // no mark: nothing drawn
    };
    for (const Case& c : cases) {
        auto stk = std::make_shared<CStk>();
        stk->SetMarkWord(c.markWord);
        CCanvas canvas(40, 40);
        EXPECT_EQ(DrawStockMark(&canvas.dc(), stk, 5, 7), c.mark) << c.markWord;
        EXPECT_EQ(canvas.At(5, 7), c.at) << c.markWord;
        EXPECT_EQ(canvas.At(20, 22), c.at) << c.markWord;
        EXPECT_EQ(canvas.At(21, 23), RGB(255, 255, 255)) << c.markWord;
    }
    CCanvas canvas(40, 40);
    EXPECT_EQ(DrawStockMark(&canvas.dc(), nullptr, 5, 7), 0);
}

TEST(FormatStockTip, ReadsTheRangeRecordInRecallAndTheQuoteOtherwise)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode("1101");
    stk->SetName("台泥");
    tagSTK_REPORT& quote = stk->GetReport();
    quote.fLast = 45.6f;
    quote.fChangeRate = 1.25f;
    quote.fVolume = 12345;
    quote.fTurnover = 0.5f;
    quote.fVolumeRatio = 1.5f;
    quote.fFloatValue = 987654;
    quote.fPE = 12.75f;
    stk->GetReport2() = quote;
    stk->GetReport2().fLast = 50.25f;
    tagFINANCE_DATA finance{};
    finance.fValue[1 - 1] = 3000;
    finance.fValue[33 - 1] = 2.5f;
    finance.fValue[34 - 1] = 18.75f;
    finance.fValue[18 - 1] = 0.5f;
    stk->SetFinance(finance);

    EXPECT_EQ(FormatStockTip(stk, false),
              "台泥(1101)\r\n最新價:45.60\r\n漲幅:1.25%\r\n成交量:12345\r\n換手率:0.50%\r\n量比:1.50\r\n"
              "總股本:3000\r\n流通股:3000\r\n流通市值:987654\r\n每股收益:2.50\r\n每股淨資:18.75\r\n"
              "每股公積金:0.50\r\n市盈率:12.75");
    EXPECT_NE(FormatStockTip(stk, true).find("最新價:50.25\r\n"), std::string::npos);
    EXPECT_EQ(FormatStockTip(nullptr, false), "");
}

}  // namespace
