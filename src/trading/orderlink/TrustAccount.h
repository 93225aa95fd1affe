// CTrustAccount: one account slot of the futures order link, owned by CTrustData: the order
// server's addresses and the login the login dialog writes, and what the server told about the
// account: the day's orders and fills (with the fills merged per order and per contract),
// history fills, positions (ordered by exchange and contract, the totals row last), funds,
// funds in and out, trading codes. The password lives only here and in the link, in memory.
// Used on the user-interface thread only.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "trading/orderlink/AutoTradeLog.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/FundFlowInfo.h"
#include "trading/orderlink/FundInfo.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TcHis.h"
#include "trading/orderlink/WtInfo.h"

class CAdvMarkupMSXML;

class CTrustAccount {
public:
    explicit CTrustAccount(int nSlot) : slot(nSlot) {}
    virtual ~CTrustAccount();
    CTrustAccount(const CTrustAccount&) = delete;
    CTrustAccount& operator=(const CTrustAccount&) = delete;

    int GetSlot() const { return slot; }

    void AddOrder(const CWtInfo& order);
    // Copies the first of the day's orders with that number into rOrder; false when none.
    bool FindOrder(const std::string& htxh, CWtInfo& rOrder) const;
    void AddPendingOrder(const CWtInfo& order) { pendingOrders.push_back(order); }
    // A known fill number updates the stored fill (keeping its time when the new one has
    // none) and leaves the merged lists; a new one is filed and merged.
    void AddFill(const CCjInfo& fill);
    void AddHistoryFill(const CCjInfo& fill);
    // The first merged fill of the order; false when it has none.
    bool FindOrderFill(const std::string& htxh, CCjInfo** ppFill) const;
    CKeepingInfo* FindPosition(const std::string& jysdm, const std::string& label) const;
    // Files a position at its place; the totals row (empty codes) stays last.
    void AddPosition(const CKeepingInfo& position);

    void ClearOrders();
    void ClearFills();
    void ClearHistoryFills();
    void ClearPositions();
    void SavePositions() const;
    void LoadPositions();
    // Forgets the account logged in on the slot; its positions are stored first.
    void Reset();
    // Overwrites the password's bytes before letting it go.
    void ClearPassword();

    // The order server's answers about the account, each handed at its root. A positions
    // answer without a totals item leaves a totals row of the account's own last.
    void OnPositions(CAdvMarkupMSXML& answer);
    void OnMaxClose(CAdvMarkupMSXML& answer);
    void OnFunds(CAdvMarkupMSXML& answer);
    void OnFundFlow(CAdvMarkupMSXML& answer);
    void OnTradeCodes(CAdvMarkupMSXML& answer);
    // A failed login forgets the password, so no key push logs in with it again.
    void OnLoginAnswer(CAdvMarkupMSXML& answer);
    // The slot's link took a new connection key: with a password held, the link gets the
    // login texts and the order pane is asked to log in again.
    void OnSessionKey(int nSlot);

    // The day's orders and their answers and pushes (TrustAccountOrders.cpp).
    void OnOrders(CAdvMarkupMSXML& answer);
    void OnOrderState(CAdvMarkupMSXML& answer);
    // A mismatched serial empties the pending list and asks for the day's orders again.
    void OnOrderPlaced(bool bSuccess, const std::string& serial, const std::string& htxh, const std::string& xw);
    void OnCancelAnswer(CAdvMarkupMSXML& answer);
    void OnOrderPush(CAdvMarkupMSXML& answer);
    // A fill number already held only refreshes that fill's texts: its lots were counted.
    void OnFillPush(CAdvMarkupMSXML& answer);
    // The link went down: orders still waiting for their answer are reported as of unknown
    // outcome on the message bar and forgotten, never sent again.
    void OnLinkLost();

    // Fills of the day and of the past (TrustAccountHistory.cpp).
    void OnFills(CAdvMarkupMSXML& answer);
    // One background step: asks for the oldest month of the last year not yet fetched.
    void FetchHistoryMonth();
    bool IsHistoryFetched(const std::string& first, const std::string& last) const;
    bool LoadHistoryFills(const std::string& first, const std::string& last, const std::string& quoteLabel);
    void FilterHistoryFills(const std::string& label, bool bMerged);
    // List kind 0 hisFills, 1 hisFillsByDay, -1 hisFillsShown.
    int GetHistoryFillCount(int nKind) const;
    const CCjInfo* GetHistoryFill(int nIndex, int nKind) const;

    std::vector<std::unique_ptr<CCjInfo>> hisFills;       // arrival order
    std::vector<std::unique_ptr<CCjInfo>> hisFillsByDay;  // merged per day and order
    std::vector<CCjInfo*> hisFillsShown;                  // of hisFills, one contract's
    bool hisBackground = false;
    std::string addr;   // main address of the order server
    int port = 0;
    std::string addr1;  // second address; empty when the server has none
    int port1 = 0;
    bool positionsReceived = false;
    bool hisCatchUp = false;
    std::set<int> fetchedMonths;  // year * 100 + month
    std::string hisFrom;          // range of the last history query, "%Y%m%d"
    std::string hisTo;
    int slot;
    std::vector<CWtInfo> pendingOrders;  // sent, place-order answer not come yet; oldest first
    std::vector<std::unique_ptr<CWtInfo>> orders;
    std::vector<CWtInfo*> workingOrders;  // of orders: may still change
    std::vector<CWtInfo*> doneOrders;     // of orders: the others
    std::vector<CFundFlowInfo> fundFlows;
    std::vector<std::unique_ptr<CCjInfo>> fills;             // by fill number
    std::vector<std::unique_ptr<CCjInfo>> fillsByOrder;      // merged per order and price
    std::vector<std::unique_ptr<CCjInfo>> fillsByContract;   // merged per contract, side, price
    std::set<std::string> hisLabels;
    bool loggedIn = false;
    std::string companyID;
    std::string clientID;
    std::string password;
    std::vector<std::string> tradeCodes;  // "exchange code:trading account"
    CFundInfo funds;
    std::vector<std::unique_ptr<CKeepingInfo>> positions;
    std::vector<CTcHis> tcLogs;
    std::vector<tagAUTOTRADE_LOG> alertLogs;

private:
    CWtInfo* FindOrderRecord(const std::string& htxh) const;
    // Working for "a" and "p", done otherwise.
    void FileByState(CWtInfo& order);
    void OnFillsToday(CAdvMarkupMSXML& answer);
    void OnFillsHistory(CAdvMarkupMSXML& answer, const std::string& from, const std::string& to);
    // Files or updates the item's position; true when it had none before.
    void ReadPositionItem(const CAdvMarkupMSXML& item);
    // Sides not in the answer lose their lots; positions with neither side go (recorded).
    void DropUnseenPositions();
    void EnsureTotalsRow();
    void UpdateTotalsRow();
    void RecordPosition(const CKeepingInfo& position) const;
};
