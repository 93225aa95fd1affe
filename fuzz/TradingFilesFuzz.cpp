// The trading files: the fee table (Fee.dat of the System folder), the trading database
// (DATA\tc.db: the manager opens it, mends its schema and reads every kind of row) and the
// login's server list (TradeAddr2.xml of the installation, read as the login dialog opens).
// The fee table reads back to its own bytes; a database the manager made opens again clean.
#include <filesystem>

#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "trading/broker/Commission.h"
#include "trading/broker/dialogs/LoginDlg.h"
#include "trading/orderlink/AutoTradeLog.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommand.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/VarietyConfig.h"
#include "trading/orderlink/VarietyInfo.h"

namespace {

namespace fs = std::filesystem;

bool PassFees(const std::string& from, const std::string& to)
{
    CCommission fees;
    fees.SetFolder(from);
    if (fees.Load() != 1) return false;
    fees.SetFolder(to);
    return fees.Save() == 1;
}

// Every reader of the database once.
void ReadEverything(CTCManager& manager)
{
    manager.LoadActiveCommands();
    std::vector<CTradeCommand> commands;
    manager.LoadCommands("F1", "A1", {}, commands);
    std::vector<CVarietyInfo> contracts;
    std::unordered_map<std::string, std::string> labels;
    manager.LoadVarietyInfo(contracts, labels);
    std::vector<CVarietyConfig> configs;
    manager.LoadVarietyConfigs(configs);
    std::vector<tagAUTOTRADE_LOG> logs;
    manager.LoadAlertLog(logs, "19700101", "29991231");
    std::vector<CCjInfo> fills;
    manager.LoadTodayFills("F1", "A1", fills);
    manager.QueryHisFills("F1", "A1", "19700101", "29991231", fills);
    std::set<int> months;
    manager.LoadFillMonths(months, "F1", "A1");
}

// The database of the installation: copied in, opened and read, closed, copied out. True when
// it opened without a word.
bool PassDatabase(const std::string& from, const std::string& to)
{
    CFuzzStore world;
    const std::string data = world.Folder() + "DATA/";
    std::error_code ec;
    fs::create_directories(data, ec);
    if (!CopyFuzzFile(from + CTCManager::kDatabaseName, data + CTCManager::kDatabaseName)) return false;
    SetAppDir(world.Folder().substr(0, world.Folder().size() - 1));
    GetRecordingUiSink().Clear();
    {
        CTradeCommandTable table;
        CTCManager manager(table);
        manager.OpenDatabase();
        ReadEverything(manager);
    }
    const bool clean = GetRecordingUiSink().Calls().empty();
    SetAppDir("");
    return clean && CopyFuzzFile(data + CTCManager::kDatabaseName, to + CTCManager::kDatabaseName);
}

bool PassServerList(const std::string& from, const std::string&)
{
    EnsureUiApplication();
    SetAppDir(from.substr(0, from.size() - 1));
    {
        CLoginDlg dialog;
        if (dialog.CreateModeless()) dialog.DestroyWindow();
    }
    SetAppDir("");
    return false;
}

}  // namespace

int FuzzTradingFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {kFileFee, PassFees},
        {CTCManager::kDatabaseName, PassDatabase, false},
        {CLoginDlg::kListFileName, PassServerList},
    };
    return FuzzFileKinds("trading_files", kinds, data, size);
}
