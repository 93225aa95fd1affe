// What the driver host hands on from the driver link to the rest of the program.
#include "app/shell/FrameDriverHost.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FrameTestSupport.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/WholeFile.h"
#include "options/OptionsData.h"

namespace {

// Calls CFrameDriverHost directly and checks the program objects it passes the news to: drawings
// waiting under a security's label, and the option data's volumes, rates and totals.
class FrameDriverHostTest : public FrameCoreTest {
protected:
    CFrameDriverHost m_host{m_core, *m_store};
};

}  // namespace

TEST_F(FrameDriverHostTest, SecuritiesTheDriverAddsReachTheDrawingsKeptForThem)
{
    CInstalledObject<CStkDrawObjects> drawings;
    drawings->SetStkData(&*m_store);
    // Filed without a security and known by its label alone, until OnStksAdded ties it to the
    // security just added to the store.
    CChartDrawObjects* pending = drawings->Add(nullptr, 8, "K");
    pending->SetKeyLabel("TW6488");
    pending->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));

    const StkHandle added = AddStk("TW", "6488");
    m_host.OnStksAdded({"TW6488"});
    EXPECT_EQ(pending->m_stk, added);
}

TEST_F(FrameDriverHostTest, TheDriversOptionFilesAreReadAndTheTotalsStartAgain)
{
    COptionsData options;
    const StkHandle contract = AddStk("TW", "O123");
    options.AddStk(contract);
    contract->GetReport().fVolume = 40;
    options.UpdateTotals({contract});
    const std::string data = m_store->GetDataFolder();
    std::filesystem::create_directories(data + "OP");
    ASSERT_TRUE(WriteWholeFile(data + "OP/prevol.txt", "O123 77\r\n"));
    m_host.ReloadOptionPrevVolume();
    EXPECT_EQ(options.GetPrevVolume("O123"), 77);
    // The report's volume of 40 went through UpdateTotals before the reload, so 0 here means the
    // totals were started again.
    EXPECT_EQ(options.GetTotals(contract)->dVolume, 0);

    // Totals are built once more, so that the rates reload has something to clear.
    options.UpdateTotals({contract});
    ASSERT_TRUE(WriteWholeFile(data + "rates.xml", "<rates><product code=\"TXO\"/></rates>"));
    m_host.ReloadOptionRates(data + "rates.xml");
    EXPECT_EQ(options.GetProductRates()->size(), 1u);
    EXPECT_EQ(options.GetTotals(contract)->dVolume, 0);
}
