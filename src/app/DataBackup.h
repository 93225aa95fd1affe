// CDataBackup: copies chosen parts of the installation into a backup folder and back, keeping
// their paths relative to the installation folder. Links are never followed and nothing is
// written outside the folder being written to. Files are written to a temporary name and then
// renamed, so a failed copy leaves the old file. The folders the running data store holds
// open (DATA, StkBlock) are restored into a staging folder, which the next start puts in place
// before the store opens. Native paths; any thread, one operation at a time.
#pragma once

#include <array>
#include <filesystem>
#include <string>

class CDataBackup {
public:
    // In the order of the backup dialog's boxes.
    enum EItem { user, system, data, invest, blocks, dayBars, min5Bars, min1Bars, ticks, extended, itemCount };
    using Items = std::array<bool, itemCount>;

    struct tagRESULT {
        int nCopied = 0;
        int nFailed = 0;  // files that could not be written (the old ones stay)
        int nStaged = 0;  // of the copied: waiting for the next start
    };

    static constexpr const char* kStagingFolder = "RestorePending";

    static tagRESULT Backup(const std::filesystem::path& install, const std::filesystem::path& backup, const Items& items);
    static tagRESULT Restore(const std::filesystem::path& install, const std::filesystem::path& backup, const Items& items);
    // Puts the staged files in place and removes the staging folder; the files moved.
    static int ApplyStaged(const std::filesystem::path& install);
};
