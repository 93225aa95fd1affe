// The order pane's price arithmetic and the order settings store.
#include <gtest/gtest.h>

#include <tuple>

#include "AutoTradeFixture.h"
#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "platform/sys/RegistryStore.h"

namespace {

using TrustPrices = CAutoTradeFixture;

}  // namespace

TEST(TrustPricesRounding, RoundsToTheNearestStepAndKeepsValuesWithoutAStep)
{
    struct Case {
        int value, step, rounded;
    };
    const Case cases[] = {{10001, 5, 10000}, {10002, 5, 10005}, {10005, 5, 10005}, {10003, 5, 10005},
                          {15234, 0, 15234}, {101, 2, 102},     {100, 1, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(CTrustPrices::RoundToStep(c.value, c.step), c.rounded) << c.value << " step " << c.step;
}

TEST_F(TrustPrices, PriceStepGoesByTheLettersBeforeTheFirstDigit)
{
    pane.prices.SetPriceSteps({{"XX", 9}});  // a second table changes nothing
    pane.prices.SetPriceSteps({});
    EXPECT_EQ(pane.prices.GetPriceStep("TXF1"), 5);
    EXPECT_EQ(pane.prices.GetPriceStep("TXF"), 5);
    EXPECT_EQ(pane.prices.GetPriceStep("TX1"), 0);
    EXPECT_EQ(pane.prices.GetPriceStep("MTX1"), 0);
}

TEST_F(TrustPrices, StopPricesByPercentOrStepsOnBothSides)
{
    struct Case {
        const char* what;
        const char* percentLoss;
        const char* lossDiff;
        const char* percentSplus;
        const char* splusDiff;
        const char* label;
        int side;
        float price;
        std::pair<int, int> stops;
    };
    const char* ignored = CVarietyConfig::kIgnored;
    const Case cases[] = {
        {"percent, buy", "2", ignored, "2", ignored, "TXF1", 0, 10003, {9805, 10205}},
        {"percent, sell", "2", ignored, "2", ignored, "TXF1", 1, 10003, {10205, 9805}},
        {"steps, buy", ignored, "3", ignored, "4", "TXF1", 0, 10001, {9985, 10020}},
        {"steps, sell", ignored, "3", ignored, "4", "TXF1", 1, 10001, {10015, 9980}},
        {"no price step", ignored, "0", ignored, "0", "MTX1", 0, 15234.7f, {15234, 15234}},
    };
    for (const Case& c : cases) {
        CVarietyConfig config = Config("TF", c.label, "0", "2");
        config.defaultPercentLoss = c.percentLoss;
        config.defaultLossDiff = c.lossDiff;
        config.defaultPercentSplus = c.percentSplus;
        config.defaultSplusDiff = c.splusDiff;
        SetConfigs({config});
        EXPECT_EQ(pane.prices.CalcStopPrices("TF", c.label, c.side, c.price), c.stops) << c.what;
    }
    // Without order defaults the last pair stays.
    EXPECT_EQ(pane.prices.CalcStopPrices("TF", "TXF1", 0, 500), std::make_pair(15234, 15234));
}

TEST_F(TrustPrices, AutoPriceByCloseModeAndSide)
{
    SetQuote(34, 1002);
    SetQuote(28, 998);
    SetQuote(53, 1100);
    SetQuote(54, 900);
    struct Case {
        const char* mode;
        int side;
        float price;
    };
    const Case cases[] = {{"0", 0, 1010}, {"0", 1, 990},  {"1", 0, 1002}, {"1", 1, 998},
                          {"2", 0, 1100}, {"2", 1, 900},  {"3", 0, -1},   {"", 0, -1}};
    for (const Case& c : cases) {
        const CVarietyConfig config = Config("TF", "TXF1", c.mode, "2");
        EXPECT_FLOAT_EQ(CTrustPrices::GetAutoPrice(&config, c.side, stock, 5), c.price) << c.mode << " " << c.side;
    }
    const CVarietyConfig config = Config("TF", "TXF1", "0", "2");
    EXPECT_FLOAT_EQ(CTrustPrices::GetAutoPrice(nullptr, 0, stock, 5), -1);
    EXPECT_FLOAT_EQ(CTrustPrices::GetAutoPrice(&config, 0, nullptr, 5), -1);
}

TEST_F(TrustPrices, DefaultLotsFromTheOrderDefaults)
{
    SetQuote(31, 12.9f);  // best ask's volume
    SetQuote(25, 7);      // best bid's volume
    struct Case {
        const char* what;
        const char* wtsl;
        int side;
        int openClose;
        bool withStock;
        int lots;
    };
    const Case cases[] = {
        {"-1 buys the ask's volume", "-1", 0, 0, true, 12},
        {"-1 sells into the bid's volume", "-1", 1, 0, true, 7},
        {"fixed", "4", 0, 0, true, 4},
        {"closing keeps its lots", "4", 0, 1, true, 99},
        {"no security", "4", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        CVarietyConfig config = Config("TF", "TXF1", "0", "2");
        config.defaultWtsl = c.wtsl;
        SetConfigs({config});
        int lots = 99;
        pane.prices.SetDefaultLots("TF", "TXF1", c.side, c.openClose, c.withStock ? stock : nullptr, lots);
        EXPECT_EQ(lots, c.lots) << c.what;
    }
    SetConfigs({Config("TF", "TXF2", "0", "2")});
    int lots = 99;
    pane.prices.SetDefaultLots("TF", "TXF1", 0, 0, stock, lots);
    EXPECT_EQ(lots, 0) << "no order defaults";
}

TEST_F(TrustPrices, AnEmptySettingsKeyGetsEveryDefaultWritten)
{
    CTrustOrderSettings settings;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    ASSERT_TRUE(settings.Load(registry));
    ASSERT_TRUE(OpenSettingsKey(registry, CTrustOrderSettings::kOrderSettingsKey, false));
    const std::pair<const char*, int> ints[] = {
        {"SendWithoutConfirm", 0}, {"FncSendWithoutConfirm", 0}, {"AutoDelPreWt", 1},     {"AutoResetWtBar", 0},
        {"AutoPrice", 0},          {"AlertClient", 0},           {"RefreshInterval", 30000}, {"OneKeyWtsl", 1},
        {"AccelerlatorOverride", 0}};
    for (const auto& [name, value] : ints) {
        int stored = -7;
        EXPECT_TRUE(registry.ReadInt(name, stored)) << name;
        EXPECT_EQ(stored, value) << name;
    }
    for (const char* name : {"AlertSound", "CjSound"}) {
        std::string stored = "x";
        EXPECT_TRUE(registry.ReadString(name, stored)) << name;
        EXPECT_EQ(stored, "") << name;
    }
    std::vector<std::string> names;
    registry.ReadKeyValues(names);
    EXPECT_EQ(names.size(), 11u);
}

TEST_F(TrustPrices, AShortRefreshPeriodIsInForceAsTheFloorAndStaysInTheStore)
{
    {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        ASSERT_TRUE(OpenSettingsKey(registry, CTrustOrderSettings::kOrderSettingsKey, true));
        registry.WriteInt("RefreshInterval", 2000);
        registry.WriteInt("AlertClient", 2);
        registry.WriteString("AlertSound", "/tmp/a.wav");
    }
    CTrustOrderSettings settings;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    ASSERT_TRUE(settings.Load(registry));
    EXPECT_EQ(settings.RefreshInterval, 10000);
    EXPECT_EQ(settings.AlertClient, 2);
    EXPECT_EQ(settings.AlertSound, "/tmp/a.wav");
    ASSERT_TRUE(OpenSettingsKey(registry, CTrustOrderSettings::kOrderSettingsKey, false));
    int stored = 0;
    ASSERT_TRUE(registry.ReadInt("RefreshInterval", stored));
    EXPECT_EQ(stored, 2000);
}

TEST_F(TrustPrices, SavedSettingsAreWhatTheNextStartReads)
{
    CTrustOrderSettings saved;
    saved.SendWithoutConfirm = 1;
    saved.FncSendWithoutConfirm = 1;
    saved.AutoDelPreWt = 0;
    saved.AutoResetWtBar = 1;
    saved.AutoPrice = 1;
    saved.AlertClient = 1;
    saved.RefreshInterval = 45000;
    saved.OneKeyWtsl = 9999;
    saved.AlertSound = "/home/u/按鈴.wav";
    saved.CjSound = "/home/u/fill.mp3";
    saved.AccelerlatorOverride = 1;
    {
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        ASSERT_TRUE(saved.Save(registry));
    }
    CRegistryStore::CurrentUser().Close();
    CRegistryStore::CurrentUser().Open(m_folder.Path());
    CTrustOrderSettings read;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    ASSERT_TRUE(read.Load(registry));
    EXPECT_EQ(std::tie(read.SendWithoutConfirm, read.FncSendWithoutConfirm, read.AutoDelPreWt, read.AutoResetWtBar,
                       read.AutoPrice, read.AlertClient, read.RefreshInterval, read.OneKeyWtsl, read.AlertSound,
                       read.CjSound, read.AccelerlatorOverride),
              std::tie(saved.SendWithoutConfirm, saved.FncSendWithoutConfirm, saved.AutoDelPreWt, saved.AutoResetWtBar,
                       saved.AutoPrice, saved.AlertClient, saved.RefreshInterval, saved.OneKeyWtsl, saved.AlertSound,
                       saved.CjSound, saved.AccelerlatorOverride));
}
