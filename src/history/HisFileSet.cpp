/*
 * Opens history stores into a map from kind to shared storage, which the lookup and commit
 * functions then read. For a configured market the folder is resolved and must lie inside the data
 * folder, tables with the former extension are renamed if the last build calls for it, and then
 * the bar stores and the market's own tables are opened. A store enters the map only once it is
 * open. A failure ends the sequence and leaves the stores opened before it in the map.
 */
#include "history/HisFileSet.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "history/HisStorageKinds.h"
#include "history/OldHisFiles.h"
#include "history/TableSchemas.h"
#include "platform/sys/UiService.h"
#include "storage/RawStorage.h"
#include "storage/TSStorage.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOpenFailed = "檔案打開或創建失敗:";
constexpr const char* kFolderRefused = "市場資料夾不在資料目錄內:";
constexpr unsigned long kQdbNamesBuild = 180912;

// Splits the kinds between the two open functions: OpenGlobalStorage takes these,
// OpenMarketStorage refuses them.
bool IsGlobalKind(int kind)
{
    return kind == kKindBlockStore || kind == kKindTwEcon || kind == kKindUsEcon;
}

// Backslashes become slashes, so the path splits into the same parts where a backslash is not a
// separator.
fs::path Normalised(const std::string& path)
{
    std::string p = path;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return fs::path(p);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    return (Normalised(folder) / name).string();
}

std::shared_ptr<stg::CStorage> MakeStorage(bool raw)
{
    if (raw)
        return std::make_shared<stg::CRawStorage>();
    return std::make_shared<stg::CTSStorage>();
}

bool OpenInto(HisStorageMap& map, const tagHIS_STORAGE_KIND& kind, const std::string& market, const std::string& path)
{
    auto storage = MakeStorage(kind.bRaw);
    // Only the entrust kind asks for its keep days by market.
    const std::string keepMarket = kind.nKind == kKindEntrust ? market : std::string();
    const DWORD keep = static_cast<DWORD>(GetHisKeepDays(static_cast<unsigned>(kind.nKind), keepMarket.c_str()));
    storage->Open(path, market, static_cast<BYTE>(kind.nKind), keep, false, true);
    // Success is read from the storage after the call; one that did not open is dropped here and
    // never reaches the map.
    if (!storage->IsOpen()) {
        AfxMessageBox(kOpenFailed + path);
        return false;
    }
    map[kind.nKind] = std::move(storage);
    return true;
}

}  // namespace

bool ResolveMarketFolder(const std::string& dataFolder, const std::string& folder, std::string* canonical)
{
    std::error_code ec;
    const fs::path data = fs::weakly_canonical(Normalised(dataFolder), ec);
    fs::path wanted = Normalised(folder);
    // A relative folder is taken from the data folder; an absolute one stays as given but must
    // pass the same test below.
    if (wanted.is_relative())
        wanted = data / wanted;
    // The first call's error has to be looked at here, since a second call with the same ec would
    // clear it. Neither path needs to exist in full for weakly_canonical.
    const fs::path resolved = ec ? fs::path() : fs::weakly_canonical(wanted, ec);
    const fs::path inside = resolved.lexically_relative(data);
    // Compares whole path parts, not text: with data folder /data, /data2 becomes ../data2 and is
    // refused, although the strings start alike. "." is the data folder itself, and an empty
    // result means no relative path exists.
    if (ec || folder.empty() || inside.empty() || inside == "." || *inside.begin() == "..") {
        AfxMessageBox(kFolderRefused + folder);
        return false;
    }
    *canonical = resolved.string();
    return true;
}

bool IsBuildBeforeQdbNames(const std::string& stamp)
{
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), value);
    // A stamp that is empty, too large or not digits to its end counts as an old build, so the
    // rename is tried.
    if (error != std::errc() || end != stamp.data() + stamp.size())
        return true;
    return value < kQdbNamesBuild;
}

void RenameStgTables(const std::string& folder)
{
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(Normalised(folder), ec)) {
        const fs::path& path = item.path();
        if (path.extension() != ".stg" || item.is_directory(ec))
            continue;
        fs::path target = path;
        target.replace_extension(".qdb");
        // A .qdb file already there is kept and the .stg stays beside it. A failed rename is
        // passed over and the loop goes on.
        if (!fs::exists(target, ec))
            fs::rename(path, target, ec);
    }
}

bool OpenMarketStorage(HisStorageMap& map, const std::string& market, const std::string& folder, int kind)
{
    const tagHIS_STORAGE_KIND* k = FindHisStorageKind(kind);
    if (!k || IsGlobalKind(kind)) {
        AfxMessageBox(kOpenFailed + ("市場=" + market + ",檔案類型=" + std::to_string(kind)));
        return false;
    }
    // The schema is registered before the table's file is opened.
    if (k->pszTable)
        AddTableSchema(k->pszTable, kind, k->pFields, k->nFieldCount);
    return OpenInto(map, *k, market, JoinPath(folder, k->pszFile));
}

bool OpenGlobalStorage(HisStorageMap& map, int kind, const std::string& dataFolder, const std::string& blockFolder)
{
    const tagHIS_STORAGE_KIND* k = FindHisStorageKind(kind);
    if (!k || !IsGlobalKind(kind))
        return false;
    const std::string& folder = kind == kKindBlockStore ? blockFolder : dataFolder;
    return OpenInto(map, *k, "00", JoinPath(folder, k->pszFile));
}

bool OpenMarketHisSet(const tagHIS_MARKET_SET& market, HisStorageMap& map, COldHisFiles& oldFiles)
{
    // Without a configuration only the old files are tried, and the result is true even if none is
    // present.
    if (!market.bHasConfig) {
        for (int f = 0; f < COldHisFiles::kFileCount; ++f)
            oldFiles.OpenIfPresent(f);
        return true;
    }
    std::string folder;
    if (!ResolveMarketFolder(market.strDataFolder, market.strMarketFolder, &folder))
        return false;
    // Done before any store is opened, so no file is renamed while in use.
    if (IsBuildBeforeQdbNames(market.strLastBuild))
        RenameStgTables(folder);
    for (int kind : {kKindMin1, kKindMin5, kKindDay})
        if (!OpenMarketStorage(map, market.strCode, folder, kind))
            return false;
    oldFiles.OpenIfPresent(COldHisFiles::kExtDayFile);
    for (int kind : GetMarketTableKinds(market.strCode))
        if (!OpenMarketStorage(map, market.strCode, folder, kind))
            return false;
    // Called after the last table has opened, so the callback sees the market's full map.
    if (market.strCode == "OP" && market.onOptionsOpened)
        market.onOptionsOpened(map);
    return true;
}

std::shared_ptr<stg::CStorage> GetHisStorage(const HisStorageMap& map, int kind)
{
    auto it = map.find(kind);
    // The caller gets a share of the ownership, so the storage outlives its removal from the map
    // for as long as that share is held.
    return it == map.end() ? nullptr : it->second;
}

void CommitStorages(const HisStorageMap& map)
{
    for (const auto& [kind, storage] : map) {
        if (!storage)
            continue;
        storage->Commit(true, true);
        // A compaction's live copy takes the same writes, so it is committed on the same beat.
        if (auto* table = dynamic_cast<stg::CTSStorage*>(storage.get()))
            table->CommitLiveCopy(true);
    }
}
