/*
 * Keeps one security's items as a sorted memory copy of two sets of files, one side for
 * information and one for user notes. Open picks the files, LoadEntries fills the array and
 * SortEntries orders it by information time. A change goes to a side's files first, then Reload
 * runs Open again with the label and sides last given. Indexes, references and pointers into the
 * array are out of date after that, so the change methods copy what they need beforehand. Read
 * errors while loading are shown and leave the store empty; write errors reach the caller.
 */
#include "net/InfoMine.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "foundation/DebugOutput.h"
#include "foundation/SystemHelpers.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"

namespace {

constexpr size_t kMaxLabel = 18;
constexpr size_t kMarketLength = 2;
constexpr const char* kIndexLabel = "SH1A0001";  // shows the items of kIndexFallback without files of its own
constexpr const char* kIndexFallback = "SH000001";
constexpr const char* kNoteCategory = "用戶備註";
constexpr const char* kNoteType = " ";

std::string WithoutTrailingBackslash(const char* psz)
{
    // Callers add their own backslash before a name, so "C:\info\" has to become "C:\info" here.
    std::string folder(psz);
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

// The local calendar day of a time, as a comparable number.
int LocalDay(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 =
    // 20240305. Numbers of this form sort as the days do.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

bool SameRecord(const tagINFOMINE_RECORD& a, const tagINFOMINE_RECORD& b)
{
    // Compares every byte, also those behind a text's terminator, so the target must be an exact
    // copy of the stored record.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Drops the first record equal to the target only (a copy of an item may stand twice).
CInfoMineSide::DropRule DropFirst(const tagINFOMINE_RECORD& target)
{
    // The found flag is never reset, so a rule serves one pass over the file: for records A, A, B
    // and target A it answers true, false, false. The target is captured by value because the
    // entry it came from does not outlive the reload.
    return [target, found = false](const tagINFOMINE_RECORD& rec) mutable {
        if (found || !SameRecord(rec, target))
            return false;
        return found = true;
    };
}

}  // namespace

CInfoMine::CInfoMine(CInfoMineManage* pOwner) : m_pOwner(pOwner) {}

void CInfoMine::SetRoots(const char* pszInfoRoot, const char* pszNoteRoot)
{
    // New roots count from the next Open or Reload on; entries already loaded stay.
    if (pszInfoRoot)
        m_strInfoRoot = WithoutTrailingBackslash(pszInfoRoot);
    if (pszNoteRoot)
        m_strNoteRoot = WithoutTrailingBackslash(pszNoteRoot);
}

bool CInfoMine::IsFileLabel(const std::string& label)
{
    if (label.size() < 2 || label.size() > kMaxLabel)
        return false;
    // Dots, colons and backslashes are refused, so a label joined to a root cannot lead into
    // another folder.
    for (const char c : label)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '+' || c == '-' ||
              c == '_'))
            return false;
    return true;
}

tagINFOMINE_ENTRY CInfoMine::NewNote(time32_t tInfo, const std::string& title, const std::string& label)
{
    tagINFOMINE_ENTRY entry{};
    entry.nKind = MINE_USER_NOTE;
    entry.rec.tEntry = Time32Now();
    entry.rec.tInfo = tInfo;
    WriteCp950Field(entry.rec.szCategory, kNoteCategory);
    WriteCp950Field(entry.rec.szType, kNoteType);
    WriteCp950Field(entry.rec.szTitle, title);
    WriteCp950Field(entry.rec.szLabel, label);
    return entry;
}

BOOL CInfoMine::Open(const std::string& label, int nSides)
{
    m_strLabel = label;
    m_strOpenLabel = label;
    m_nSides = nSides;
    m_entries.clear();
    m_nInfoCount = m_nNoteCount = 0;
    // Both sides are closed so that files of an earlier label cannot be changed under this one.
    if (!IsFileLabel(label)) {
        m_info.Close();
        m_note.Close();
        OutputDebugLine("Information mine: the label \"" + label + "\" names no files; the store stays empty");
        return FALSE;
    }
    if (nSides & MINE_INFO)
        OpenInfoSide(label);
    if (nSides & MINE_USER_NOTE) {
        // OpenInfoSide may have left the fallback's name here. Notes have no fallback: for
        // SH1A0001 they come from its own files even when the information comes from SH000001.
        m_strLabel = label;
        m_note.Open(m_strNoteRoot + "\\" + label);
    }
    LoadEntries();
    SortEntries();
    // Tells about the information text only; notes may be loaded although this is FALSE.
    return (nSides & MINE_INFO) && m_info.HasText() ? TRUE : FALSE;
}

// The flat form, then the market subfolder; the index label falls back on its twin's files.
void CInfoMine::OpenInfoSide(const std::string& label)
{
    for (const std::string& name : {label, label == kIndexLabel ? std::string(kIndexFallback) : std::string()}) {
        if (name.empty())
            break;
        m_strLabel = name;
        // For SH600000 this tries root\SH600000, then root\SH\SH600000.
        if (m_info.Open(m_strInfoRoot + "\\" + name) ||
            m_info.Open(m_strInfoRoot + "\\" + name.substr(0, kMarketLength) + "\\" + name))
            return;
    }
    m_info.Close();
}

// Each side's records are read in one go into the tail of the entry array and spread forward
// in place, so loading needs no other buffer.
void CInfoMine::LoadEntries()
{
    try {
        m_nInfoCount = (m_nSides & MINE_INFO) ? m_info.GetRecordCount() : 0;
        m_nNoteCount = (m_nSides & MINE_USER_NOTE) ? m_note.GetRecordCount() : 0;
        const size_t count = static_cast<size_t>(m_nInfoCount) + static_cast<size_t>(m_nNoteCount);
        m_entries.assign(count, tagINFOMINE_ENTRY{});
        BYTE* const bytes = reinterpret_cast<BYTE*>(m_entries.data());
        auto spread = [&](CInfoMineSide& side, size_t first, size_t n, BYTE kind) {
            // The n records of 128 bytes end where the array ends. With 1 information item and 2
            // notes the array has 387 bytes: the item is read at 259 and moved to 1, then the
            // notes are read at 131 and 259 and moved to 130 and 259.
            BYTE* const tail = bytes + count * sizeof(tagINFOMINE_ENTRY) - n * sizeof(tagINFOMINE_RECORD);
            side.ReadRecords(tail, static_cast<int>(n));
            // Must run upwards: a target never lies behind its source, nor does it reach a record
            // still to be moved. memmove is needed because the two may overlap.
            for (size_t i = 0; i < n; ++i) {
                BYTE* const entry = bytes + (first + i) * sizeof(tagINFOMINE_ENTRY);
                std::memmove(entry + 1, tail + i * sizeof(tagINFOMINE_RECORD), sizeof(tagINFOMINE_RECORD));
                entry[0] = kind;
            }
        };
        spread(m_info, 0, static_cast<size_t>(m_nInfoCount), MINE_INFO);
        spread(m_note, static_cast<size_t>(m_nInfoCount), static_cast<size_t>(m_nNoteCount), MINE_USER_NOTE);
    } catch (const CFileException& e) {
        ShowExceptionMessage(e);
        // A failure on either side drops both, so no half-filled entries remain.
        m_entries.clear();
        m_nInfoCount = m_nNoteCount = 0;
    }
}

// Stable: equal times keep information items before notes, each in file order.
void CInfoMine::SortEntries()
{
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const tagINFOMINE_ENTRY& a, const tagINFOMINE_ENTRY& b) {
        return std::int32_t{a.rec.tInfo} < std::int32_t{b.rec.tInfo};
    });
}

