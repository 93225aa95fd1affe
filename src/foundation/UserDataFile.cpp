/*
 * Loads and saves one user-data file, replacing it by a rename only after the new content is
 * written whole. Load first tries the temporary file of an interrupted save and then the file
 * itself, both through ReadHeadAndContent. The outcome stays in m_lastLoad, where the next Save
 * looks to decide whether the file on disk must first be moved aside. Save then writes the
 * temporary file, backs up the current one and renames, in that order.
 */
#include "foundation/UserDataFile.h"

#include <vector>

#include "foundation/BaseArray.h"
#include "foundation/FileMessages.h"
#include "foundation/SetAsideFile.h"
#include "platform/sys/UiService.h"
#include "platform/base/Archive.h"

namespace {

constexpr int kArchiveBuffer = 4096;
constexpr UINT kCopyChunk = 65536;

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The copy is made under a new name with the file's own mode and then renamed, so a backup left
// by an older version with a wider mode is replaced rather than rewritten in place.
bool CopyWholeFile(const std::string& from, const std::string& to, unsigned mode)
{
    const std::string temp = to + ".tmp";
    CFile::Remove(temp);
    CFile source, target;
    if (!source.Open(from, CFile::modeRead) || !target.Open(temp, CFile::modeCreate | CFile::modeWrite, nullptr, mode))
        return false;
    try {
        std::vector<BYTE> buffer(kCopyChunk);
        while (UINT got = source.Read(buffer.data(), kCopyChunk))
            target.Write(buffer.data(), got);
        // Closed inside the try, so an error reported at the close also drops the copy. The old
        // backup stays untouched until the rename.
        target.Close();
    } catch (const CFileException&) {
        target.Abort();
        CFile::Remove(temp);
        return false;
    }
    if (CFile::Rename(temp, to, true))
        return true;
    CFile::Remove(temp);
    return false;
}

}  // namespace

CUserDataFile::CUserDataFile(std::string path, const tagFILE_TYPE& type)
    : CUserDataFile(std::move(path), type, Options{})
{
}

CUserDataFile::CUserDataFile(std::string path, const tagFILE_TYPE& type, Options options)
    : m_path(std::move(path)), m_type(type), m_options(std::move(options))
{
}

CUserDataFile::LoadResult CUserDataFile::Load(const Serializer& read, const std::function<void()>& discard)
{
    // Stays 0 unless a head of the right kind and a known version is read.
    m_loadedVersion = 0;
    if (TakeInterruptedSave(read, discard))
        return m_lastLoad = LoadResult::Loaded;
    CFile file;
    if (!file.Open(m_path, CFile::modeRead | CFile::shareDenyWrite))
        return m_lastLoad = LoadResult::Missing;
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    std::string cause;
    try {
        m_lastLoad = ReadHeadAndContent(ar, read, true);
        ar.Close();
    } catch (const CException& e) {
        ar.Abort();
        // The read may have filled part of the owner's objects before it threw.
        discard();
        cause = FileExceptionText(e, m_path);
        m_lastLoad = LoadResult::Damaged;
    }
    file.Abort();
    // Set aside at once, so that no save of this run and no later start meets it again.
    if (m_lastLoad == LoadResult::Damaged)
        SetAsideDamagedFile(m_path, LostText(), cause);
    return m_lastLoad;
}

