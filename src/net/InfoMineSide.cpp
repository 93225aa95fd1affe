#include "net/InfoMineSide.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "foundation/DebugOutput.h"
#include "platform/base/FileLock.h"

namespace {

constexpr UINT kOpenFlags = CFile::modeReadWrite | CFile::shareDenyNone | CFile::osWriteThrough;
constexpr UINT kCreateFlags = kOpenFlags | CFile::modeCreate | CFile::modeNoTruncate;
constexpr UINT kRecordSize = sizeof(tagINFOMINE_RECORD);

std::uint32_t TextOffset(const tagINFOMINE_RECORD& rec)
{
    return static_cast<std::uint32_t>(rec.nTextOffset);
}

[[noreturn]] void ThrowLocked(const std::string& path)
{
    CFileException::ThrowOsError(EWOULDBLOCK, path);
}

// Creates the file when it is missing; false when it cannot be made.
bool OpenOrCreate(CFile& file, const std::string& path)
{
    return file.IsOpen() || file.Open(path, kCreateFlags);
}

}  // namespace

bool CInfoMineSide::Open(const std::string& base)
{
    Close();
    if (!m_index.Open(base + ".lst", kOpenFlags))
        return false;
    m_strBase = base;
    m_text.Open(TextPath(), kOpenFlags);
    return true;
}

void CInfoMineSide::Close()
{
    m_index.Abort();
    m_text.Abort();
}

int CInfoMineSide::GetRecordCount() const
{
    return m_index.IsOpen() ? static_cast<int>(m_index.GetLength() / kRecordSize) : 0;
}

void CInfoMineSide::ReadRecords(void* dest, int n)
{
    const UINT bytes = static_cast<UINT>(n) * kRecordSize;
    if (n > 0 && m_index.ReadAt(dest, bytes, 0) != bytes)
        CFileException::ThrowOsError(0, IndexPath());  // cut while reading
}

bool CInfoMineSide::ValidText(const tagINFOMINE_RECORD& rec) const
{
    const std::int32_t length = rec.nTextLength;
    return length >= 0 && length <= kMaxText && ULONGLONG{TextOffset(rec)} + length <= m_text.GetLength();
}

bool CInfoMineSide::ReadText(const tagINFOMINE_RECORD& rec, std::string& text)
{
    text.clear();
    if (!m_text.IsOpen())
        return false;
    if (!ValidText(rec)) {
        if (!m_bBadTextLogged)
            OutputDebugLine("Information mine " + m_strBase + ": a record points outside its text file; read as empty");
        m_bBadTextLogged = true;
        return false;
    }
    text.resize(static_cast<size_t>(rec.nTextLength));
    text.resize(m_text.ReadAt(text.data(), static_cast<UINT>(text.size()), TextOffset(rec)));
    return true;
}

bool CInfoMineSide::Append(const std::string& base, tagINFOMINE_RECORD rec, const std::string& text)
{
    if (!IsOpen())
        m_strBase = base;
    CFileLock lock;
    if (!lock.Lock(IndexPath())) {
        Close();  // files another writer removed meanwhile are not written
        if (!OpenOrCreate(m_text, TextPath()) || !OpenOrCreate(m_index, IndexPath())) {
            Close();
            return false;
        }
        if (!lock.Lock(IndexPath()))
            ThrowLocked(IndexPath());
    }
    // The files as they are now: another writer may have replaced them since they were opened.
    if (!Open(m_strBase) || !OpenOrCreate(m_text, TextPath()))
        CFileException::ThrowOsError(ENOENT, TextPath());
    const ULONGLONG at = m_text.GetLength();
    if (at + text.size() > INT32_MAX)
        CFileException::ThrowOsError(EFBIG, TextPath());
    m_text.WriteAt(text.data(), static_cast<UINT>(text.size()), at);
    rec.nTextOffset = static_cast<std::int32_t>(at);
    rec.nTextLength = static_cast<std::int32_t>(text.size());
    const ULONGLONG slot = m_index.GetLength() / kRecordSize;
    m_index.SetLength(slot * kRecordSize);
    m_index.WriteAt(&rec, kRecordSize, slot * kRecordSize);
    m_text.Flush();
    m_index.Flush();
    return true;
}

