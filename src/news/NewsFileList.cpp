/*
 * Keeps the rows in order by inserting each one at its place, so no sort follows a listing.
 * ListFolderFiles adds to the rows already there, so a caller that wants one folder alone clears
 * them first.
 */
#include "news/NewsFileList.h"

#include <algorithm>
#include <ctime>

#include "news/NewsExpiry.h"
#include "news/NewsPaths.h"
#include "platform/base/Clock.h"

const tagNEWS_FILE_ROW* CNewsFileList::GetRow(int nRow) const
{
    return nRow >= 0 && nRow < GetCount() ? &m_rows[nRow] : nullptr;
}

BOOL CNewsFileList::ListFolderFiles(const std::string& folder, const CNewsExpiry& expiry)
{
    if (folder.empty()) return FALSE;
    std::string base = folder;
    if (base.back() == '\\' || base.back() == '/') base.pop_back();
    for (const tagNEWS_FILE& file : ListNewsFiles(base)) {
        // An expired file is deleted from disk here, so merely showing a folder removes its old
        // files.
        if (expiry.IsExpiredFile(file.tWrite)) {
            DeleteNewsFile(base + "\\" + file.strName);
            continue;
        }
        InsertFileRow(file.strName, static_cast<DWORD>(file.tWrite));
    }
    return TRUE;
}

int CNewsFileList::InsertFileRow(const std::string& name, DWORD dwTime)
{
    // The strict comparison puts a row after those of equal time: 30 into 50, 30, 10 becomes row
    // 2.
    const auto at = std::find_if(m_rows.begin(), m_rows.end(), [&](const tagNEWS_FILE_ROW& row) { return row.dwTime < dwTime; });
    return static_cast<int>(m_rows.insert(at, {name, dwTime}) - m_rows.begin());
}

int CNewsFileList::FindRow(const std::string& name) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const tagNEWS_FILE_ROW& row) { return row.strName == name; });
    return found != m_rows.end() ? static_cast<int>(found - m_rows.begin()) : -1;
}

void CNewsFileList::DeleteItem(int nRow)
{
    // Later rows move up by one, which matters to a caller that deletes several by number.
    if (GetRow(nRow)) m_rows.erase(m_rows.begin() + nRow);
}

std::string CNewsFileList::FormatRowTime(DWORD dwTime)
{
    std::tm tm{};
    if (!LocalTime32(static_cast<time32_t>(dwTime), &tm)) return {};
    char text[32];
    std::strftime(text, sizeof text, "%y/%m/%d %H:%M", &tm);
    return text;
}
