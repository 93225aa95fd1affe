// CNewsFileList: the rows of the news window's file list, the files of one folder newest first.
// Listing a folder deletes the files older than the days kept. The caller makes sure the folder
// lies inside the news root. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CNewsExpiry;

struct tagNEWS_FILE_ROW {
    std::string strName;
    DWORD dwTime = 0;  // last write, seconds since 1970 UTC (the row's item data)
};

class CNewsFileList {
public:
    const std::vector<tagNEWS_FILE_ROW>& GetRows() const { return m_rows; }
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    const tagNEWS_FILE_ROW* GetRow(int nRow) const;
    void DeleteAllItems() { m_rows.clear(); }

    // Adds a row for each file of the folder that has not expired; FALSE for an empty folder
    // path. Folders that cannot be read add nothing.
    BOOL ListFolderFiles(const std::string& folder, const CNewsExpiry& expiry);
    // Before the first row written earlier (times compared as unsigned 32-bit numbers), else
    // last. Returns the row.
    int InsertFileRow(const std::string& name, DWORD dwTime);
    // The first row of that file name; -1 when none.
    int FindRow(const std::string& name) const;
    void DeleteItem(int nRow);

    // The row's first column: the local time as "%y/%m/%d %H:%M".
    static std::string FormatRowTime(DWORD dwTime);

private:
    std::vector<tagNEWS_FILE_ROW> m_rows;
};
