/*
 * Installs a waiting driver file in fixed steps: look for it, check its digest, back up the
 * current driver, then rename the new file over it. Each failed check or copy leaves through
 * Refuse before the rename, so the current driver keeps its place.
 */
#include "quotedriver/DriverUpdate.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "foundation/DebugOutput.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "quotedriver/Sha256.h"

namespace fs = std::filesystem;

namespace {

CDriverUpdate::Result Refuse(const std::string& why)
{
    OutputDebugLine("driver update refused: " + why);
    return CDriverUpdate::refused;
}

}  // namespace

std::string CDriverUpdate::ReadChecksum(const std::string& path)
{
    std::ifstream in(path);
    std::string digest;
    // Only the first word is read, so a file name after the digest is ignored; a missing or empty
    // file fails here too.
    if (!(in >> digest) || digest.size() != 64)
        return {};
    for (char& c : digest) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return digest;
}

CDriverUpdate::Result CDriverUpdate::Apply(const std::string& systemDir)
{
    const std::string driver = MapPath(systemDir + "/" + kDriverName);
    const std::string pending = MapPath(driver + kPendingSuffix);
    std::error_code ec;
    if (!fs::is_regular_file(pending, ec))
        return noUpdate;
    const std::string expected = ReadChecksum(MapPath(pending + kChecksumSuffix));
    if (expected.empty())
        return Refuse(pending + " has no valid checksum file beside it");
    if (CSha256::FileHex(pending) != expected)
        return Refuse(pending + " does not match its checksum");
    if (fs::exists(driver, ec)) {
        // Through a temporary file forced to disk and a rename, so a cut leaves the old backup whole.
        const std::string backup = MapPath(driver + kBackupSuffix);
        if (!CopyFileReplacing(driver, backup))
            return Refuse("the running driver could not be kept as " + backup);
        fs::permissions(backup, fs::perms::owner_exec, fs::perm_options::add, ec);
    }
    // Set before the rename, so the file is already executable when it takes the driver's name.
    fs::permissions(pending, fs::perms::owner_exec | fs::perms::owner_read, fs::perm_options::add, ec);
    if (!CFile::Rename(pending, driver, true))
        return Refuse(pending + " could not take the driver's place");
    // Removed last and errors ignored: a leftover checksum without its update makes the next Apply
    // return noUpdate.
    fs::remove(pending + kChecksumSuffix, ec);
    return applied;
}
