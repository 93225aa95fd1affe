// The news window's place in the program: its two views in the news frame, command 33038 (the
// status window's news events post it), the ticker's headline entry and the status window's
// search page; and the account book frame's memo pane. The program keeps this object through the symbol below (this folder's
// CMakeLists.txt).
#include "app/NewsEntry.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "news/NewsDirView.h"
#include "news/MemoView.h"
#include "news/NewsGlobals.h"
#include "news/NewsView.h"
#include "res/StatusWndRes.h"
#include "widgets/status/StatusSources.h"

namespace {

// Opens the single news window or activates it; an open one applies a pending source.
CNewsDirView* OpenNewsWindow()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!openers) return nullptr;
    CNewsDirView* open = CNewsDirView::Get();
    openers->OpenNewsWindow();
    if (open && open == CNewsDirView::Get() && GetPendingNewsSource() > 0) open->GetModel().SelectSource();
    return CNewsDirView::Get();
}

void ShowNewsFile(const std::string& folder, const std::string& title)
{
    if (CNewsDirView* view = OpenNewsWindow()) view->OpenFile(folder, title);
}

// The search of the open window; null without one.
const tagNEWS_SEARCH* OpenSearch()
{
    const CNewsDirView* view = CNewsDirView::Get();
    return view ? &view->GetModel().GetSearch() : nullptr;
}

void InstallSearchPage()
{
    tagSTATUS_SOURCES& sources = StatusSources();
    sources.searchResultCount = [] { return OpenSearch() ? OpenSearch()->GetResultCount() : 0; };
    sources.searchedFileCount = [] { return OpenSearch() ? OpenSearch()->nFilesSearched : 0; };
    sources.searchResult = [](int nRow) {
        const tagNEWS_SEARCH* search = OpenSearch();
        if (!search || nRow < 0 || nRow >= search->GetResultCount()) return std::string();
        return search->aResults[static_cast<size_t>(nRow)];
    };
    sources.showSearchResult = [](int nRow) {
        if (CNewsDirView* view = CNewsDirView::Get()) view->GetModel().ShowResult(nRow);
    };
}

}  // namespace

extern "C" const bool lanwisp_news_window_registration = [] {
    CWindowRegistry::RegisterView(EViewSlot::newsDir, RUNTIME_CLASS(CNewsDirView));
    CWindowRegistry::RegisterView(EViewSlot::news, RUNTIME_CLASS(CNewsView));
    CWindowRegistry::RegisterView(EViewSlot::memo, RUNTIME_CLASS(CMemoView));
    CWindowRegistry::RegisterCommand(ID_NEWS_WINDOW, {[](CWnd&) { OpenNewsWindow(); }, {}, {}, {}});
    SetNewsItemEntry(ShowNewsFile);
    InstallSearchPage();
    return true;
}();