void CInfoMineSide::Rewrite(const DropRule& drop, const tagSTORED* pAppend)
{
    CFileLock lock;
    std::vector<tagSTORED> stored;
    if (lock.Lock(IndexPath()))
        stored = ReadStored();
    else if (CFile::Exists(IndexPath()))
        ThrowLocked(IndexPath());
    std::vector<tagSTORED> kept;
    for (tagSTORED& item : stored)
        if (!drop(item.rec))
            kept.push_back(std::move(item));
    std::stable_sort(kept.begin(), kept.end(),
                     [](const tagSTORED& a, const tagSTORED& b) { return TextOffset(a.rec) < TextOffset(b.rec); });
    if (pAppend)
        kept.push_back(*pAppend);
    Close();
    if (kept.empty())
        RemoveFiles();
    else
        WriteReplacing(kept);
}

std::vector<CInfoMineSide::tagSTORED> CInfoMineSide::ReadStored()
{
    std::vector<tagSTORED> stored;
    if (!Open(m_strBase))
        return stored;
    std::vector<tagINFOMINE_RECORD> records(static_cast<size_t>(GetRecordCount()));
    ReadRecords(records.data(), static_cast<int>(records.size()));
    for (const tagINFOMINE_RECORD& rec : records) {
        tagSTORED item{rec, {}};
        ReadText(rec, item.strText);
        stored.push_back(std::move(item));
    }
    return stored;
}

// New files beside the old ones, then renamed over them; the old text file is kept aside until
// the index is in place, so a failure at any step leaves the pair as it was.
void CInfoMineSide::WriteReplacing(const std::vector<tagSTORED>& items)
{
    const std::string indexTmp = IndexPath() + ".tmp";
    const std::string textTmp = TextPath() + ".tmp";
    const std::string textOld = TextPath() + ".old";
    try {
        CFile text(textTmp, kOpenFlags | CFile::modeCreate);
        CFile index(indexTmp, kOpenFlags | CFile::modeCreate);
        ULONGLONG at = 0;
        for (const tagSTORED& item : items) {
            tagINFOMINE_RECORD rec = item.rec;
            rec.nTextOffset = static_cast<std::int32_t>(at);
            rec.nTextLength = static_cast<std::int32_t>(item.strText.size());
            text.Write(item.strText.data(), static_cast<UINT>(item.strText.size()));
            index.Write(&rec, kRecordSize);
            at += item.strText.size();
        }
        text.Flush();
        index.Flush();
        text.Close();
        index.Close();
    } catch (...) {
        CFile::Remove(indexTmp);
        CFile::Remove(textTmp);
        throw;
    }
    const bool hadText = CFile::Exists(TextPath());
    if (hadText && !CFile::Rename(TextPath(), textOld, true)) {
        const int error = errno;
        CFile::Remove(indexTmp);
        CFile::Remove(textTmp);
        CFileException::ThrowOsError(error, TextPath());
    }
    if (!CFile::Rename(textTmp, TextPath(), true) || !CFile::Rename(indexTmp, IndexPath(), true)) {
        const int error = errno;
        if (hadText)
            CFile::Rename(textOld, TextPath(), true);
        else
            CFile::Remove(TextPath());
        CFile::Remove(indexTmp);
        CFile::Remove(textTmp);
        CFileException::ThrowOsError(error, IndexPath());
    }
    CFile::Remove(textOld);
}

void CInfoMineSide::RemoveFiles()
{
    if (!CFile::Remove(IndexPath()) && CFile::Exists(IndexPath()))
        CFileException::ThrowOsError(errno, IndexPath());
    CFile::Remove(TextPath());
}
