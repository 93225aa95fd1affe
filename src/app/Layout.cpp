/*
 * Stores a window layout as one block of bytes: type code, version, two flags, item count, items,
 * client size, and an MD5 digest over all of that. Saving builds the block in memory before it
 * touches the disk. Loading judges the head and digest with CheckStored, cuts the digest off,
 * reads the body with ReadContent and fits the rectangles to the main window. SaveFile runs the
 * same checks on a file already in place to decide whether it may be written over. The order of
 * writes in WriteContent and of reads in ReadContent must stay the same.
 */
#include "app/Layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "app/LayoutItem.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/Md5.h"
#include "foundation/PinyinInitials.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/Rect.h"
#include "platform/sys/UiService.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CLayout, CBaseArray)

namespace {

constexpr size_t kHeadBytes = 8;                // type code, file version
// Files from this version on end their content with the client size; older ones load with size 0,
// which FitToClient leaves unscaled.
constexpr UINT kFileVersionClientSize = 258;
constexpr UINT kFileVersionDigest = 259;
// The digest is stored as text, 32 hexadecimal digits, not as 16 raw bytes.
constexpr size_t kDigestBytes = 32;
constexpr size_t kMinItemBytes = 32;            // version, kind, show command, flags, rectangle
constexpr int kArchiveBuffer = 4096;
constexpr int kFitTolerance = 30;               // pixels of client size change that keep the rectangles
constexpr LONG kFixedNearEdge = 100;            // left and top edges up to this stay where they are
constexpr UINT kShowMaximized = SW_SHOWMAXIMIZED;
constexpr const char* kVersionName = "窗口布局";
constexpr const char* kMissingStkMessage = "視窗佈局缺少對應商品，調入失敗";

// The verdict decides the file's fate in LoadFile: a damaged file is set aside, as is a layout
// whose body fails to read, while a newer file or one of another kind stays where it is.
enum class EStoredCheck { layout, notLayout, newer, damaged };

// The head and digest of a file's bytes; contentBytes: how many precede the digest. A file too
// short for its head, or whose digest is wrong, is damaged unless its type code is another's.
EStoredCheck CheckStored(const std::string& bytes, size_t& contentBytes)
{
    int code = 0;
    // Copied with memcpy because the bytes carry no alignment promise for an int. Under four bytes
    // the code stays 0 and the size test below reports damage.
    if (bytes.size() >= sizeof(code)) std::memcpy(&code, bytes.data(), sizeof(code));
    if (bytes.size() >= sizeof(code) && code != kFileTypeLayout.nCode) return EStoredCheck::notLayout;
    if (bytes.size() < kHeadBytes) return EStoredCheck::damaged;
    UINT version = 0;
    std::memcpy(&version, bytes.data() + sizeof(code), sizeof(version));
    contentBytes = bytes.size();
    // The digest is tested before the version is compared, so a cut file of a newer version counts
    // as damaged, not as newer. A 100-byte file of version 259 has 68 bytes of content.
    if (version >= kFileVersionDigest) {
        if (bytes.size() <= kDigestBytes) return EStoredCheck::damaged;
        contentBytes -= kDigestBytes;
        // Compared as written: lower-case digits only.
        if (MD5Buffer(bytes.data(), static_cast<int>(contentBytes)) != bytes.substr(contentBytes))
            return EStoredCheck::damaged;
    }
    return version > kFileTypeLayout.nVersion ? EStoredCheck::newer : EStoredCheck::layout;
}

bool SetAside(const std::string& path)
{
    return !SetAsideFile(path).empty();
}

LONG Scaled(LONG edge, float ratio)
{
    constexpr float kLowest = static_cast<float>(std::numeric_limits<LONG>::min());
    // The largest 32-bit LONG would round up to 2^31 as a float, and casting that back is
    // undefined. Within the range the cast drops the fraction: 101 times 1.5 gives 151.
    constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
    return static_cast<LONG>(std::clamp(static_cast<float>(edge) * ratio, kLowest, kHighest));
}

}  // namespace

CLayoutItem* CLayout::GetItem(int index) const
{
    // An element that is not a CLayoutItem comes back null, so loops over the layout test each
    // result.
    return dynamic_cast<CLayoutItem*>(GetAt(index));
}

