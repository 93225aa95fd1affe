// The start-up step alone, over a frame's entries and a driver link of the test's own: what it
// joins reaches the one manager it makes, and its exit leaves every list.
#include <gtest/gtest.h>

#include "app/FrameEntries.h"
#include "chartview/ChartToolEntries.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupSteps.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "quotedriver/STKDRV.h"
#include "trading/orderlink/OrderClientChannel.h"
#include "trading/orderlink/PlugAutoTrade.h"

namespace {

// OnlyTheStep filters by this exact text, so it must equal the name the step is registered under.
// With a different spelling it would remove the whole list, and the check on steps.Names() would
// stop the test.
constexpr const char* kStep = "order client: auto-trade manager";

CStartupSteps OnlyTheStep()
{
    CStartupSteps steps;
    steps.AddAll(CStartupSteps::Program());
    for (const std::string& name : steps.Names())
        if (name != kStep)
            steps.Remove(name);
    return steps;
}

TEST(AutoTradeStartup, TheStepJoinsTheFrameTheDriverLinkAndCommand240AndItsExitLeavesThem)
{
    tagFRAME_ENTRIES frame;
    // Frame and driver link are in place before Start, because the step enters itself in the lists
    // of both.
    CProgramObject<tagFRAME_ENTRIES>::Install(&frame);
    CInstalledObject<CSTKDRV> link;
    GetRecordingUiSink().Clear();
    CStartupSteps steps = OnlyTheStep();
    ASSERT_EQ(steps.Names(), (std::vector<std::string>{kStep}));
    ASSERT_TRUE(steps.Start());

    PLUG_AUTOTRADE* manager = PLUG_AUTOTRADE::GetInstance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(CProgramObject<COrderClientChannel>::Get(), nullptr);
    // Comparing with a one-name vector also catches a step that joins a list twice or under a
    // second name.
    for (const auto& names : {frame.sendStrategyPositions.Names(), frame.checkOrderClient.Names(),
                              frame.closeSilentStrategyLinks.Names(), frame.getContractMonth.Names(),
                              frame.setContractMonth.Names(), frame.sendToOrderClient.Names(),
                              frame.shutdownAutoTrade.Names(), link->Entries().sendContractMonths.Names()})
        EXPECT_EQ(names, std::vector<std::string>{kStep});
    // The months go in through the driver link's list and 7 comes back out through the frame's, so
    // both entries must lead to the same manager.
    link->Entries().sendContractMonths.Each(ContractMonths{7, 8});
    EXPECT_EQ(frame.getContractMonth.FirstAnswer([](int month) { return month != 0; }), 7);
    frame.setContractMonth.Each(8);
    EXPECT_EQ(manager->GetNearMonth(), 8);
    ASSERT_TRUE(GetChartToolEntries().runPluginCommand);
    // Command 1 with no quote login ends in one recorded call carrying the not-logged-in text.
    GetChartToolEntries().runPluginCommand(1, std::string());
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u) << "no quote login here";
    EXPECT_EQ(calls[0].text, PLUG_AUTOTRADE::kNotLoggedInText);

    // Exit runs while frame and link still exist, since it takes the step's entries out of their
    // lists. The frame is a local object, so it is removed from its program slot before it goes
    // out of scope.
    steps.Exit();
    EXPECT_EQ(PLUG_AUTOTRADE::GetInstance(), nullptr);
    EXPECT_EQ(CProgramObject<COrderClientChannel>::Get(), nullptr);
    EXPECT_FALSE(GetChartToolEntries().runPluginCommand);
    EXPECT_TRUE(frame.sendStrategyPositions.IsEmpty());
    EXPECT_TRUE(frame.shutdownAutoTrade.IsEmpty());
    EXPECT_TRUE(link->Entries().sendContractMonths.IsEmpty());
    CProgramObject<tagFRAME_ENTRIES>::Remove(&frame);
    GetRecordingUiSink().Clear();
}

}  // namespace
