/*
 * Keeps the block files of a market open and tells the market at which offset each security's
 * entry lies. Opening runs from the header check through an optional conversion to the indexing of
 * the directory, and its result decides whether the file is used, left alone, or set aside and
 * made anew. Creation can be put off until the first write by a flag for each file. Entries found
 * or added later go by the header on disk, not by the copy in memory, and are reported to the
 * market in the same way.
 */
#include "history/OldHisFiles.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/DiskIO.h"
#include "foundation/FileTypes.h"
#include "history/BlockRecords.h"
#include "history/HisFileMarket.h"
#include "platform/base/File.h"

namespace {

struct FileName {
    const char* name;
    const char* ext;
};
constexpr FileName kNames[COldHisFiles::kFileCount] = {{"DAY", "HQD"}, {"MIN5", "HQD"}, {"MIN1", "HQD"},
                                                      {"EXTDAY", "HED"}, {"LON", "DAT"}, {"GAL", "DAT"},
                                                      {"FGN", "DAT"}, {"TOP", "DAT"}};
constexpr int kConvertBelow = 289;

bool IsBarFile(int file)
{
    return file >= 0 && file <= 2;
}

// The text is bounded by the head size, since a code that fills the field has no terminating zero.
std::string CodeOfHead(const BYTE* head, int headSize)
{
    const auto* text = reinterpret_cast<const char*>(head);
    return std::string(text, strnlen(text, static_cast<size_t>(headSize)));
}

}  // namespace

COldHisFiles::COldHisFiles(CHisFileMarket& market, std::string folder)
    : m_market(market), m_strFolder(std::move(folder))
{
}

COldHisFiles::~COldHisFiles()
{
    CloseAll();
}

// An empty folder stays empty, so that the path does not turn into one from the root.
std::string COldHisFiles::GetFolder() const
{
    std::string path = m_strFolder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    return path;
}

// The number is not checked here; callers pass 0 to 7. Folder "data/TW" and file 0 give
// "data/TW/DAY.HQD".
std::string COldHisFiles::GetPath(int file) const
{
    const FileName& n = kNames[file];
    return GetFolder() + n.name + "." + n.ext;
}

bool COldHisFiles::IsOpen(int file) const
{
    const auto& io = m_files[static_cast<size_t>(file)];
    return io && io->IsOpen();
}

CDiskIO* COldHisFiles::GetFile(int file) const
{
    return IsOpen(file) ? m_files[static_cast<size_t>(file)].get() : nullptr;
}

// Files 0 to 3 are kept for every market, files 4 to 7 only for "TW" and "TO". A file that is not
// kept is still opened when it exists, but never made or set aside by OpenIfPresent.
bool COldHisFiles::KeepsFile(int file) const
{
    const std::string code = m_market.GetMarketCode();
    return file < 4 || code == "TW" || code == "TO";
}

void COldHisFiles::Open(int file)
{
    OpenIfPresent(file);
    if (file >= 0 && file < kFileCount && m_toMake[static_cast<size_t>(file)])
        Create(file);
}

void COldHisFiles::OpenIfPresent(int file)
{
    if (file < 0 || file >= kFileCount)
        return;
    m_toMake[static_cast<size_t>(file)] = false;
    const EOpen result = OpenAndIndex(file, 0);
    // A bar file of the wrong type is left on disk, closed and unchanged, and no new one is
    // planned over it.
    if (result == EOpen::indexed || result == EOpen::wrongType || !KeepsFile(file))
        return;
    if (result == EOpen::damaged)
        SetAside(file);
    // Reached for a missing file and for a damaged one that was just moved away.
    m_toMake[static_cast<size_t>(file)] = true;
}

// Create clears the flag before it starts, so a failed creation is not tried again at each write
// but only after the next OpenIfPresent.
CDiskIO* COldHisFiles::GetFileToWrite(int file)
{
    if (file >= 0 && file < kFileCount && !IsOpen(file) && m_toMake[static_cast<size_t>(file)])
        Create(file);
    return GetFile(file);
}

