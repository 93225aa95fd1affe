// Helpers of the chart tests: the program's settings and fonts, a fake chart owner, a folder for
// the pictures the tests paint, and colour tests that allow for antialiased text.
#pragma once

#include <QTemporaryDir>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "app/GlobalSettings.h"
#include "BaseObject/BarPeriods.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartOwner.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/tests/FixedClock.h"
#include "platform/gdi/ImageList.h"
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
    BOOL IsReplayOrRecall() const override { return m_bReplay; }
    BOOL HidesDates() const override { return m_bHideDates; }
    void RequestDataRefresh() override { ++m_nRefreshes; }

    BOOL m_bBrowse = FALSE;
    BOOL m_bTodayMinutes = FALSE;
    int m_nPeriod = 8;
    BOOL m_bPrinting = FALSE;
    BOOL m_bReplay = FALSE;
    BOOL m_bHideDates = FALSE;
    int m_nRefreshes = 0;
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


// count bars of the period kind from first on, each a period after the one before (trading days
// for day bars), over a gentle wave of prices around 50; every bar trades.
inline std::unique_ptr<CStkHisData> MakeBars(int kind, time32_t first, int count)
{
    auto bars = std::make_unique<CStkHisData>(count, kind);
    time32_t t = first;
    float close = 50.0f;
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = (*bars)[i];
        const float next = 50.0f + 6.0f * std::sin(i / 7.0f) + 2.0f * std::sin(i / 2.3f) + i * 0.02f;
        bar.time = t;
        bar.fOpen = close;
        bar.fClose = next;
        bar.fHigh = std::max(close, next) + 0.6f;
        bar.fLow = std::min(close, next) - 0.6f;
        bar.fVolume = 1000.0f + 400.0f * std::fabs(next - close);
        bar.fAmount = bar.fVolume * next * 1000.0f;
        close = next;
        t = AddBarPeriods(t, kind, 1, nullptr, 0, nullptr);
    }
    return bars;
}

// The shared image list while it lives: image i filled with RGB(i, 100, 200).
class CTestImages {
public:
    static constexpr int kImages = 96;
    static COLORREF ColorOf(int i) { return RGB(i, 100, 200); }

    CTestImages()
    {
        CCanvas strip(16 * kImages, 16);
        for (int i = 0; i < kImages; ++i)
            strip.dc().FillSolidRect(16 * i, 0, 16, 16, ColorOf(i));
        m_list.Create(16, 16, ILC_MASK, kImages, 0);
        m_list.Add(&strip.bitmap(), RGB(255, 0, 255));
        SetSharedSmallImages(&m_list);
    }
    ~CTestImages() { SetSharedSmallImages(nullptr); }
    CTestImages(const CTestImages&) = delete;
    CTestImages& operator=(const CTestImages&) = delete;

private:
    CImageList m_list;
};