BOOL CInfoMine::ReadText(const tagINFOMINE_ENTRY* pEntry)
{
    // Cleared first, so a failed read never leaves the previous item's text.
    m_strText.clear();
    if (!pEntry)
        return FALSE;
    std::string cp950;
    try {
        // Only a kind of exactly MINE_INFO means the information side; SideOf alone would also
        // take a kind with both bits set.
        if (!SideOf(pEntry->nKind == MINE_INFO ? MINE_INFO : MINE_USER_NOTE).ReadText(pEntry->rec, cp950))
            return FALSE;
    } catch (const CFileException& e) {
        ShowExceptionMessage(e);
        return FALSE;
    }
    m_strText = Cp950ToUtf8(cp950);
    return TRUE;
}

BOOL CInfoMine::ReadTextAt(int nIndex)
{
    return nIndex >= 0 && nIndex < GetCount() ? ReadText(&m_entries[static_cast<size_t>(nIndex)]) : (m_strText.clear(), FALSE);
}

BOOL CInfoMine::AddItem(const tagINFOMINE_ENTRY& entry, const std::string& text)
{
    const BYTE kind = entry.nKind == MINE_INFO ? MINE_INFO : MINE_USER_NOTE;
    if (!IsFileLabel(m_strOpenLabel))
        return FALSE;
    const std::string& root = kind == MINE_INFO ? m_strInfoRoot : m_strNoteRoot;
    // Built from the label as Open was given it, since m_strLabel may hold the fallback's name.
    const std::string base = root + "\\" + m_strOpenLabel;
    bool added = false;
    try {
        added = SideOf(kind).Append(base, entry.rec, Utf8ToCp950(text));
    } catch (const CFileException&) {
        // The entries are brought in line with the files before the caller sees the error.
        Reload();
        throw;
    }
    if (added)
        Reload();
    return added ? TRUE : FALSE;
}