// Leaves the handle open only for the result indexed. depth is 0 on the first call and 1 after a
// conversion, which keeps a file that still shows an old version from being converted without end.
COldHisFiles::EOpen COldHisFiles::OpenAndIndex(int file, int depth)
{
    const std::string path = GetPath(file);
    auto& io = m_files[static_cast<size_t>(file)];
    if (!IsOpen(file)) {
        if (!CFile::Exists(path))
            return EOpen::missing;
        io = std::make_unique<CDiskIO>(path, false, false);
        if (!io->OpenExisting(false, false))
            return EOpen::damaged;
    }
    tagHISFILE_HEAD head{};
    if (io->Read(&head, 0, sizeof head) != sizeof head) {
        io->Close();
        return EOpen::damaged;
    }
    if (head.nVersion < kConvertBelow && depth == 0 && m_converter) {
        // The converter replaces the file under this path, so the handle is given up first. When
        // it declines, the file is opened again and indexed in its old layout.
        io->Close();
        if (m_converter(file, head.nVersion))
            return OpenAndIndex(file, depth + 1);
        if (!io->OpenExisting(false, false))
            return EOpen::damaged;
    }
    // Only the bar files are checked for their type.
    if (IsBarFile(file) && head.nType != kFileTypeHisStore[file].nCode) {
        io->Close();
        return EOpen::wrongType;
    }
    m_heads[static_cast<size_t>(file)] = head;
    if (!Index(file, head)) {
        io->Close();
        return EOpen::damaged;
    }
    return EOpen::indexed;
}

// Hands the offset of every entry in use to the market. A code the market does not accept is
// recorded as an orphan under market code + code.
bool COldHisFiles::Index(int file, const tagHISFILE_HEAD& head)
{
    int count = head.nEntries;
    // Files 4 to 7 are accepted in the current version only; -1 makes the next check refuse the
    // others.
    if (file >= 4 && head.nVersion != kHisVersion)
        count = -1;
    if (count < 0 || count > head.nCapacity || !IsUsableHisHead(head))
        return false;
    const int entrySize = HisEntrySizeOf(head);
    const int headSize = HisEntryHeadSize(head.nVersion);
    std::vector<BYTE> directory(static_cast<size_t>(count) * static_cast<size_t>(entrySize));
    CDiskIO& io = *m_files[static_cast<size_t>(file)];
    if (count > 0 && io.Read(directory.data(), kHisHeadSize, static_cast<UINT>(directory.size())) != directory.size())
        return false;
    const std::string market = m_market.GetMarketCode();
    for (int i = 0; i < count; ++i) {
        // The offset counts from the start of the file, so the third entry lies at kHisHeadSize +
        // 2 * entrySize.
        const int offset = kHisHeadSize + i * entrySize;
        const std::string code = CodeOfHead(directory.data() + static_cast<size_t>(i) * entrySize, headSize);
        if (!m_market.SetEntryOffset(code, file, offset))
            m_market.AddOrphanEntry(file, market + code, offset);
    }
    return true;
}

void COldHisFiles::SetAside(int file)
{
    const std::string path = GetPath(file);
    // Closed first, because the file is about to be moved away under its path.
    if (auto& io = m_files[static_cast<size_t>(file)])
        io->Close();
    SetAsideHisFile(path);
}

bool COldHisFiles::Create(int file)
{
    m_toMake[static_cast<size_t>(file)] = false;
    auto& io = m_files[static_cast<size_t>(file)];
    if (io)
        io->Close();
    io = std::make_unique<CDiskIO>(GetPath(file), false, false);
    const tagHISFILE_HEAD head = MakeHisFileHead(kFileTypeHisStore[file].nCode);
    if (!io->Open(true, false) || !WriteEmptyHisFile(*io, head.nType)) {
        io->Close();
        return false;
    }
    // RewriteDirectory reaches the file through GetFile, so it must run while the new handle is
    // open. The extended day file starts with an empty directory.
    if (file != kExtDayFile)
        RewriteDirectory(file);
    // This copy is the header as made; the entry count written by RewriteDirectory is only on
    // disk.
    m_heads[static_cast<size_t>(file)] = head;
    return true;
}

