// Helpers of the chart tests: the program's settings and fonts, a fake chart owner, a folder for
// the pictures the tests paint, and colour tests that allow for antialiased text.
#pragma once

#include <QTemporaryDir>

#include <string>

#include "app/GlobalSettings.h"
#include "chart/ChartOwner.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/tests/GdiTestSupport.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

// The option blocks with their defaults and the display fonts of the built-in scheme.
inline void InstallChartTestSettings()
{
    static CInstalledObject<CGlobalSettings> settings;
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
}

// Sets an option for one test and puts the default back afterwards.
class COptionScope {
public:
    COptionScope(EOption id, float value) : m_id(id), m_old(GetOptionValue(id)) { SetOptionValue(id, value); }
    ~COptionScope() { SetOptionValue(m_id, m_old); }
    COptionScope(const COptionScope&) = delete;
    COptionScope& operator=(const COptionScope&) = delete;

private:
    EOption m_id;
    float m_old;
};

class CFakeChartOwner : public CChartOwner {
public:
    BOOL IsBrowseMode() const override { return m_bBrowse; }
    BOOL IsTodayMinutes() const override { return m_bTodayMinutes; }
    int GetPeriod() const override { return m_nPeriod; }
    BOOL IsPrinting() const override { return m_bPrinting; }

    BOOL m_bBrowse = FALSE;
    BOOL m_bTodayMinutes = FALSE;
    int m_nPeriod = 8;
    BOOL m_bPrinting = FALSE;
};

// Pictures of a test run, kept when LWCHART_KEEP_GRABS is set (their paths are printed).
class CChartGrab {
public:
    CChartGrab() { m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("LWCHART_KEEP_GRABS")); }
    std::string Save(const CCanvas& canvas, const std::string& name) const
    {
        const std::string path = CImageGrab::SavePng(canvas.image(), m_dir.path().toStdString(), name);
        if (!qEnvironmentVariableIsEmpty("LWCHART_KEEP_GRABS"))
            std::printf("picture: %s\n", path.c_str());
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// Mostly red: the red of antialiased text over any background.
inline bool IsReddish(COLORREF c)
{
    return GetRValue(c) > 160 && GetGValue(c) < 110 && GetBValue(c) < 110;
}
