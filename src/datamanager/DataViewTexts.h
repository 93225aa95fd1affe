// What the chart data window shows for one crosshair position: the 13 rows' names, values and
// colours, the title and the two lunar lines. Built from the bar the crosshair hands over, the
// security and the lunar table installed for the formulas. User-interface thread only (it reads
// the security's quote and bars).
#pragma once

#include <array>
#include <string>

#include "datamanager/DataViewPop.h"
#include "platform/base/WinTypes.h"

constexpr int kDataViewRows = 13;
constexpr COLORREF kDataViewRise = RGB(255, 0, 0);
constexpr COLORREF kDataViewFall = RGB(0, 128, 0);
constexpr COLORREF kDataViewPlain = RGB(0, 0, 0);

struct tagDATA_VIEW_TEXTS {
    std::string strTitle;
    std::array<std::string, kDataViewRows> names;
    std::array<std::string, kDataViewRows> values;
    std::array<COLORREF, kDataViewRows> colors{};
    std::string strLunarDate;     // month, day, solar term, moon phase
    std::string strLunarPillars;  // year, month and day pillars
};

// The template's row names, before a bar relabels them.
const std::array<const char*, kDataViewRows>& DataViewDefaultNames();

// False when the bar's time is no local date: the window then keeps what it showed.
bool BuildDataViewTexts(const tagDATA_VIEW_BAR& bar, tagDATA_VIEW_TEXTS& out);
