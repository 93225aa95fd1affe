// CNewsModel: the news window without its windows: the tree of day and source folders, the file
// list of the folder shown, the text of the file chosen and the news search. The folder view and
// the text view are thin layers over it: they pass the user's choices in and show what the
// listener reports. Outside names (news arrivals, files to open) are checked first and ignored
// with one log line when they would leave the news root. The search runs on the calling
// (user-interface) thread and lets waiting messages through after each file; the model may be
// destroyed meanwhile, which ends the search. The listener must outlive the model, or stop it
// (StopSearch) when it goes first. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "news/NewsFileList.h"
#include "news/NewsSearchState.h"
#include "news/NewsText.h"
#include "news/NewsTree.h"

class CNewsModelListener;

class CNewsModel {
public:
    CNewsModel(std::string root, CNewsModelListener& listener);
    ~CNewsModel();
    CNewsModel(const CNewsModel&) = delete;
    CNewsModel& operator=(const CNewsModel&) = delete;

    // The window's first showing: the tree is built, its newest day selected and made the
    // current news folder, then the pending source applied or the day's first source selected.
    void InitialUpdate();
    // Builds the tree from the disk again (a running search ends, the search is reset).
    void BuildTree();

    // The user selected a folder of the tree: its files are listed and the first one opened.
    void SelectFolder(const CNewsFolder* folder);
    // Lists the folder's files; from the tree the first row is then selected. Otherwise the
    // folder's tree item is selected first.
    void ShowFolder(const std::string& folderPath, BOOL bFromTree);
    // The user selected a row: its file is opened in the text.
    void SelectRow(int nRow);
    // Deletes the rows' files from the disk and removes their rows; asks nothing.
    void RemoveFiles(const std::vector<int>& rows);
    // Shows the folder and opens its file of that name. False when refused, or when the folder
    // lists no file of that name.
    bool OpenFile(const std::string& folderPath, const std::string& name);
    // The same, the path split at its last separator.
    bool OpenPath(const std::string& path);
    // Selects the newest day and its folder of the pending source; the source is then 0.
    void SelectSource();
    // A file arrived, named below its day folder (source folder, '\', file name): today's day
    // and the source join the tree when missing. Nothing before the tree has a newest day.
    void OnNewsArrived(const std::string& relativePath);

    // Searches the files from the selected folder on (it, its later siblings and later days)
    // for the text, trimmed; the first result opens at once. False when it refuses to start (a
    // blank text, a text code page 950 cannot hold, a search already running, no folder
    // selected) or was ended before it finished.
    bool StartSearch(const std::string& text, BOOL bWholeWord, BOOL bMatchCase);
    void ShowResult(int nIndex);
    // "繼續": the next occurrence in the file shown, else the next result file, else the end.
    void OnSearchNext();
    void ResetSearch() { m_search.Reset(); }
    // Ends a running search and resets it, telling the listener nothing (its view closes).
    void StopSearch();
    bool IsSearching() const { return m_pRun != nullptr; }

    const CNewsTree& GetTree() const { return m_tree; }
    const CNewsFileList& GetFiles() const { return m_files; }
    const CNewsText& GetText() const { return m_text; }
    const tagNEWS_SEARCH& GetSearch() const { return m_search; }
    const CNewsFolder* GetSelectedFolder() const { return m_pSelected; }
    // The folder whose files the rows are.
    const std::string& GetListedFolder() const { return m_strListedFolder; }

private:
    struct tagSEARCH_RUN {
        bool bStopped = false;
    };

    // Selects the folder as the user would have, telling the listener first.
    void ChooseFolder(const CNewsFolder* folder);
    void LoadText(const std::string& path);
    // Searches one folder's files; false when the search was ended meanwhile (the model may be
    // gone then).
    bool SearchFolder(const CNewsFolder& item, const std::shared_ptr<tagSEARCH_RUN>& run);
    CNewsFolder& FindOrAddFolder(CNewsFolder& parent, const std::string& text);

    CNewsModelListener& m_listener;
    CNewsTree m_tree;
    CNewsFileList m_files;
    CNewsText m_text;
    tagNEWS_SEARCH m_search;
    const CNewsFolder* m_pSelected = nullptr;
    std::string m_strListedFolder;
    std::shared_ptr<tagSEARCH_RUN> m_pRun;
    std::string m_readBuffer;  // one buffer for every file of a search
};