// Replaces the directory with one fresh entry for each listed security, in the market's order.
// Codes beyond the capacity get no entry here.
void COldHisFiles::RewriteDirectory(int file)
{
    CDiskIO* io = GetFile(file);
    tagHISFILE_HEAD head{};
    if (!io || io->Read(&head, 0, sizeof head) != sizeof head)
        return;
    head.wNextBlock = 0;
    if (!io->Write(&head, 0, sizeof head))
        return;
    const std::vector<std::string> codes = m_market.GetStkCodes();
    const int count = std::min(static_cast<int>(codes.size()), std::min(head.nCapacity, kHisEntryCapacity));
    std::vector<BYTE> directory(static_cast<size_t>(count) * kHisEntrySize);
    for (int i = 0; i < count; ++i) {
        const HisEntryBytes entry = MakeHisEntry(codes[static_cast<size_t>(i)]);
        std::memcpy(directory.data() + static_cast<size_t>(i) * kHisEntrySize, entry.data(), kHisEntrySize);
    }
    if (count > 0 && !io->Write(directory.data(), kHisHeadSize, static_cast<UINT>(directory.size())))
        return;
    // The market learns the offsets only once the entries are on disk.
    for (int i = 0; i < count; ++i)
        m_market.SetEntryOffset(codes[static_cast<size_t>(i)], file, kHisHeadSize + i * kHisEntrySize);
    // Byte 28 of the header is nEntries. It is written last, after the entries it counts.
    io->Write(&count, 28, 4);
}

void COldHisFiles::Close(int file, bool clearOffsets)
{
    // Cleared even when the file is not open, so closing also cancels a creation that was put off.
    m_toMake[static_cast<size_t>(file)] = false;
    if (!IsOpen(file))
        return;
    m_files[static_cast<size_t>(file)]->Close();
    if (clearOffsets)
        m_market.ClearEntryOffsets(file);
}

void COldHisFiles::CloseAll()
{
    for (int f = 0; f < kFileCount; ++f)
        Close(f, false);
}

// Returns the first entry with the code or, with orphan set, the first one whose code is not
// listed; code is then ignored. It steps by kHisEntrySize, so the caller must have checked the
// entry size. 0 can mean "none" because entries start behind the header.
int COldHisFiles::FindEntry(CDiskIO& io, const tagHISFILE_HEAD& head, const std::string& code, bool orphan)
{
    const int inUse = std::clamp(head.nEntries, 0, head.nCapacity);
    const int headSize = HisEntryHeadSize(head.nVersion);
    std::vector<BYTE> directory(static_cast<size_t>(inUse) * kHisEntrySize);
    if (inUse == 0 || io.Read(directory.data(), kHisHeadSize, static_cast<UINT>(directory.size())) != directory.size())
        return 0;
    for (int i = 0; i < inUse; ++i) {
        const std::string entryCode = CodeOfHead(directory.data() + static_cast<size_t>(i) * kHisEntrySize, headSize);
        if (orphan ? !m_market.HasStk(entryCode) : entryCode == code)
            return kHisHeadSize + i * kHisEntrySize;
    }
    return 0;
}

int COldHisFiles::FindOrAddEntry(const std::string& code, int file)
{
    CDiskIO* io = GetFile(file);
    tagHISFILE_HEAD head{};
    if (!io || io->Read(&head, 0, sizeof head) != sizeof head || HisEntrySizeOf(head) != kHisEntrySize)
        return 0;
    // Limits the local copy only; the capacity on disk is not changed.
    head.nCapacity = std::min(head.nCapacity, kHisEntryCapacity);
    int offset = FindEntry(*io, head, code, false);
    if (offset == 0) {
        const HisEntryBytes entry = MakeHisEntry(code);
        const int inUse = std::clamp(head.nEntries, 0, head.nCapacity);
        if (inUse >= head.nCapacity) {
            // In a full directory an unlisted code's entry is overwritten, and the number of
            // entries stays the same.
            offset = FindEntry(*io, head, code, true);
            if (offset == 0 || !io->Write(entry.data(), static_cast<ULONGLONG>(offset), kHisEntrySize))
                return 0;
        } else {
            offset = kHisHeadSize + inUse * kHisEntrySize;
            const int newInUse = inUse + 1;
            // The entry goes first and the count second, so the count never covers an entry that
            // was not written. With 10 in use, the new one takes place 10 and the count becomes
            // 11.
            if (!io->Write(entry.data(), static_cast<ULONGLONG>(offset), kHisEntrySize) || !io->Write(&newInUse, 28, 4))
                return 0;
        }
    }
    m_market.SetEntryOffset(code, file, offset);
    return offset;
}
