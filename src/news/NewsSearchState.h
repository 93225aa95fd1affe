// The news search's state, which the news window's folder view keeps and the status window's
// search page shows: the result files (paths below the news root: day, source and file joined by
// '\'), where the search started, the text and where "繼續" goes on.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CNewsFolder;

struct tagNEWS_SEARCH {
    std::vector<std::string> aResults;
    const CNewsFolder* pStartItem = nullptr;
    std::string strResultPath;   // the full path of the result shown last
    std::string strText;         // as the user typed it, trimmed
    std::string strTextCp950;    // what the files are searched for
    BOOL bMatchCase = TRUE;      // kept for the dialog; the search always matches bytes
    BOOL bWholeWord = TRUE;
    int nFilesSearched = 0;
    int nResultsFound = 0;
    int nCurrent = 0;            // the result shown

    int GetResultCount() const { return static_cast<int>(aResults.size()); }
    // From the first searched file until the next reset (the index stays below the count of
    // files searched), the text view selects the text in each file it loads.
    bool IsActive() const { return nFilesSearched > 0 && nCurrent < nFilesSearched; }
    // ResetSearch: no results, nothing searched.
    void Reset()
    {
        aResults.clear();
        nFilesSearched = 0;
        nResultsFound = 0;
    }
};