void CInfoMine::ModifyItem(int nIndex, const tagINFOMINE_ENTRY& newEntry, const std::string& text)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const tagINFOMINE_ENTRY& old = m_entries[static_cast<size_t>(nIndex)];
    // Starts from the old record, so fields not copied below, such as the label, keep their
    // values.
    CInfoMineSide::tagSTORED changed{old.rec, Utf8ToCp950(text)};
    changed.rec.tInfo = newEntry.rec.tInfo;
    changed.rec.tEntry = newEntry.rec.tEntry;
    std::memcpy(changed.rec.szTitle, newEntry.rec.szTitle, sizeof changed.rec.szTitle);
    std::memcpy(changed.rec.szCategory, newEntry.rec.szCategory, sizeof changed.rec.szCategory);
    std::memcpy(changed.rec.szType, newEntry.rec.szType, sizeof changed.rec.szType);
    // Both the rule and the changed record hold copies, as old refers into the array that the
    // reload clears.
    RewriteAndReload(old.nKind, DropFirst(old.rec), &changed);
}

void CInfoMine::DeleteItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const tagINFOMINE_ENTRY& old = m_entries[static_cast<size_t>(nIndex)];
    RewriteAndReload(old.nKind, DropFirst(old.rec), nullptr);
}

void CInfoMine::DeleteEntry(const tagINFOMINE_ENTRY* pEntry)
{
    // The pointer must come from the current load, because only its position in the array is
    // checked. In an empty store the range is empty and nothing matches.
    const tagINFOMINE_ENTRY* const first = m_entries.data();
    if (pEntry >= first && pEntry < first + m_entries.size())
        DeleteItem(static_cast<int>(pEntry - first));
}

void CInfoMine::DeleteByDate(time32_t tFrom, time32_t tTo, int nKind)
{
    const BYTE kind = nKind == MINE_INFO ? MINE_INFO : MINE_USER_NOTE;
    if (!(m_nSides & kind))
        return;
    // Whole days count, both ends included: from 5 March 18:00 to 6 March 01:00 also takes an item
    // of 5 March 09:00. A start day after the end day matches nothing.
    const int from = LocalDay(tFrom);
    const int to = LocalDay(tTo);
    auto inRange = [from, to](const tagINFOMINE_RECORD& rec) {
        const int day = LocalDay(rec.tInfo);
        return day >= from && day <= to;
    };
    // Without a match the files are not rewritten and entry pointers stay valid.
    if (std::any_of(m_entries.begin(), m_entries.end(),
                    [&](const tagINFOMINE_ENTRY& e) { return (e.nKind & kind) && inRange(e.rec); }))
        RewriteAndReload(kind, inRange, nullptr);
}

void CInfoMine::RewriteAndReload(BYTE kind, const CInfoMineSide::DropRule& drop, const CInfoMineSide::tagSTORED* pAppend)
{
    CInfoMineSide& side = SideOf(kind);
    if (!side.IsOpen())
        return;  // a side without files has no entries to change
    try {
        side.Rewrite(drop, pAppend);
    } catch (const CFileException&) {
        Reload();
        throw;
    }
    Reload();
}

void CInfoMine::Reload()
{
    // Not m_strLabel: Open holds its label by reference while OpenInfoSide assigns m_strLabel.
    Open(m_strOpenLabel, m_nSides);
}