void CLayout::AddItem(CLayoutItem* item)
{
    Add(item);
}

// Whether the file there loads: its head and digest, and its body read through.
bool CLayout::IsLoadable(const std::string& path)
{
    std::string bytes;
    size_t contentBytes = 0;
    if (!ReadWholeFile(path, bytes) || CheckStored(bytes, contentBytes) != EStoredCheck::layout) return false;
    bytes.resize(contentBytes);
    // A separate layout takes the trial read, so the one being saved is untouched; FALSE and the
    // null cause keep the trial silent.
    CLayout probe;
    probe.m_strPath = path;
    return probe.ReadContent(bytes, FALSE, nullptr);
}

BOOL CLayout::SaveFile(const std::string& path)
{
    std::string bytes = WriteContent();
    bytes += MD5Buffer(bytes.data(), static_cast<int>(bytes.size()));
    // A file there that would not load is kept as ".err" instead of being written over.
    const bool keptAside = !CFile::Exists(path) || IsLoadable(path) || SetAside(path);
    // If the old file could not be set aside, nothing is written and it stays in place; that case
    // ends in the same message as a failed write.
    if (keptAside && WriteWholeFile(path, bytes)) return TRUE;
    ShowFileRWError(CFileException(CFileException::genericException, -1, path), path, FALSE);
    return FALSE;
}

