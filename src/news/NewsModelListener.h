// CNewsModelListener: what the news window's views hear of their model. Each call reports a
// change the model made; the views show it without reporting it back as the user's choice.
#pragma once

class CNewsFolder;

class CNewsModelListener {
public:
    virtual ~CNewsModelListener() = default;

    // The tree was built again: every item before it is gone.
    virtual void OnTreeBuilt() = 0;
    // A folder joined the tree in its sorted place.
    virtual void OnFolderAdded(const CNewsFolder& folder) = 0;
    // The model selected a folder of the tree.
    virtual void OnFolderSelected(const CNewsFolder& folder) = 0;
    // The file rows were listed again or some were removed; no row is selected.
    virtual void OnRowsChanged() = 0;
    // The model selected a row: focused and scrolled into view.
    virtual void OnRowSelected(int nRow) = 0;
    // The text view has a new file (or an empty text); show it from its selection, or from its
    // start without one.
    virtual void OnTextLoaded() = 0;
    // Another occurrence is selected in the text shown.
    virtual void OnTextSelected() = 0;
    // The search's "繼續" button.
    virtual void OnContinueEnabled(bool bEnabled) = 0;
    // The status window's search page: refreshed, or with bShow opened on it.
    virtual void OnSearchPage(bool bShow) = 0;
};
