// CSystemOptions: the system option store, "Option.ini" in the System folder, with one record
// per section (OptionRecords.h) that every subsystem reads by name. Load reads the file whole
// and fills the records; Save writes the records back into the file as it was read, so sections
// and keys this store does not know are kept as they stand, and writes it whole through a
// temporary file and a rename. A file that cannot be parsed is set aside as ".err" with one
// message and the defaults are used; a file that could not be read at all is never written over.
// The mail and text-message passwords live in the registry store (COptionSecrets).
// User-interface thread only.
#pragma once

#include <string>

#include "app/IniFile.h"
#include "settings/OptionRecords.h"

class COptionExchange;
class COptionSecrets;

class CSystemOptions {
public:
    enum class LoadResult { Loaded, Missing, Damaged, Unreadable };

    CSystemOptions();
    CSystemOptions(const CSystemOptions&) = delete;
    CSystemOptions& operator=(const CSystemOptions&) = delete;

    // Every record takes its defaults; the test windows' start dates are taken from now.
    void ResetToDefaults();
    // The window width of the ticker is cut to screenWidth when that is above 0. A password
    // found in the file is moved into the secrets store.
    LoadResult Load(const std::string& path, COptionSecrets& secrets, int screenWidth = 0);
    // False when the file could not be written, or was not read and must not be written over.
    bool Save(COptionSecrets& secrets);
    const std::string& GetPath() const { return m_ini.GetPath(); }

    tagSYSTEM_OPTIONS System;
    tagEXT_SPLIT_OPTIONS ExtSplit;
    tagTXT_FORMAT_OPTIONS TxtImport;
    tagTXT_FORMAT_OPTIONS TxtExport;
    tagDATA_ARCHIVE_OPTIONS DataArchive;
    tagSORTED_LISTS_OPTIONS SortedLists;
    tagSCROLL_MSG_OPTIONS ScrollMsg;
    tagHOT_FOCUS_OPTIONS HotFocus;
    tagOTHER_OPTIONS Other;
    tagDATA_MANAGE_OPTIONS DataManage;
    tagINFO_MINE_OPTIONS InfoMine;
    tagMCI_OPTIONS Mci;
    tagORDER_PLUGIN_OPTIONS OrderPlugin;
    tagTRADE_PLUGIN_OPTIONS TradePlugins;
    tagSAVE_CHART_OPTIONS SaveChart;
    tagINVEST_VIEW_OPTIONS InvestView;
    tagEMAIL_OPTIONS EMail;
    tagSMS_OPTIONS Sms;
    tagRADAR_OPTIONS MarketRadar;
    tagRADAR_OPTIONS WatchRadar;
    tagINDI_TMPL_OPTIONS IndiTmpl;
    tagCALC_MC_OPTIONS CalcMc;
    tagDISPLAY_OPTIONS Display;
    tagTEXT_VIEW_OPTIONS TextView;

private:
    void ExchangeSections(COptionExchange& x);
    void TakePasswords(COptionSecrets& secrets);
    bool KeepPasswords(COptionSecrets& secrets);

    CIniFile m_ini;
    bool m_bWritable = true;
};

extern CSystemOptions g_Options;

// The program's store: System\Option.ini of the installation (g_AppPaths) with the current
// user's registry store, after InitGlobalSettings and once the Qt application exists (the
// ticker's width is cut to the screen). Load also hands the values to the subsystems that keep
// copies (ApplySystemOptions); Save first takes back what they changed (TakeBackSystemOptions).
CSystemOptions::LoadResult LoadSystemOptions();
bool SaveSystemOptions();