std::string CLayout::WriteContent() const
{
    // Collected first because the count is written ahead of the items and must match the number
    // serialized.
    std::vector<CLayoutItem*> items;
    for (int i = 0; i < GetSize(); ++i)
        if (CLayoutItem* item = GetItem(i)) items.push_back(item);
    CMemFile file;
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    ar << kFileTypeLayout.nCode << kFileTypeLayout.nVersion << m_bStkSync << m_bNarrowMode
       << static_cast<int>(items.size());
    for (CLayoutItem* item : items) item->Serialize(ar);
    ar << m_nClientWidth << m_nClientHeight;
    // Closing flushes the archive's buffer into the memory file; the length taken before that
    // could be short.
    ar.Close();
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

BOOL CLayout::LoadFile(const std::string& path)
{
    if (path.empty() && m_strPath.empty()) return FALSE;
    // The flag still holds the outcome of the previous load. A first load that drops items only
    // sets it; the next load of this object then shows the message for each dropped item.
    const BOOL reportMissing = m_bMissingStock;
    m_bMissingStock = FALSE;
    if (!path.empty()) m_strPath = path;
    // The old items go before anything can fail, so a load that returns FALSE leaves no items.
    DeleteAll();
    std::string bytes;
    if (!ReadWholeFile(m_strPath, bytes)) return FALSE;
    // Must precede ReadContent: ReadItems compares m_strKeyCode to recognise the default layout.
    SetTitleFromPath();
    size_t contentBytes = 0;
    const EStoredCheck check = CheckStored(bytes, contentBytes);
    if (check == EStoredCheck::newer) ShowFileVersionError(kVersionName);
    // Stays empty when the digest is wrong, since the body is not read then.
    std::string cause;
    if (check == EStoredCheck::layout) {
        bytes.resize(contentBytes);
        if (ReadContent(bytes, reportMissing, &cause)) return TRUE;
    }
    // Set aside with its message, so that a later load finds none and says nothing.
    if (check == EStoredCheck::damaged || check == EStoredCheck::layout) SetAsideDamagedFile(m_strPath, kVersionName, cause);
    return FALSE;
}

void CLayout::SetTitleFromPath()
{
    const std::string name = GetFileNameOfPath(m_strPath.c_str());
    // Only the last extension goes: "a.b.lyt" gives the title "a.b".
    m_strTitle = name.substr(0, name.rfind('.'));
    char code[kPinyinCodeSize];
    GetPinyinInitials(m_strTitle.c_str(), code);
    m_strKeyCode = code;
}

BOOL CLayout::ReadContent(std::string& content, BOOL reportMissing, std::string* cause)
{
    // The archive reads straight from the caller's buffer, which must stay unchanged until it is
    // closed.
    CMemFile file(reinterpret_cast<BYTE*>(content.data()), static_cast<UINT>(content.size()));
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    try {
        int code = 0;
        UINT version = 0;
        // CheckStored has already judged the code; it is read again here only to get past it.
        ar >> code >> version >> m_bStkSync >> m_bNarrowMode;
        ReadItems(ar, reportMissing);
        // Cleared first, so that a file without a client size does not keep the one of an earlier
        // load.
        m_nClientWidth = m_nClientHeight = 0;
        if (version >= kFileVersionClientSize) ar >> m_nClientWidth >> m_nClientHeight;
        ar.Close();
    } catch (const CException& e) {
        ar.Abort();
        // Items read before the error are dropped too, so no half-read layout remains.
        Empty();
        if (cause) *cause = FileExceptionText(e, m_strPath);
        return FALSE;
    }
    // The result is ignored on purpose: without a main window or a stored size the layout counts
    // as loaded, with its rectangles as saved.
    FitToClient();
    return TRUE;
}

void CLayout::ReadItems(CArchive& ar, BOOL reportMissing)
{
    const bool report = reportMissing && m_strKeyCode != kDefaultLayoutKeyCode;
    const int count = ReadLayoutCount(ar, kMinItemBytes);
    bool passMaximised = false;
    for (int i = 0; i < count; ++i) {
        // The pointer owns the item until Add takes it, so an exception in Serialize or a dropped
        // item frees it.
        auto item = std::make_unique<CLayoutItem>();
        item->Serialize(ar);
        if (item->IsMissingStk()) {
            if (report) AfxMessageBox(kMissingStkMessage, MB_OK);
            // A maximised first window keeps the layout maximised through the next one.
            if (i == 0 && item->m_wp.showCmd == kShowMaximized) passMaximised = true;
            m_bMissingStock = TRUE;
            continue;
        }
        // The size stays 0 until an item is kept, so if the first two windows are missing, the
        // third inherits the maximised state.
        if (passMaximised && GetSize() == 0) item->m_wp.showCmd = kShowMaximized;
        Add(item.release());
    }
}

void CLayout::Empty()
{
    DeleteAll();
    // Clearing m_bMissingStock also keeps the next load from reporting missing items. Path, title
    // and key code stay.
    m_bStkSync = m_bNarrowMode = m_bMissingStock = FALSE;
    m_nClientWidth = m_nClientHeight = 0;
}

BOOL CLayout::FitToClient()
{
    const CWnd* main = AfxGetMainWnd();
    if (!main) return FALSE;
    CRect client;
    main->GetClientRect(&client);
    return FitToClient(client.Width(), client.Height());
}

BOOL CLayout::FitToClient(int clientWidth, int clientHeight)
{
    // A window without a client area (minimised) would collapse every rectangle.
    if (m_nClientWidth <= 0 || m_nClientHeight <= 0 || clientWidth <= 0 || clientHeight <= 0) return FALSE;
    // Each axis has its own ratio. The stored size is replaced only after both calls, which still
    // need it as the divisor.
    ScaleEdges(clientWidth, m_nClientWidth, &RECT::left, &RECT::right);
    ScaleEdges(clientHeight, m_nClientHeight, &RECT::top, &RECT::bottom);
    m_nClientWidth = clientWidth;
    m_nClientHeight = clientHeight;
    return TRUE;
}

void CLayout::ScaleEdges(int current, int saved, LONG RECT::*nearEdge, LONG RECT::*farEdge)
{
    // From 1000 to 1020 nothing moves. From 1000 to 1500 the ratio is 1.5: a left edge of 200
    // becomes 300 and a right edge of 600 becomes 900, while a left edge of 80 stays. The caller
    // has made sure that saved is above 0.
    if (std::abs(current - saved) <= kFitTolerance) return;
    const float ratio = static_cast<float>(current) / static_cast<float>(saved);
    for (int i = 0; i < GetSize(); ++i) {
        CLayoutItem* item = GetItem(i);
        if (!item || item->m_wp.showCmd == kShowMaximized) continue;
        RECT& rc = item->m_wp.rcNormalPosition;
        if (rc.*nearEdge > kFixedNearEdge) rc.*nearEdge = Scaled(rc.*nearEdge, ratio);
        rc.*farEdge = Scaled(rc.*farEdge, ratio);
    }
}
