// The program's own resources, which this folder hands to the window layer's loader before main()
// runs (BuiltInResources.cpp): the string table, the dialog templates, the menus, the accelerators, the bitmaps, the
// icons, the cursors.
#pragma once

#include <span>

#include "platform/res/DialogRes.h"
#include "platform/res/ResString.h"
#include "platform/res/ResTypes.h"

// Sorted by id without duplicates.
std::span<const tagRES_STRING> GetStringTable();
std::span<const tagDIALOG_RES> GetProgramDialogs();
// The option sheet's pages and the interface look dialog, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetOptionDialogs();
// The fee table's dialogs, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetBrokerDialogs();
// The order settings sheet's pages, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetTrustSettingDialogs();
// The market analysis tools' dialogs, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetAnalysisDialogs();
// The block analysis's modal dialogs, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetBlockAnaDialogs();
// The movement radar's windows, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetRadarDialogs();
std::span<const tagDIALOG_RES> GetScreeningDialogs();
// The back-test windows, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetBackTestDialogs();
// The option calculator, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetOptionCalcDialogs();
// The broker lookup and the sound player, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetNewsDialogs();
// The trading-system test's small windows, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetTradeSysDialogs();
// The internet quote client's option page and server dialog, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetInetDialogs();
// The data manager's dialogs (the custom index editor), which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetDataManagerDialogs();
// The self-defined data's dialogs (the text import), which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetSelfDataDialogs();
// The data manager's sheet pages (code table, clean), which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetDataManagerPages();
// The stored-record viewer and the chart data window, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetDataViewDialogs();
// The account book's properties and transaction dialogs, which GetProgramDialogs includes.
std::span<const tagDIALOG_RES> GetInvestDialogs();
std::span<const tagBITMAP_RES> GetProgramBitmaps();
std::span<const tagMENU_RES> GetProgramMenus();
std::span<const tagMENU_RES> GetFrameMenus();  // part of the program menus
std::span<const tagTOOLBAR_RES> GetProgramToolbars();
// The main frame's and the document templates' accelerators, under their menus' ids.
std::span<const tagACCEL_RES> GetProgramAccelerators();
// The chart window's cursors, under the numbers its cursor kinds name.
std::span<const tagCURSOR_RES> GetProgramCursors();
