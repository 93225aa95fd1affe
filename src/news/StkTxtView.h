// CStkTxtView: the company text window's lower pane: one security's "基本資料" (company profile)
// or "財務分析" (financial ratios) as read-only text, the browse list that the tab view's arrows
// step through, and the program-wide stock synchronisation in both directions (its own
// broadcast coming back is not shown again). Typed codes go to the keyboard wizard. At most one
// exists; while it does, Get() is the view. User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "datamanager/TxtView.h"

class CStkTxtView : public CTxtView, public CStkViewBase {
    DECLARE_DYNCREATE(CStkTxtView)

public:
    enum EPage { kProfilePage = 0, kFinancePage = 1 };
    static constexpr const char* kPageNames[] = {"基本資料", "財務分析"};

    // Writes the profile page of a security; TRUE when there was one.
    using ProfileBuilder = std::function<BOOL(const StkHandle& stk, std::string& text)>;
    // Installs the builder (empty: the company profile); returns the previous one.
    static ProfileBuilder SetProfileBuilder(ProfileBuilder builder);

    CStkTxtView();
    ~CStkTxtView() override;

    static CStkTxtView* Get() { return s_pView; }

    void OnInitialUpdate() override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL ShowContextMenu(int x, int y) override;

    // The shared document's view role.
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::companyText; }
    void SetBlock(CStkBlock* block, const StkArray* list) override;
    void CollectShownHistory(bool afterClose, tagSHOWN_HISTORY& needs) const override;
    // The security and the block; a layout opens the window again through the opener with both.
    void SaveLayoutFields(CLayoutItem& item) const override;

    // The list's securities that have a quote or no class binding; null list: the block's own.
    void SetBrowseList(CStkBlock* block, const StkArray* list);
    int FindInList(const StkHandle& stk) const;
    // Wraps at both ends; an empty list changes nothing.
    void GoTo(int index);
    // Shows a security of the browse list, taking the block (none: the security's category)
    // as the list when it is not in it.
    void ShowStockInList(const StkHandle& stk, CStkBlock* block);
    void ShowStock(const StkHandle& stk, BOOL bCheckList);
    // Builds the current page again.
    void Refresh();
    void SetPage(int page);

    const StkHandle& GetCurrentStock() const { return m_stock; }
    int GetPage() const { return m_nPage; }
    int GetCurIndex() const { return m_nCurIndex; }
    const StkArray& GetBrowseList() const { return m_browseList; }
    // The security at an index of the browse list, wrapped as GoTo wraps it; empty for an empty list.
    StkHandle GetWrappedStk(int index) const;
    const std::string& GetLabelSourceText() const { return m_strLabelSource; }
    const std::string& GetProfileText() const { return m_strProfile; }

protected:
    LRESULT OnSyncStock(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Keys the tab view passes on: typed codes, and paging and line scrolling of the text.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The label template's commands belong to the tab view.
    void OnTemplateCommand(UINT nID);
    void OnDataGathering();
    void OnFind();
    void OnFindNext();

    DECLARE_MESSAGE_MAP()

private:
    // The security's category as the browse list.
    void SetCategoryList(const StkHandle& stk);
    void BroadcastShown();
    void ShowPageText();
    bool OfferToWizard(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A key or character typed into the edit; true when the wizard took it.
    bool OfferEditKey(const MSG& msg);
    void FindFromSelection();

    static CStkTxtView* s_pView;

    StkHandle m_stock;
    std::string m_strProfile;
    std::string m_strLabelSource;     // the profile's first 200 code page 950 bytes
    const void* m_pListSource = nullptr;  // the block, or the market of a category list
    CStkBlock* m_pSourceBlock = nullptr;  // the source when it is a block; never read through
    std::string m_strSourceBlock;         // its name, as a layout keeps it
    StkArray m_browseList;
    int m_nCurIndex = -1;
    int m_nPage = kProfilePage;
    BOOL m_bSyncPending = FALSE;
    std::string m_strFind;
};
