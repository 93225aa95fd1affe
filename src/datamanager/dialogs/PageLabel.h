// CPageLabel: the data manager's page "代碼對照": the securities of one of the user's own
// markets with code, name and short code; securities added, edited and removed (custom indices
// in the custom-index market), a code table imported or written. Its changed mark tells the
// sheet's opener that the quote list must reload. The store outlives the page. User-interface
// thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropertyPage.h"

class CStkData;
class CStkMarket;

class CPageLabel : public CPropertyPage {
public:
    explicit CPageLabel(CStkData* pStore = nullptr);

    BOOL OnInitDialog() override;

    // The chosen market (null when none is listed) and its securities as the list shows them.
    CStkMarket* GetMarket() const { return m_pMarket; }
    const StkArray& GetListedStks() const { return m_stks; }
    bool IsChanged() const { return m_nChanged != 0; }

    // What the buttons do once their dialog was answered; each refusal is shown. True when the
    // store changed.
    bool AddStk(const std::string& code, const std::string& name, const std::string& shortCode);
    bool EditStk(const StkHandle& stk, const std::string& code, const std::string& name, const std::string& shortCode);
    // The selected rows after the question "是否確認移除?".
    bool RemoveSelected();
    int ImportCodes(const std::string& path);
    void ExportCodes(const std::string& path);
    void FillStkList();

private:
    DECLARE_MESSAGE_MAP()

    void OnMarketChanged();
    void OnAddStk();
    void OnEditStk();
    void OnDblClkStks(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRemoveStk();
    void OnImportCodes();
    void OnExportCodes();

    CStkData* Store() const;
    bool IsCustomIndexMarket() const;
    void MarkChanged();
    // A custom index renamed through its editor's rules; false (refusal shown) when refused.
    bool RenameCustomIndex(const StkHandle& stk, const std::string& code, const std::string& name);
    // The security filed again under its new code.
    void RefileStk(const StkHandle& stk);
    void ReloadQuoteList() const;

    CStkData* m_pStore;
    CComboBox m_markets;
    CListCtrl m_list;
    std::vector<int> m_marketIndices;  // by row of the market list
    CStkMarket* m_pMarket = nullptr;
    StkArray m_stks;
    int m_nChanged = 0;
};
