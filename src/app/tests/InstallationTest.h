// A fixture with an installation folder of its own: the program's settings objects (paths,
// market table, settings), made afresh as the application context makes them, the installation
// folder and the recorded message boxes start afresh and are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

class CInstallationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAppDir(m_dir.Path());
        GetRecordingUiSink().Clear();
    }
    void TearDown() override
    {
        SetAppDir("");
        GetRecordingUiSink().Clear();
    }
    std::string Path(const std::string& relative) const { return m_dir / relative; }
    CAppPaths& Paths() { return *m_paths; }
    const CAppPaths& Paths() const { return *m_paths; }
    CMarketInfos& Markets() { return *m_markets; }
    CGlobalSettings& Settings() { return *m_settings; }
    // As the next run of the program finds them.
    void ResetSettingsObjects()
    {
        Paths() = CAppPaths();
        Markets() = CMarketInfos();
        Settings() = CGlobalSettings();
    }

    CTempFolder m_dir;
    CInstalledObject<CAppPaths> m_paths;
    CInstalledObject<CMarketInfos> m_markets;
    CInstalledObject<CGlobalSettings> m_settings;
};
