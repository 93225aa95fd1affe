// A fixture with an installation folder of its own: the market table, the paths, the
// settings, the installation folder and the recorded message boxes start afresh and are put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

class CInstallationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAppDir(m_dir.Path());
        GetRecordingUiSink().Clear();
        ResetGlobals();
    }
    void TearDown() override
    {
        ResetGlobals();
        SetAppDir("");
        GetRecordingUiSink().Clear();
    }
    static void ResetGlobals()
    {
        MarketInfos.clear();
        BuiltinMarkets.clear();
        MarketCount = NumOtherMarkets = 0;
        MainMarketCodes.clear();
        MainMarketCodeArray.clear();
        g_AppPaths = CAppPaths();
        g_GlobalSettings = CGlobalSettings();
    }
    std::string Path(const std::string& relative) const { return m_dir / relative; }

    CTempFolder m_dir;
};
