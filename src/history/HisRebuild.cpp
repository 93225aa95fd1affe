/*
 * Rebuilds a market's block file by exporting its records, starting an empty file and importing
 * them again. The records are held in memory from before the export until the new file has read
 * back equal, and the old file waits under a backup name for that time. Up to the rename a failure
 * leaves the old file in place; after it, a failed comparison puts the backup back. The tick kind
 * takes a shorter path that drops the contents, as does the reset of the extended day data.
 */
#include "history/HisRebuild.h"

#include <map>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/ExportFile.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarStore.h"
#include "history/HisClean.h"
#include "history/HisDataBuf.h"
#include "history/HisExchange.h"
#include "history/HisMarketFiles.h"
#include "platform/base/File.h"
#include "platform/sys/RuntimeDir.h"
#include "platform/sys/SyncApi.h"

namespace {

constexpr int kTickKind = 2;
constexpr int kExtDayKind = 20;
constexpr int kExtValues = 13;

using StoredRecords = std::map<const CStk*, std::string>;

// Gives the records as raw bytes, with a length that allows embedded zeros. No records and a
// failed load both give an empty string.
std::string RecordsOf(CStk& stk, int kind)
{
    CHisDataBuf buffer;
    const int n = LoadDailyTableRecords(stk, kind, buffer, false);
    return n > 0 ? std::string(reinterpret_cast<const char*>(buffer.GetData()),
                               static_cast<size_t>(n) * static_cast<size_t>(buffer.GetRecordSize()))
                 : std::string();
}

// Compares bytes, not values: unfilled extended values are NaN, and as floats they would differ
// even from themselves. Every security in stks must have a key in before, or at() throws.
bool ReadsBack(const StkArray& stks, int kind, const StoredRecords& before)
{
    for (const StkHandle& stk : stks)
        if (RecordsOf(*stk, kind) != before.at(stk.get())) return false;
    return true;
}

// The temporary file of the program's private folder, made new (an existing name or link is
// refused) and removed however the rebuild ends; empty path when it could not be made. The name
// carries the process, since the folder is shared by every process of this user.
class CRebuildFile {
public:
    CRebuildFile() : m_path(TemporaryPath())
    {
        if (m_path.empty()) return;
        CFile::Remove(m_path);  // left by a run that did not end
        CExportFile file;
        // When the file cannot be made the path is emptied, which tells the caller and also keeps
        // the destructor from deleting a file this object did not make.
        if (!file.Create(m_path, CExportFile::EOpen::createNew)) m_path.clear();
    }
    ~CRebuildFile()
    {
        if (!m_path.empty()) CFile::Remove(m_path);
    }
    CRebuildFile(const CRebuildFile&) = delete;
    CRebuildFile& operator=(const CRebuildFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    static std::string TemporaryPath()
    {
        const std::string folder = CRuntimeDir::Path();
        if (folder.empty()) return {};
        // Process 1234 gets "rebuild-1234.tmp". Two rebuilds at once in one process would share
        // the name.
        return folder + "/rebuild-" + std::to_string(GetCurrentProcessId()) + ".tmp";
    }

    std::string m_path;
};

// The quote file, while it is open, made anew and empty.
bool RebuildQuoteFile(CHisMarketFiles& files)
{
    if (!files.IsOldTickFileOpen(false)) return false;
    // With false this closes the quote file and clears its offsets; both must happen before the
    // file is deleted.
    files.CloseRecallFile(false);
    CFile::Remove(files.GetQuoteFilePath());
    return files.CreateOldTickFile();
}

}  // namespace

bool RebuildHisFile(CStkMarket& market, int kind)
{
    int file = 0;
    CHisMarketFiles* files = market.GetHisFiles().get();
    if (kind == kTickKind) return files != nullptr && RebuildQuoteFile(*files);
    // Kinds below 20 are refused here, before anything is touched.
    if (kind < kExtDayKind || !HisBlockFileOf(kind, &file) || files == nullptr || !files->Files().IsOpen(file))
        return false;
    StkArray stks;
    StoredRecords before;
    for (const StkHandle& stk : market.GetStks()) {
        if (!HasStoredEntry(*stk, kind)) continue;
        stks.push_back(stk);
        // Taken while the old file is still open; it is the measure for ReadsBack later.
        before[stk.get()] = RecordsOf(*stk, kind);
    }
    CRebuildFile temporary;
    if (temporary.Path().empty() || stks.empty()) return false;
    const int exported = kind == kExtDayKind ? ExportExtDataFile(stks, temporary.Path(), kExtValues, 0, 0)
                                             : ExportDailyTables(stks, kind, temporary.Path(), 0, 0);
    // The last exit before the file is closed: with nothing exported there would be nothing to
    // import back.
    if (exported <= 0) return false;
    COldHisFiles& set = files->Files();
    const std::string path = set.GetPath(file);
    const std::string backup = path + ".BAK";
    set.Close(file, true);
    // The file must be closed to be renamed. If that fails, it is still under its own name and is
    // simply reopened.
    if (!CFile::Rename(path, backup, true)) {
        set.Open(file);
        return false;
    }
    set.Open(file);
    if (kind == kExtDayKind)
        ImportExtDataFile(temporary.Path(), HIS_SAVE_REPLACE, 0, 0);
    else
        ImportDailyTables(temporary.Path(), HIS_SAVE_REPLACE, 0, 0);
    // The import clears the cache just for securities it took records for; this covers the rest
    // before the comparison.
    if (kind == kExtDayKind)
        for (const StkHandle& stk : stks) stk->ClearHisCache();
    if (ReadsBack(stks, kind, before)) {
        CFile::Remove(backup);
        return true;
    }
    // The old file comes back as it was.
    set.Close(file, true);
    // Takes the place of the rebuilt file, which had to be closed first, and is then opened again
    // under its usual name.
    CFile::Rename(backup, path, true);
    set.Open(file);
    return false;
}

void ResetExtDataFiles(CStkData& store)
{
    for (int i = 0; i < store.GetMarketArraySize(); ++i) {
        if (store.IsCustomIndexMarket(i)) continue;
        CHisMarketFiles* files = store.GetMarket(i)->GetHisFiles().get();
        if (files == nullptr || !files->Files().IsOpen(COldHisFiles::kExtDayFile)) continue;
        // Closing precedes the removal, and opening comes last so that the market goes on with an
        // empty file. Markets whose file is not open are left alone.
        files->Files().Close(COldHisFiles::kExtDayFile, true);
        CFile::Remove(files->Files().GetPath(COldHisFiles::kExtDayFile));
        files->Files().Open(COldHisFiles::kExtDayFile);
    }
}
