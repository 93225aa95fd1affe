// The settings files: the user's market list (User\userMarket.xml, read as the start reads it),
// the internet quote servers (HqOnline.ini), the option settings and previous volumes the driver
// keeps (rates.xml, OP\prevol.txt), the lunar day table (System\lunar.dat), the options board's
// columns (optlyt.dat: one layout item) and the formula parameter sets (Params.dfp, naming the
// library's formulas). What reads and has a writer is written, read again and written to the
// same bytes.
#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "analysis/market/LunarDateInfo.h"
#include "app/AppPaths.h"
#include "app/LayoutItem.h"
#include "app/MarketInfos.h"
#include "app/MarketSettings.h"
#include "app/MarketTables.h"
#include "formulas/FmlParams.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "net/dialogs/InetDataServer.h"
#include "options/OptionsData.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/PathMap.h"
#include "platform/sys/RegistryStore.h"

namespace {

// The market list of an installation in the fuzz folder: copied in, loaded and written back as
// the start does, copied out.
bool PassUserMarkets(const std::string& from, const std::string& to)
{
    const std::string install = from + "install";
    CInstalledObject<CAppPaths> paths;
    CInstalledObject<CMarketInfos> markets;
    (*paths).BuildInstallPaths(install);
    const std::string file = (*paths).UserDir + CMarketSettings::kUserMarketFile;
    if (!CopyFuzzFile(from + CMarketSettings::kUserMarketFile, MapPath(file))) return false;
    CRegistryStore store;
    if (!store.Open(install + "/User")) return false;
    CBCGPRegImpl registry(store);
    InitMarketTables(*markets);
    InitMarketCodeList(*markets);
    CMarketSettings(*paths, *markets, registry).LoadMarkets();
    store.Close();
    return CopyFuzzFile(MapPath(file), to + CMarketSettings::kUserMarketFile);
}

bool PassQuoteServers(const std::string& from, const std::string& to)
{
    CRegistryStore secrets;
    if (!secrets.Open(from)) return false;
    CInetDataServer servers(secrets);
    servers.SetInstallFolder(from.substr(0, from.size() - 1));
    if (!servers.Load()) return false;
    servers.SetInstallFolder(to.substr(0, to.size() - 1));
    const bool saved = servers.Save();
    secrets.Close();
    return saved;
}

bool PassOptionFiles(const std::string& from, const std::string&)
{
    COptionsData options;
    options.LoadOptionListSettings(from + "rates.xml");
    options.LoadOptionRates(from + "rates.xml");
    options.LoadOptionPrevVolume(from + "prevol.txt");
    return false;
}

// The table is read and, when it holds, written in its own folder; then copied out.
bool PassLunarDays(const std::string& from, const std::string& to)
{
    CLunarDateInfo days;
    days.Load(from);
    return days.Save() && CopyFuzzFile(days.GetPath(), to + kFileLunar);
}

bool ReadItem(const std::string& bytes, CLayoutItem& item)
{
    std::string copy = bytes;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    try {
        item.Serialize(ar);
        ar.Close();
        return true;
    } catch (const CException&) {
        ar.Abort();
        return false;
    }
}

bool PassBoardColumns(const std::string& from, const std::string& to)
{
    CLayoutItem item;
    if (!ReadItem(ReadFuzzFile(from + "optlyt.dat"), item)) return false;
    const std::string bytes = ArchiveBytes(item);
    PutFuzzFile(to + "optlyt.dat", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

bool PassParameterSets(const std::string& from, const std::string& to)
{
    CFmlParams sets;
    sets.SetFolder(from);
    if (sets.LoadFile(&FuzzFormulaLibrary()) != 1) return false;
    sets.SetFolder(to);
    return sets.SaveFile() == 1;
}

}  // namespace

int FuzzSettingsFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {CMarketSettings::kUserMarketFile, PassUserMarkets},
        {CInetDataServer::kFileName, PassQuoteServers},
        {"rates.xml", PassOptionFiles},
        {"prevol.txt", PassOptionFiles},
        {kFileLunar, PassLunarDays},
        {"optlyt.dat", PassBoardColumns},
        {kFileParams, PassParameterSets},
    };
    return FuzzFileKinds("settings_files", kinds, data, size);
}
