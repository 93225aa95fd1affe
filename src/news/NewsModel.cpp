/*
 * Carries out the news window's work on the tree, the file list, the text and the search, and
 * tells the listener what to show. Choosing a folder runs from ChooseFolder through SelectFolder
 * and ShowFolder to LoadText, so a folder with files ends with its newest text loaded. A search
 * pumps window messages as it goes, so other methods and even the destructor can run in the middle
 * of it; a shared run record tells its loop to stop. The folder pointers kept here belong to the
 * tree and must be dropped before it is rebuilt.
 */
#include "news/NewsModel.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "BaseObject/StkData.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "news/NewsExpiry.h"
#include "news/NewsGlobals.h"
#include "news/NewsModelListener.h"
#include "news/NewsPaths.h"
#include "news/NewsTextFile.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "res/NewsRes.h"

namespace {

// The market store's current date, which the news window takes for today.
time32_t StoreToday()
{
    const CStkData* store = GetStkData();
    return store ? store->GetStartTime() : Time32Now();
}

// Strips trailing separators, so that joining with a backslash and a file name puts just one
// between them.
std::string WithoutTrailingSeparator(std::string path)
{
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

}  // namespace

CNewsModel::CNewsModel(std::string root, CNewsModelListener& listener) : m_listener(listener), m_tree(std::move(root))
{
}

CNewsModel::~CNewsModel()
{
    // A search loop may still be further up the stack. It holds its own reference to the run, so
    // the flag outlives the model.
    if (m_pRun) m_pRun->bStopped = true;
}

void CNewsModel::InitialUpdate()
{
    BuildTree();
    CNewsFolder* day = m_tree.GetNewestDay();
    if (!day) return;
    // The day is chosen before any source folder, so a day without source folders stays selected
    // and shows its own files.
    ChooseFolder(day);
    SetCurrentNewsFolder(m_tree.GetItemFullPath(*day));
    if (GetPendingNewsSource() > 0)
        SelectSource();
    else if (const CNewsFolder* first = day->GetFirstChild())
        ChooseFolder(first);
}

void CNewsModel::BuildTree()
{
    // Taken first, because StopSearch below clears the run.
    const bool bHadSearch = m_pRun || m_search.pStartItem || m_search.nFilesSearched > 0;
    StopSearch();
    // This pointer and the next refer to folders of the old tree, and must not survive the
    // rebuild.
    m_search.pStartItem = nullptr;
    m_pSelected = nullptr;
    m_strListedFolder.clear();
    m_files.DeleteAllItems();
    m_tree.BuildTree(CNewsExpiry::FromOptions());
    m_listener.OnTreeBuilt();
    m_listener.OnRowsChanged();
    if (bHadSearch) {
        m_listener.OnContinueEnabled(false);
        m_listener.OnSearchPage(false);
    }
}

void CNewsModel::SelectFolder(const CNewsFolder* folder)
{
    m_pSelected = folder;
    if (folder) {
        ShowFolder(m_tree.GetItemFullPath(*folder), TRUE);
        return;
    }
    m_strListedFolder.clear();
    m_files.DeleteAllItems();
    m_listener.OnRowsChanged();
}

void CNewsModel::ShowFolder(const std::string& folderPath, BOOL bFromTree)
{
    // A path that names an unselected tree item is handed to ChooseFolder, which comes back here
    // with bFromTree TRUE and also loads row 0. A path without an item, or that of the selected
    // item, is listed below with no row selected.
    if (!bFromTree) {
        const CNewsFolder* item = m_tree.FindItem(folderPath);
        // Selecting the item lists its folder.
        if (item && item != m_pSelected) {
            ChooseFolder(item);
            return;
        }
    }
    m_strListedFolder = WithoutTrailingSeparator(folderPath);
    m_files.DeleteAllItems();
    // Listing deletes expired files, so a path that resolves outside the news root must not reach
    // it.
    if (ResolvesInsideNewsRoot(m_tree.GetRootPath(), m_strListedFolder))
        m_files.ListFolderFiles(m_strListedFolder, CNewsExpiry::FromOptions());
    else
        OutputDebugLine("News: " + m_strListedFolder + " is not inside the news folder; no files listed");
    m_listener.OnRowsChanged();
    if (bFromTree && m_files.GetCount() > 0) {
        m_listener.OnRowSelected(0);
        SelectRow(0);
    }
}

void CNewsModel::SelectRow(int nRow)
{
    const tagNEWS_FILE_ROW* row = m_files.GetRow(nRow);
    if (row && !m_strListedFolder.empty()) LoadText(m_strListedFolder + "\\" + row->strName);
}

void CNewsModel::RemoveFiles(const std::vector<int>& rows)
{
    if (m_strListedFolder.empty()) return;
    std::vector<int> doomed(rows);
    // Highest row first and each row once: deleting row 4 leaves rows 1 and 2 in place, while a
    // repeated 4 would hit the file that moved up into its position.
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    bool bRemoved = false;
    for (const int nRow : doomed) {
        const tagNEWS_FILE_ROW* row = m_files.GetRow(nRow);
        if (!row || !DeleteNewsFile(m_strListedFolder + "\\" + row->strName)) continue;
        m_files.DeleteItem(nRow);
        bRemoved = true;
    }
    if (bRemoved) m_listener.OnRowsChanged();
}

bool CNewsModel::OpenFile(const std::string& folderPath, const std::string& name)
{
    const std::optional<std::string> relative = RelativeNewsFolder(m_tree.GetRootPath(), folderPath);
    if (!relative || !IsPlainNewsName(name)) {
        OutputDebugLine("News: " + folderPath + " and " + name + " do not name a file of the news folder; not opened");
        return false;
    }
    ShowFolder(m_tree.GetRootPath() + *relative, FALSE);
    // The file can be missing even if it existed before the call, since the listing deletes
    // expired files.
    const int nRow = m_files.FindRow(name);
    if (nRow < 0) return false;
    m_listener.OnRowSelected(nRow);
    SelectRow(nRow);
    return true;
}

bool CNewsModel::OpenPath(const std::string& path)
{
    const size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) {
        OutputDebugLine("News: " + path + " names no folder; not opened");
        return false;
    }
    return OpenFile(path.substr(0, cut), path.substr(cut + 1));
}

