// What the option store hands to the subsystems that keep copies of its values: the market
// data model (securities and custom periods), the history store, the formula engine, the
// cost-distribution settings and the driver link; the indicator template list works on the
// store's bindings in place. The Make functions build each copy from g_Options, the option blocks
// and the current colour scheme; ApplySystemOptions installs them all (after a load and whenever
// the options change) and TakeBackSystemOptions takes into the store what the model's ex-rights
// dialog changed in its copy (before a save). User-interface thread, except GetFncSettings.
#pragma once

#include "BaseObject/StkOptions.h"
#include "Wfl/FncDataProvider.h"
#include "foundation/CycleHelpers.h"
#include "history/HisBarOptions.h"
#include "history/HisTextFormat.h"
#include "settings/OptionRecords.h"

class CCalcMcParam;

// The securities' options; the receiving flag of current is kept (the main frame sets it).
tagSTK_OPTIONS MakeStkOptions(const tagSTK_OPTIONS& current);
tagHIS_BAR_OPTIONS MakeHisBarOptions();
tagCUSTOM_PERIODS MakeCustomPeriods();
// The history store's copy of a bar text layout ("TXTDataFormat" or "TXTDataFormatExp").
tagTXTDATA_FORMAT MakeTxtDataFormat(const tagTXT_FORMAT_OPTIONS& options);
tagFNC_SETTINGS MakeFncSettings();
// The cost-distribution settings into the program's set.
void ApplyCalcMcParam(CCalcMcParam& param);

// The formula engine's copy as last installed; any thread (the program's data provider hands
// it to formula runs).
tagFNC_SETTINGS GetFncSettings();

// The driver link's request options: kinds 1 and 2 "補充即時線", 5 "補充F10資料", 6 "補充新聞公告";
// other kinds are always on.
bool IsRequestOptionOn(int kind);

void ApplySystemOptions();
void TakeBackSystemOptions();
