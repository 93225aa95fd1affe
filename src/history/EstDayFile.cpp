/*
 * Keeps numbered series in one block file, with a directory entry for each series. Opening checks
 * the head; a missing or rejected file leaves m_bToMake set, and then either Open or the first
 * Write with a buffer creates it. Read and Write find a series through EntryOffset, which relies
 * on the m_head that opening or creation has left.
 */
#include "history/EstDayFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/DiskIO.h"
#include "foundation/FileTypes.h"
#include "history/BlockRecords.h"
#include "history/HisDataBuf.h"
#include "platform/base/File.h"

namespace {

constexpr const char* kFileName = "ESTDAY.HES";

}  // namespace

CEstDayFile::CEstDayFile() = default;

CEstDayFile::~CEstDayFile()
{
    Close();
}

bool CEstDayFile::IsOpen() const
{
    return m_pFile && m_pFile->IsOpen();
}

void CEstDayFile::Close()
{
    m_bToMake = false;
    if (IsOpen())
        m_pFile->Close();
}

bool CEstDayFile::Open(const std::string& dataFolder)
{
    OpenIfPresent(dataFolder);
    return !m_bToMake || Create();
}

void CEstDayFile::OpenIfPresent(const std::string& dataFolder)
{
    Close();
    m_strPath = dataFolder;
    if (!m_strPath.empty() && m_strPath.back() != '/' && m_strPath.back() != '\\')
        m_strPath += '/';
    m_strPath += kFileName;
    m_pFile = std::make_unique<CDiskIO>(m_strPath, false, false);
    // A rejected file has been set aside by OpenExisting, so in both cases a new one is to be made
    // under this name.
    m_bToMake = !CFile::Exists(m_strPath) || !OpenExisting();
}

bool CEstDayFile::OpenExisting()
{
    tagHISFILE_HEAD head{};
    if (m_pFile->OpenExisting(false, false) && m_pFile->Read(&head, 0, sizeof head) == sizeof head &&
        head.nType == kFileTypeEstDay.nCode && head.nVersion == static_cast<int>(kFileTypeEstDay.nVersion) &&
        IsUsableHisHead(head)) {
        m_head = head;
        return true;
    }
    m_pFile->Close();
    SetAsideHisFile(m_strPath);
    return false;
}

bool CEstDayFile::Create()
{
    // Cleared before the attempt, so a failed creation is not tried again by later writes; they
    // return false until the file is opened anew.
    m_bToMake = false;
    if (!m_pFile->Open(true, false) || !WriteEmptyHisFile(*m_pFile, kFileTypeEstDay.nCode)) {
        m_pFile->Close();
        return false;
    }
    m_head = MakeHisFileHead(kFileTypeEstDay.nCode);
    return true;
}

LONGLONG CEstDayFile::EntryOffset(int n) const
{
    // Before a first successful open the head is all zero, so every n is refused. Close leaves the
    // head as it was, which is why callers check IsOpen as well.
    if (n < 0 || n >= m_head.nCapacity)
        return -1;
    return kHisHeadSize + static_cast<LONGLONG>(n) * HisEntrySizeOf(m_head);
}

int CEstDayFile::Read(CHisDataBuf& buf, int n)
{
    const LONGLONG entry = EntryOffset(n);
    int count = 0;
    std::vector<WORD> blocks;
    if (!IsOpen() || entry < 0 || !ReadHisEntry(*m_pFile, m_head, entry, &count, &blocks) || count <= 0)
        return 0;
    buf.SetRecordSize(kRecordSize);
    if (!buf.Grow(count * kRecordSize))
        return 0;
    const int read = ReadBlockRecords(*m_pFile, m_head, blocks.data(), buf.GetData(), kRecordSize, count, count, 0);
    buf.SetCount(read);
    buf.Sort();
    return read;
}

bool CEstDayFile::Write(const CHisDataBuf* buf, int n)
{
    if (!buf && m_bToMake)
        return true;  // a file not made yet holds no series to empty
    // The result shows in the IsOpen check below. Creation must come before EntryOffset, because
    // it fills in the m_head that the offset is computed from.
    if (buf && m_bToMake)
        Create();
    const LONGLONG entry = EntryOffset(n);
    if (!IsOpen() || entry < 0)
        return false;
    if (!buf) {
        // Only the entry's four-byte count is zeroed; the rest of the entry and the records in its
        // blocks stay as they are.
        const int zero = 0;
        return m_pFile->Write(&zero, static_cast<ULONGLONG>(entry + HisEntryHeadSize(m_head.nVersion)), 4);
    }
    int oldCount = 0;
    std::vector<WORD> blocks;
    if (buf->GetRecordSize() != kRecordSize || !ReadHisEntry(*m_pFile, m_head, entry, &oldCount, &blocks))
        return false;
    // With 10 blocks of 100 records, for example, the limit is 1000, and a buffer of 1200 is
    // stored from record 200 on, so the oldest are left out.
    const int limit = m_head.nBlocksPerEntry * m_head.nRecordsPerBlock;
    const int take = std::min(buf->GetCount(), limit);
    const BYTE* first = take > 0 ? buf->GetAt(buf->GetCount() - take) : buf->GetData();
    return WriteBlockRecords(*m_pFile, m_head, entry, blocks.data(), first, kRecordSize, oldCount, 0, take, take,
                             false) == take;
}

CEstDayFile& GetEstDayFile()
{
    static CEstDayFile file;
    return file;
}

int ReadHisDataBuf(CHisDataBuf* buf, int n)
{
    return buf ? GetEstDayFile().Read(*buf, n) : 0;
}

int WriteHisDataBuf(const CHisDataBuf* buf, int n, int mode)
{
    // Mode 3 holds back only a buffer's records: a null buf still reaches Write and empties the
    // series.
    if (mode != 3 || !buf)
        GetEstDayFile().Write(buf, n);
    return 0;
}