void CNewsModel::SelectSource()
{
    const int source = GetPendingNewsSource();
    const CNewsFolder* day = m_tree.GetNewestDay();
    // With no day in the tree the source stays pending. Otherwise it is used up at the end, even
    // if no folder matches and just the day is chosen.
    if (source <= 0 || !day) return;
    ChooseFolder(day);
    const std::string name = NewsSourceName(source);
    if (!name.empty()) {
        for (const auto& child : day->GetChildren()) {
            // A part of the folder's text is enough to match, and the first match in byte order
            // wins.
            if (child->GetText().find(name) != std::string::npos) {
                ChooseFolder(child.get());
                break;
            }
        }
    }
    SetPendingNewsSource(0);
}

void CNewsModel::OnNewsArrived(const std::string& relativePath)
{
    CNewsFolder* day = m_tree.GetNewestDay();
    if (!day) return;
    if (!IsNewsArrivalPath(relativePath)) {
        OutputDebugLine("News: the arrival " + relativePath + " is not a source folder and a file name; ignored");
        return;
    }
    const std::string today = NewsDayName(StoreToday());
    // Any difference from the newest day counts, not just a later date. An empty name for today
    // leaves the arrival under the newest day.
    if (!today.empty() && day->GetText() != today) {
        day = &FindOrAddFolder(m_tree.GetRoot(), today);
        m_tree.SetNewestDay(day);
    }
    FindOrAddFolder(*day, GetFileDir(relativePath.c_str()));
}

CNewsFolder& CNewsModel::FindOrAddFolder(CNewsFolder& parent, const std::string& text)
{
    if (CNewsFolder* found = parent.FindChild(text)) return *found;
    CNewsFolder& added = parent.AddChild(text);
    m_listener.OnFolderAdded(added);
    return added;
}

