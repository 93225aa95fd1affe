/*
 * Keeps the sort conditions of a layout's quote lists in a side file next to the layout file.
 * Lists are matched purely by position: QuoteLists gathers them in layout order, WriteColumns
 * stores one entry for each, and loading hands the entries back in that order. Reading signals
 * damage by exceptions, which LoadLayoutFormulaColumns alone catches.
 */
#include "app/LayoutFormulaColumns.h"

#include <vector>

#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "foundation/FileMessages.h"
#include "foundation/WholeFile.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"

namespace {

constexpr UINT kSideFileVersion = 1;
constexpr int kArchiveBuffer = 4096;
constexpr int kMaxColumnsPerList = 8;  // the list's indicator-sort slots

std::vector<CLayoutItem*> QuoteLists(const CLayout& layout)
{
    // The pointers are borrowed; the layout goes on owning the items.
    std::vector<CLayoutItem*> lists;
    for (int i = 0; i < layout.GetSize(); ++i)
        if (CLayoutItem* item = layout.GetItem(i); item && item->m_nKind == kLayoutQuoteList) lists.push_back(item);
    return lists;
}

std::string WriteColumns(const std::vector<CLayoutItem*>& lists)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    ar << kSideFileVersion << static_cast<int>(lists.size());
    for (CLayoutItem* item : lists) {
        // A list without columns still writes its count of 0, which holds its place for the lists
        // after it.
        ar << static_cast<int>(item->m_sortConditions.size());
        for (CCondition& condition : item->m_sortConditions) condition.Serialize(ar);
    }
    // Flushes the buffer, so that the length below covers everything.
    ar.Close();
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Counts beyond what a list can hold, or beyond the file, are damage.
int ReadCount(CArchive& ar, int most)
{
    int count = 0;
    ar >> count;
    // Thrown as an end-of-file error, so a bad count takes the same path as a cut file.
    if (count < 0 || count > most) throw CArchiveException(CArchiveException::endOfFile);
    return count;
}

std::vector<std::vector<CCondition>> ReadColumns(std::string& bytes)
{
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    UINT version = 0;
    ar >> version;
    if (version != kSideFileVersion) throw CArchiveException(CArchiveException::badSchema);
    // Every list needs at least its own 4-byte count, so a 40-byte file cannot hold more than 10.
    // The bound keeps a damaged count from asking for a huge allocation.
    std::vector<std::vector<CCondition>> lists(static_cast<size_t>(ReadCount(ar, static_cast<int>(bytes.size() / 4))));
    for (std::vector<CCondition>& columns : lists) {
        columns.resize(static_cast<size_t>(ReadCount(ar, kMaxColumnsPerList)));
        for (CCondition& condition : columns) condition.Serialize(ar);
    }
    ar.Close();
    return lists;
}

}  // namespace

std::string GetLayoutFormulaColumnsPath(const std::string& layoutPath)
{
    const size_t dot = layoutPath.rfind('.');
    const size_t folder = layoutPath.find_last_of("/\\");
    // A dot counts only after the last folder separator: "my.dir/a" becomes "my.dir/a.lfc", not
    // "my.lfc".
    const bool extension = dot != std::string::npos && (folder == std::string::npos || dot > folder);
    return (extension ? layoutPath.substr(0, dot) : layoutPath) + ".lfc";
}

bool SaveLayoutFormulaColumns(const CLayout& layout, const std::string& layoutPath)
{
    const std::vector<CLayoutItem*> lists = QuoteLists(layout);
    const std::string path = GetLayoutFormulaColumnsPath(layoutPath);
    bool any = false;
    for (const CLayoutItem* item : lists) any = any || !item->m_sortConditions.empty();
    // An old side file left here would give its columns back on the next load. Having none to
    // remove is a success.
    if (!any) return !CFile::Exists(path) || CFile::Remove(path);
    return WriteWholeFile(path, WriteColumns(lists));
}

void LoadLayoutFormulaColumns(CLayout& layout, const std::string& layoutPath)
{
    const std::vector<CLayoutItem*> lists = QuoteLists(layout);
    // Cleared before the early return, so a missing or unreadable side file leaves no old columns.
    for (CLayoutItem* item : lists) item->m_sortConditions.clear();
    const std::string path = GetLayoutFormulaColumnsPath(layoutPath);
    std::string bytes;
    if (!CFile::Exists(path) || !ReadWholeFile(path, bytes)) return;
    try {
        // The whole file is read before any list is changed, so an error halfway leaves them all
        // empty.
        std::vector<std::vector<CCondition>> columns = ReadColumns(bytes);
        // Surplus lists stay empty and surplus entries are ignored.
        for (size_t i = 0; i < lists.size() && i < columns.size(); ++i) lists[i]->m_sortConditions = std::move(columns[i]);
    } catch (const CException& e) {
        ShowFileException(e, path);
        // Moved away after the message, so the next load finds no side file and does not report it
        // again.
        CFile::Rename(path, path + ".err", true);
    }
}
