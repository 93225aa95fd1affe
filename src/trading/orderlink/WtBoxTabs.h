// CWtBoxTabs: the order pane's box tabs and their entry lists. User order boxes ("下單匣1"...)
// stand first and hold orders prepared for this run only; the last four tabs are the one-key
// tabs, one per side and open/close, whose entries are the stored ones (tc.db) of one account,
// the one whose entries they were loaded for. The tab strip is the pane's and must outlive the
// tabs; the entry lists are owned. User-interface thread only; no copies.
#pragma once

#include <string>
#include <vector>

#include "trading/orderlink/WtInfo.h"

class CWtBoxTabStrip;

// The one-key kinds: also the commands of their keys.
enum : int {
    WTBOX_BUY_OPEN = 159,    // Ctrl+Insert
    WTBOX_SELL_OPEN = 160,   // Ctrl+PageUp
    WTBOX_BUY_CLOSE = 161,   // Ctrl+PageDown
    WTBOX_SELL_CLOSE = 162,  // Ctrl+Delete
};

class CWtBoxTabs {
public:
    using CEntryList = std::vector<CWtInfo>;

    static constexpr int kOneKeyTabs = 4;

    explicit CWtBoxTabs(CWtBoxTabStrip& strip);
    CWtBoxTabs(const CWtBoxTabs&) = delete;
    CWtBoxTabs& operator=(const CWtBoxTabs&) = delete;

    // Adds "下單匣1" and the four one-key tabs, selects the first and loads the account's
    // one-key entries (SetAccount).
    void Init(const std::string& companyID, const std::string& clientID);
    // The one-key tabs show the stored entries of this account from now on (none for an empty
    // clientID); the pane stores and deletes one-key entries under GetCompanyID and
    // GetClientID. The user boxes are kept.
    void SetAccount(const std::string& companyID, const std::string& clientID);
    const std::string& GetCompanyID() const { return m_companyID; }
    const std::string& GetClientID() const { return m_clientID; }

    // A label naming a side and open/close ("買開", "買平", "賣開", "賣平") is a one-key tab,
    // added at the end; any other a user box, added before the one-key tabs. The tab's index.
    int AddTab(const std::string& label);

    // Null for a tab outside the strip.
    CEntryList* GetList(int tab);
    CEntryList* GetCurList();
    int GetCurCount() const;
    bool IsUserTab(int tab) const;
    bool IsCurUserTab() const;
    // The tab of a one-key kind, -1 for any other number.
    int GetKindTab(int kind) const;
    // The one-key kind of the selected tab, -1 for a user box.
    int GetCurKind() const;
    // The side (0 buy, 1 sell) and open/close (0 open, 1 close) of a one-key kind; false for
    // any other number.
    static bool GetKindSide(int kind, int& bs, int& openClose);

    // Appends a copy to the selected tab's list; false when no tab is selected.
    bool AddToCurTab(const CWtInfo& entry);
    // Nothing for a tab or entry outside the lists.
    void DeleteItem(int tab, int n);
    void DeleteCurItem(int n);
    void ClearCurTab();
    static void ClearList(CEntryList& list);

private:
    int GetCount() const { return static_cast<int>(m_lists.size()); }

    CWtBoxTabStrip& m_strip;
    std::vector<CEntryList> m_lists;  // one per tab, in tab order
    std::string m_companyID;
    std::string m_clientID;
};
