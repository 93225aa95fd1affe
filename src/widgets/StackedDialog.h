// CStackedDialog: a worker dialog that shows one of its child pages at a time at the top-left
// corner of a placeholder control of its own template, like a property sheet without tabs. Pages
// are identified by their template ids, kept in the order they were added and live as long as
// the dialog's window: its destruction destroys them all, so OnInitDialog adds them again each
// time the window is made. User-interface thread only.
#pragma once

#include <list>
#include <memory>

#include "widgets/StackedPage.h"
#include "widgets/ThreadDialog.h"

class CStackedDialog;

// One page of a stacked dialog. The three values are the derived dialog's, kept unchanged.
struct tagSTACKED_PAGE {
    BOOL bCreated = FALSE;  // the page window exists
    BOOL bActive = FALSE;   // the page is the one shown
    UINT nPageID = 0;
    std::unique_ptr<CStackedPage> pPage;
    CStackedDialog* pOwner = nullptr;
    DWORD dwData1 = 0;
    DWORD dwData2 = 0;
    DWORD dwData3 = 0;
};

class CStackedDialog : public CThreadDialog {
public:
    CStackedDialog(UINT nPlaceholderID, UINT nIDTemplate, UINT nNotifyMsg, CWnd* pParent);
    // Destroys the window (and with it the pages) while the dialog's handlers still answer.
    ~CStackedDialog() override;

    BOOL OnInitDialog() override;

    // Makes the page window, hidden and inactive; null (nothing added) when the derived dialog
    // has no page for the id or its window cannot be made.
    tagSTACKED_PAGE* AddPage(UINT nPageID, DWORD dwData1 = 0, DWORD dwData2 = 0, DWORD dwData3 = 0);
    // Deactivates the active page, then activates the first page of that id (none for an id not
    // added, so no page shows); the result of the last step, FALSE when neither happened.
    BOOL SetActivePage(UINT nPageID);
    // Each returns what OnPageChanged returned.
    BOOL ActivatePage(tagSTACKED_PAGE* pEntry);
    BOOL DeactivatePage(tagSTACKED_PAGE* pEntry);
    void DeactivateActivePage();
    void ActivateFirstPage();
    void ActivateNextPage();

    tagSTACKED_PAGE* GetFirstPage();
    // The page after the active one; the first when the last or none is active.
    tagSTACKED_PAGE* GetNextPage();
    tagSTACKED_PAGE* GetActivePage();
    tagSTACKED_PAGE* FindPage(UINT nPageID);

    // Destroys the page's window and object; the entry stays.
    void DestroyPage(tagSTACKED_PAGE* pEntry);
    void RemovePage(tagSTACKED_PAGE* pEntry);
    void DestroyAllPages();

protected:
    // A new page object (no window yet) for the id; null for ids the dialog never adds.
    virtual CStackedPage* CreatePage(UINT nPageID) = 0;
    // After a page was activated (TRUE) or deactivated (FALSE).
    virtual BOOL OnPageChanged(UINT nPageID, BOOL bActivated) = 0;

    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    BOOL MakePageWindow(tagSTACKED_PAGE& entry);
    // The first active entry, or the end.
    std::list<tagSTACKED_PAGE>::iterator ActiveEntry();

    UINT m_nPlaceholderID;
    std::list<tagSTACKED_PAGE> m_pages;
};
