// The account file: the plain head, then the body (password text, holdings, transactions)
// scrambled with the password hash as the format requires; and the backups of earlier saves.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "formulas/EncryptXOR.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "invest/InvestLock.h"
#include "invest/InvestPasswords.h"
#include "invest/Invester.h"
#include "platform/base/Archive.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"

namespace {

constexpr UINT kReadChunk = 4096;
constexpr UINT kBodyGrowBytes = 1024;
constexpr size_t kStampLength = 12;  // "%y%m%d%H%M%S"

CUserDataFile MakeFile(const std::string& path)
{
    CUserDataFile::Options options;
    options.versionName = kInvestFileKindName;
    options.noBackup = true;  // the account keeps its own timestamped backups
    return CUserDataFile(path, kFileTypeInvest, options);
}

// The scrambled body has no stored length; it runs to the end of the file.
std::vector<BYTE> ReadRest(CArchive& ar)
{
    std::vector<BYTE> bytes;
    BYTE chunk[kReadChunk];
    while (UINT got = ar.ReadSome(chunk, kReadChunk)) bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

// Twelve digits with the year first, so later stamps sort after earlier ones within a century;
// empty when the time cannot be formed.
std::string NowStamp()
{
    std::tm tm{};
    char text[kStampLength + 1] = {};
    if (!LocalTime32(Time32Now(), &tm) || std::strftime(text, sizeof text, "%y%m%d%H%M%S", &tm) != kStampLength)
        return {};
    return text;
}

// A backup of the account: "<name>.<12 digits>".
bool IsBackupOf(const std::string& title, const std::string& name)
{
    // The length test comes first because the later ones index into the title. It also keeps
    // accounts apart: for "A" a title must have 14 characters, so a backup of "AB" does not match.
    if (title.size() != name.size() + 1 + kStampLength || title.compare(0, name.size(), name) != 0
        || title[name.size()] != '.')
        return false;
    return std::all_of(title.end() - kStampLength, title.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Every result but Missing is followed by a rebuild, though only Loaded returns TRUE. The result
// is kept because Save decides by it whether the existing file may be replaced.
BOOL CInvester::Load()
{
    std::unique_lock lock(GetInvestLock());
    CUserDataFile file = MakeFile(GetFilePath());
    m_loadResult = file.Load([&](CArchive& ar) { ReadContent(ar, file.GetLoadedVersion()); }, [&] { DiscardContent(); });
    if (m_loadResult == CUserDataFile::LoadResult::Missing) return FALSE;
    Rebuild();
    return m_loadResult == CUserDataFile::LoadResult::Loaded;
}

// Reads the head in the order WriteContent stores it. The two version tests skip fields that older
// files lack; the members then keep their values. The stored name is read merely to get past it,
// and m_strName stays.
void CInvester::ReadContent(CArchive& ar, UINT version)
{
    std::string storedName;
    ar >> storedName >> m_timeCreated >> m_strRemark >> m_nCurrency >> m_nKind;
    if (version >= kInvestMarginVersion) ar >> m_fMarginRatio;
    if (version >= kInvestHideClosedVersion) ar >> m_bHideClosed;
    ar >> m_nPasswordHash;
    CEncryptXOR cipher;
    cipher.SetKey(m_nPasswordHash);
    const std::vector<BYTE> scrambled = ReadRest(ar);
    std::vector<BYTE> plain = cipher.Decrypt(scrambled.data(), scrambled.size());
    CMemFile memory(plain.data(), static_cast<UINT>(plain.size()));
    CArchive body(&memory, CArchive::load);
    ReadBody(body);
    body.Close();
    // An account with a nonzero hash starts locked after loading.
    m_bLocked = m_nPasswordHash != 0;
}

void CInvester::ReadBody(CArchive& body)
{
    std::string password;
    body >> password;
    // A password text left by an older save becomes this system's verifier; it is never written again.
    if (!password.empty() && !CInvestPasswords::Has(m_strName) && CEncryptXOR::HashString(password) == m_nPasswordHash)
        CInvestPasswords::Set(m_strName, password);
    m_holdings.Serialize(body);
    Serialize(body);
}

void CInvester::DiscardContent()
{
    DeleteAll();
    m_holdings.DeleteAll();
}

void CInvester::Serialize(CArchive& ar)
{
    SerializeItems(ar, kInvestArrayVersion, [](UINT) { return new CInvestItem; });
}

// The checks run before anything is written: a file of a newer version is left alone, and one that
// failed to load is set aside. A failed backup does not stop the save.
BOOL CInvester::Save()
{
    if (m_loadResult == CUserDataFile::LoadResult::NewerVersion) {
        ShowFileVersionError(kInvestFileKindName);
        return FALSE;
    }
    if (!SetAsideFailedFile()) return FALSE;
    BackUpFile();
    CUserDataFile file = MakeFile(GetFilePath());
    if (!file.Save([&](CArchive& ar) { WriteContent(ar); })) return FALSE;
    // The file now holds this content, so the next save must not refuse it or set it aside.
    m_loadResult = CUserDataFile::LoadResult::Loaded;
    return TRUE;
}

void CInvester::WriteContent(CArchive& ar)
{
    ar << m_strName << m_timeCreated << m_strRemark << m_nCurrency << m_nKind << m_fMarginRatio << m_bHideClosed
       << m_nPasswordHash;
    CMemFile memory(kBodyGrowBytes);
    {
        // The inner block closes the archive before the length is taken, since its buffered bytes
        // reach the memory file on closing.
        CArchive body(&memory, CArchive::store);
        body << std::string();  // the password text is not kept
        m_holdings.Serialize(body);
        Serialize(body);
        body.Close();
    }
    const UINT length = static_cast<UINT>(memory.GetLength());
    // Detach gives up the buffer to this method, which frees it below; the length had to be read
    // before.
    BYTE* plain = memory.Detach();
    CEncryptXOR cipher;
    cipher.SetKey(m_nPasswordHash);
    const std::vector<BYTE> scrambled = cipher.Encrypt(plain, length);
    free(plain);
    ar.Write(scrambled.data(), static_cast<UINT>(scrambled.size()));
}

// True means the save may go on, also when nothing had failed or no file is there.
bool CInvester::SetAsideFailedFile() const
{
    const bool failed = m_loadResult == CUserDataFile::LoadResult::OtherKind
                        || m_loadResult == CUserDataFile::LoadResult::Damaged;
    const std::string path = GetFilePath();
    if (!failed || !CFile::Exists(path)) return true;
    // An earlier ".err" is kept too.
    if (!SetAsideFile(path).empty()) return true;
    ShowFileRWError(CFileException(CFileException::accessDenied, -1, path), path, FALSE);
    return false;
}

void CInvester::BackUpFile() const
{
    const std::string path = GetFilePath();
    const std::string folder = m_strFolder + kInvestBackupFolder;
    const std::string stamp = NowStamp();
    // A folder that already exists will do when creating it reports failure.
    if (!CFile::Exists(path) || stamp.empty() || (!CreateDirTree(folder) && !CFile::Exists(folder))) return;
    const std::string title = m_strName + "." + stamp;
    CopyFileReplacing(path, folder + "\\" + title + "." + kExtIVS);
    std::vector<std::string> backups = ListFileTitles(folder, kExtIVS);
    std::erase_if(backups, [&](const std::string& t) { return !IsBackupOf(t, m_strName); });
    // Drops entries from the front, which are the oldest if the list comes in name order. Adding
    // on the left avoids a subtraction that would wrap when there are fewer backups than are kept;
    // with 5 there and 3 kept, entries 0 and 1 go.
    for (size_t i = 0; i + kInvestBackupsKept < backups.size(); ++i)
        CFile::Remove(folder + "\\" + backups[i] + "." + kExtIVS);
}