bool CNewsModel::StartSearch(const std::string& text, BOOL bWholeWord, BOOL bMatchCase)
{
    // Reachable while a search runs, because SearchFolder pumps messages between files.
    if (m_pRun) {
        OutputDebugLine("News: a search is running; another one is not started");
        return false;
    }
    m_search.strText = TrimWhiteStd(text);
    m_search.bWholeWord = bWholeWord;
    m_search.bMatchCase = bMatchCase;
    if (m_search.strText.empty()) return false;
    bool bLossy = false;
    // Files are matched byte by byte in their own code page, so the text is converted once here; a
    // lossy conversion would look for something else than was typed.
    m_search.strTextCp950 = Utf8ToCp950(m_search.strText, &bLossy);
    if (bLossy) {
        m_search.strTextCp950.clear();
        OutputDebugLine("News: the search text has characters news files cannot hold; not searched");
        return false;
    }
    m_listener.OnContinueEnabled(false);
    ResetSearch();
    m_listener.OnSearchPage(false);
    m_search.pStartItem = m_pSelected;
    if (!m_pSelected) return false;
    // The local reference keeps the run alive after StopSearch or the destructor has let go of
    // m_pRun.
    const auto run = std::make_shared<tagSEARCH_RUN>();
    m_pRun = run;
    // False from SearchFolder means the run was stopped: the item and the model itself may be
    // gone, so no member may be touched after it.
    for (const CNewsFolder* item = m_pSelected; item; item = CNewsTree::NextTreeItem(item))
        if (!SearchFolder(*item, run)) return false;
    m_pRun.reset();
    // Swapping with an empty string gives the buffer's memory back, which clear() need not do.
    std::string().swap(m_readBuffer);
    m_search.nResultsFound = m_search.GetResultCount();
    m_listener.OnContinueEnabled(m_search.GetResultCount() > 1);
    return true;
}

bool CNewsModel::SearchFolder(const CNewsFolder& item, const std::shared_ptr<tagSEARCH_RUN>& run)
{
    const std::string folder = m_tree.GetItemFullPath(item);
    if (!ResolvesInsideNewsRoot(m_tree.GetRootPath(), folder)) return true;
    const std::string relative = CNewsTree::GetItemPath(item);
    int hits = 0;
    for (const tagNEWS_FILE& file : ListNewsFiles(folder)) {
        if (ReadNewsText(folder + "\\" + file.strName, m_readBuffer)) {
            ++m_search.nFilesSearched;
            if (m_readBuffer.find(m_search.strTextCp950) != std::string::npos) {
                m_search.aResults.push_back(relative + "\\" + file.strName);
                ++hits;
                // The first hit is shown while the search goes on. This may change the selected
                // folder, but the walk follows its own item pointer and is not diverted.
                if (m_search.GetResultCount() == 1) {
                    m_search.nCurrent = 0;
                    ShowResult(0);
                }
            }
        }
        // Any handler may run here, including one that rebuilds the tree. The run belongs to
        // StartSearch's frame, so it can be tested before any member is used.
        PumpWaitingMessages();
        // The view may have closed, and the model with it.
        if (run->bStopped) return false;
    }
    if (hits > 0) {
        m_search.nResultsFound += hits;
        m_listener.OnSearchPage(true);
    }
    return true;
}

void CNewsModel::ShowResult(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_search.GetResultCount() || !m_search.pStartItem) return;
    const std::string& result = m_search.aResults[nIndex];
    const std::string folder = m_tree.GetRootPath() + GetFileDir(result.c_str());
    const std::string file = GetFileNameOfPath(result.c_str());
    // Recorded before the file is opened: if opening fails, OnSearchNext sees that another text is
    // loaded and moves on to the next result.
    m_search.strResultPath = folder + "\\" + file;
    if (m_text.GetCurrentFile() != m_search.strResultPath) OpenFile(folder, file);
}

void CNewsModel::OnSearchNext()
{
    if (m_text.GetCurrentFile() == m_search.strResultPath && m_text.FindNext(m_search.strTextCp950)) {
        m_listener.OnTextSelected();
        return;
    }
    // With two results nCurrent goes from 0 to 1 and shows the second; the next step makes it 2,
    // which ends the search.
    if (++m_search.nCurrent < m_search.GetResultCount()) {
        ShowResult(m_search.nCurrent);
        return;
    }
    AfxMessageBox(LoadResString(IDS_NEWS_SEARCH_DONE));
    m_listener.OnContinueEnabled(false);
    ResetSearch();
    m_listener.OnSearchPage(false);
}

void CNewsModel::StopSearch()
{
    if (m_pRun) {
        // The flag must be set before the pointer is dropped. With m_pRun empty a new search can
        // start even before the old loop has returned.
        m_pRun->bStopped = true;
        m_pRun.reset();
        std::string().swap(m_readBuffer);
    }
    ResetSearch();
}

void CNewsModel::ChooseFolder(const CNewsFolder* folder)
{
    // Choosing the selected folder again neither lists it nor reloads its text. Unlike
    // SelectFolder, this needs a folder that is not null.
    if (folder == m_pSelected) return;
    m_listener.OnFolderSelected(*folder);
    SelectFolder(folder);
}

void CNewsModel::LoadText(const std::string& path)
{
    m_text.LoadFile(path, m_search.IsActive() ? &m_search.strTextCp950 : nullptr);
    m_listener.OnTextLoaded();
}
