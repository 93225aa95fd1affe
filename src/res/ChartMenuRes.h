// The chart view's context menus: resource ids and the positions of their pop-ups.
#pragma once

constexpr int IDR_CHART_BROWSE_MENU = 269;
constexpr int IDR_CHART_PERIOD_MENU = 205;
constexpr int IDR_CHART_INFO_COLUMN_MENU = 1772;
constexpr int IDR_CHART_RANGE_MENU = 204;       // 0 K-line bars, 1 the intraday chart
constexpr int IDR_CHART_DRAWING_MENU = 189;
constexpr int IDR_CHART_PRICE_AXIS_MENU = 158;
constexpr int IDR_CHART_TIME_AXIS_MENU = 162;
constexpr int IDR_CHART_OBJECT_MENU = 284;      // the pop-ups below

enum : int { CHART_POPUP_INDICATOR = 0, CHART_POPUP_SCREENING, CHART_POPUP_TRADE, CHART_POPUP_COLORK,
             CHART_POPUP_MAIN, CHART_POPUP_OVERLAY, CHART_POPUP_INTRADAY };
