// The radar windows' fixture: the radar's small store with both sets on the program's option
// records, the strength tracker and a fixed clock, the chart openers recorded, message boxes
// recorded. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "alerts/RadarArray.h"
#include "alerts/RadarMini.h"
#include "alerts/tests/RadarTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Dialog.h"
#include "settings/SystemOptions.h"

class RadarWindowTest : public ::testing::Test {
protected:
    RadarWindowTest()
    {
        g_Options.MarketRadar = {};
        g_Options.WatchRadar = {};
        GetRecordingUiSink().Clear();
    }
    ~RadarWindowTest() override
    {
        CDialog::SetModalHook({});
        ::DispatchWaitingMessages();
    }

    // A security with a quote: last price, change percent.
    StkHandle Quoted(const std::string& label, float last, float change, const std::string& name = "")
    {
        StkHandle stk = m_store.Stk(label);
        stk->GetReport().time = kNow;
        stk->GetReport().fLast = last;
        stk->GetReport().fChangeRate = change;
        if (!name.empty()) stk->SetName(name);
        return stk;
    }

    CFixedClock m_clock;
    CTempDir m_dir;
    CRadarTestStore m_store;
    CInstalledObject<CRadarArray, CRadarArray::kMarketList> m_market{CRadarArray::kMarketList, g_Options.MarketRadar,
                                                                    m_dir.Path() + "/"};
    CInstalledObject<CRadarArray, CRadarArray::kWatchList> m_watch{CRadarArray::kWatchList, g_Options.WatchRadar,
                                                                   m_dir.Path() + "/"};
    CInstalledObject<CRadarMini> m_tracker{g_Options.MarketRadar};
    CFakeWindowOpeners m_openers;
};