bool CUserDataFile::TakeInterruptedSave(const Serializer& read, const std::function<void()>& discard)
{
    // Left by a CopyWholeFile to ".BAK" that was cut short.
    CFile::Remove(m_path + ".BAK.tmp");
    const std::string tempPath = m_path + ".tmp";
    CFile file;
    if (!file.Open(tempPath, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    bool whole = false;
    try {
        BYTE beyond = 0;
        // A byte left over after the content means that the reader and the file disagree, so the
        // file does not count as whole. The content must be read first for this test to mean
        // anything.
        whole = ReadHeadAndContent(ar, read, false) == LoadResult::Loaded && ar.ReadSome(&beyond, 1) == 0;
        ar.Close();
    } catch (const CException&) {
        ar.Abort();
    }
    file.Abort();
    if (!whole) {
        // Undoes a partial read and its version, so that Load can go on to read the main file into
        // empty objects.
        discard();
        m_loadedVersion = 0;
        CFile::Remove(tempPath);
        return false;
    }
    // A save that wrote its file whole and stopped before the rename: it finishes now.
    BackUpCurrent();
    CFile::Rename(tempPath, m_path, true);
    return true;
}

std::string CUserDataFile::LostText() const
{
    return m_options.versionName.empty() ? std::string() : m_options.versionName + "資料";
}

CUserDataFile::LoadResult CUserDataFile::Load(CBaseArray& content)
{
    return Load([&](CArchive& ar) { content.Serialize(ar); }, [&] { content.DeleteAll(); });
}

CUserDataFile::LoadResult CUserDataFile::ReadHeadAndContent(CArchive& ar, const Serializer& read, bool tell)
{
    int code = 0;
    UINT version = 0;
    ar >> code >> version;
    // The kind is checked before the version, which has meaning only within its own kind. Both
    // refusals come before read runs, so the owner's objects are untouched and need no discard.
    if (code != m_type.nCode)
        return LoadResult::OtherKind;
    if (version > m_type.nVersion) {
        if (tell)
            ShowFileVersionError(m_options.versionName.empty() ? FileNameOf(m_path) : m_options.versionName);
        return LoadResult::NewerVersion;
    }
    // Set before read runs, so that a serializer can ask GetLoadedVersion how to read an older
    // layout.
    m_loadedVersion = version;
    read(ar);
    return LoadResult::Loaded;
}

bool CUserDataFile::Save(const Serializer& write)
{
    if (!SetAsideFailedFile())
        return false;
    const std::string tempPath = m_path + ".tmp";
    // A temporary file left by a failed save would keep its own mode.
    CFile::Remove(tempPath);
    if (!WriteTemporary(tempPath, write))
        return false;
    // The backup waits until the temporary file is whole, so a failed write leaves the existing
    // ".BAK" as it was.
    if (!BackUpCurrent() && !m_options.backupFailure.empty()) {
        CFile::Remove(tempPath);
        AfxMessageBox(m_options.backupFailure);
        return false;
    }
    if (!CFile::Rename(tempPath, m_path, true)) {
        CFile::Remove(tempPath);
        ShowFileRWError(CFileException(CFileException::genericException, -1, m_path), m_path, FALSE);
        return false;
    }
    // The file on disk is now this object's own, so later saves no longer set it aside.
    m_lastLoad = LoadResult::Loaded;
    return true;
}

bool CUserDataFile::Save(CObject& content)
{
    return Save([&](CArchive& ar) { content.Serialize(ar); });
}

bool CUserDataFile::SetAsideFailedFile()
{
    // Damaged is included for a file that the load could not move away; when it was moved, the
    // existence check below ends the matter.
    const bool failed = m_lastLoad == LoadResult::OtherKind || m_lastLoad == LoadResult::NewerVersion
        || m_lastLoad == LoadResult::Damaged;
    if (!failed || !CFile::Exists(m_path))
        return true;
    // Replaces an earlier ".err" file.
    if (CFile::Rename(m_path, m_path + ".err", true))
        return true;
    ShowFileRWError(CFileException(CFileException::accessDenied, -1, m_path), m_path, FALSE);
    return false;
}

bool CUserDataFile::WriteTemporary(const std::string& tempPath, const Serializer& write)
{
    CFile file;
    CFileException error;
    if (!file.Open(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::osWriteThrough, &error,
                   m_options.createMode)) {
        ShowFileRWError(error, m_path, FALSE);
        return false;
    }
    try {
        // When write throws, the archive is destroyed during unwinding; the flag keeps its
        // destructor from flushing half-written content into the file.
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, kArchiveBuffer);
        // Code, then version: the order ReadHeadAndContent reads them in.
        ar << m_type.nCode << (m_options.writeVersion ? m_options.writeVersion : m_type.nVersion);
        write(ar);
        // The archive must empty its buffer into the file before the file is flushed and closed.
        // An exception from any of the three deletes the temporary file.
        ar.Close();
        file.Flush();
        file.Close();
        return true;
    } catch (const CException& e) {
        file.Abort();
        CFile::Remove(tempPath);
        ShowFileException(e, m_path);
        return false;
    }
}

bool CUserDataFile::BackUpCurrent() const
{
    // Nothing to back up counts as success, so a first save is not stopped.
    if (m_options.noBackup || !CFile::Exists(m_path))
        return true;
    const std::string backup = m_path + ".BAK";
    // Must come before the copy, which replaces ".BAK".
    if (m_options.keepSecondBackup && CFile::Exists(backup))
        CFile::Rename(backup, backup + "1", true);
    return CopyWholeFile(m_path, backup, m_options.createMode);
}
