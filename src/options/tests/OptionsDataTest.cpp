#include "options/OptionsData.h"

#include <gtest/gtest.h>

#include "BaseObject/tests/MarketTestSupport.h"
#include "options/OptionMessages.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MsgWnd.h"

namespace {

// Counts the rates notices it gets.
class CBoardWnd : public CMsgWnd {
public:
    CBoardWnd() { CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, 0); }
    int notices = 0;

protected:
    LRESULT OnRatesLoaded(WPARAM, LPARAM)
    {
        ++notices;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBoardWnd, CMsgWnd)
    ON_MESSAGE(WM_OPTION_RATES_LOADED, OnRatesLoaded)
END_MESSAGE_MAP()

StkHandle MakeStk(const std::string& code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    return stk;
}

TEST(OptionsData, ContractsAndTheirTotals)
{
    COptionsData options;
    const StkHandle call = MakeStk("TXO18000C4"), put = MakeStk("TXO17900P4");
    options.AddStk(put);
    options.AddStk(call);
    options.AddStk(call);  // once only
    EXPECT_EQ(options.GetContracts(), (StkArray{put, call}));
    options.GetTotals(call)->dVolume = 12;
    options.GetTotals(put)->dAmount = 3;
    options.ClearTotals();
    EXPECT_EQ(options.GetTotals(call)->dVolume, 0);
    EXPECT_EQ(options.GetTotals(put)->dAmount, 0);
    options.RemoveStk(put);
    EXPECT_EQ(options.GetContracts(), StkArray{call});
    EXPECT_EQ(options.GetTotals(put), nullptr);
    EXPECT_EQ(options.GetTotals(MakeStk("TXO1")), nullptr);
}

TEST(OptionsData, RatesFileIsKeptAndTheBoardsAreTold)
{
    CTempInstall install;
    const std::string path = install.Path() + "/rates.xml";
    COptionsData options;
    CBoardWnd board, closed;
    options.AddBoardWindow(board.GetSafeHwnd());
    options.AddBoardWindow(board.GetSafeHwnd());
    options.AddBoardWindow(closed.GetSafeHwnd());
    options.RemoveBoardWindow(closed.GetSafeHwnd());

    EXPECT_FALSE(options.LoadOptionRates(path));  // no file: nothing told
    EXPECT_EQ(board.notices, 0);
    WriteBytes(path, "<?xml version=\"1.0\" encoding=\"big5\"?><rates name=\"" + Utf8ToCp950("利率") + "\"/>");
    EXPECT_TRUE(options.LoadOptionRates(path));
    EXPECT_EQ(options.GetRatesText(), "<?xml version=\"1.0\" encoding=\"big5\"?><rates name=\"利率\"/>");
    EXPECT_EQ(board.notices, 1);
    EXPECT_EQ(closed.notices, 0);
    std::filesystem::remove(path);
    EXPECT_FALSE(options.LoadOptionRates(path));
    EXPECT_FALSE(options.GetRatesText().empty());  // the last text read stays
}

TEST(OptionsData, TheStoreFilesAndDropsItsOptionContracts)
{
    CFuturesInstall install;
    COptionsData options;
    CTestStore store(install);
    CStkMarket& tf = store.Market("TF");
    const StkHandle option = store->AddStkEx(&tf, "TXO18000C4", "台指選", "TXO", {});
    const StkHandle future = store->AddStkEx(&tf, "TXF1", "台指期", "TX", {});
    ASSERT_NE(option, nullptr);
    ASSERT_NE(future, nullptr);
    EXPECT_NE(store->AddStkEx(&tf, "TXO18100C4", "x", {}, {}), nullptr);  // a transient look is not filed
    EXPECT_EQ(options.GetContracts(), StkArray{option});
    store->RemoveStk(future);
    store->RemoveStk(option);
    EXPECT_TRUE(options.GetContracts().empty());
}

TEST(OptionsData, OnlyTheInstalledDataIsRemovedAsTheLink)
{
    auto first = std::make_unique<COptionsData>();
    COptionsData second;
    EXPECT_EQ(GetOptionListLink(), &second);
    first.reset();
    EXPECT_EQ(GetOptionListLink(), &second);
}

}  // namespace
