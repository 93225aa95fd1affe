// CTrustData: the trading data of the futures order link, the program's one object (reached
// through CProgramObject<CTrustData>): the contract list the order server gave (kept in tc.db,
// ordered by quote label), the map from broker contract codes to quote labels, and the three
// account slots, one per order connection; its destruction closes the three order links.
// A quote label is the bare code the quote side files the contract's security under. Changed
// on the user-interface thread only; other threads get copies.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BaseObject/StkArray.h"
#include "trading/orderlink/MonthSet.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/VarietyInfo.h"

class CAdvMarkupMSXML;
class CTrustHisObserver;
class CTrustLoginObserver;
class CTrustPaneObserver;
class CWtcjObserver;

class CTrustData {
public:
    static constexpr int kAccountCount = 3;
    // The speculation margin figure of a contract for which neither the server nor leve.xml
    // has one.
    static constexpr double kDefaultTouji = 10.0;
    static constexpr const char* kLeveFileName = "leve.xml";

    CTrustData();
    virtual ~CTrustData();
    CTrustData(const CTrustData&) = delete;
    CTrustData& operator=(const CTrustData&) = delete;

    // The contract of the quote label in the program's trading data, or null (also while none
    // is installed).
    static const CVarietyInfo* FindInstalledContract(const std::string& quoteLabel);

    // The account of slot 0..2, null for another slot.
    CTrustAccount* GetAccount(int nSlot) const;

    // A successful contract-list answer replaces the list (the label map keeps every code it
    // has seen) and stores it in tc.db.
    void OnVarieties(CAdvMarkupMSXML& answer);
    void LoadVarieties();
    // Files the contract at its place by quote label, before those of an equal label, and maps
    // its broker code to that label.
    void AddContract(const CVarietyInfo& contract);

    // Of equal quote labels, the contract filed last.
    const CVarietyInfo* FindContractByQuoteLabel(const std::string& quoteLabel) const;
    std::string GetQuoteLabel(const std::string& label) const;
    // With no exchange name, the quote label of the listed contract with that code.
    std::string MakeQuoteLabel(const std::string& exchangeName, const std::string& label) const;
    std::string GetContractExchange(const std::string& label) const;
    std::string GetExchangeName(const std::string& jysdm) const;
    std::string GetContractCode(const std::string& quoteLabel) const;
    std::string GetExchangeCode(const std::string& quoteLabel) const;
    // The security of a quote label: the first market, in market order, holding that code.
    static StkHandle FindQuoteSecurity(const std::string& quoteLabel);
    // The lowest slot whose account has that client id; -1 when none has.
    int FindAccountIndex(const std::string& clientID) const;
    CKeepingInfo* FindPosition(int nSlot, const std::string& jysdm, const std::string& label) const;
    bool FindOrder(int nSlot, const std::string& htxh, CWtInfo& rOrder) const;
    // leve.xml's figure for the code's letters; 0 without the file or the entry.
    static double ReadLeveValue(const std::string& label);

    const std::vector<CVarietyInfo>& GetContracts() const { return m_contracts; }
    // Counts the changes of the contract list, for those who keep a copy.
    int GetContractsVersion() const { return m_nContractsVersion; }

    // The windows the accounts and links report to; null until they set themselves.
    void SetObservers(CTrustPaneObserver* pPane, CTrustLoginObserver* pLogin, CTrustHisObserver* pHis);
    CTrustPaneObserver* GetPane() const { return m_pPane; }
    CTrustLoginObserver* GetLoginDialog() const { return m_pLogin; }
    CTrustHisObserver* GetHistoryDialog() const { return m_pHis; }
    void SetOrdersPane(CWtcjObserver* pOrders) { m_pOrders = pOrders; }
    CWtcjObserver* GetOrdersPane() const { return m_pOrders; }
    // The conditional-order engine hears of each new fill: the slot and the order number.
    using FillListener = std::function<void(int nSlot, const std::string& htxh)>;
    void SetFillListener(FillListener listener) { m_fillListener = std::move(listener); }
    void NotifyFill(int nSlot, const std::string& htxh) const;
    // The last year's months, fixed at start-up: what the background catch-up fetches.
    const MonthSet& GetMonthSet() const { return m_months; }
    // Set for the run until a successful login asks for the contract list.
    bool m_bVarietiesNeverAsked = true;
    int m_nCurAccount = 0;  // the slot the order pane shows

private:
    CVarietyInfo ReadVariety(const CAdvMarkupMSXML& item) const;

    std::unordered_map<std::string, std::string> m_labelMap;  // broker code -> quote label
    std::vector<CVarietyInfo> m_contracts;
    int m_nContractsVersion = 0;
    std::array<std::unique_ptr<CTrustAccount>, kAccountCount> m_accounts;
    CTrustPaneObserver* m_pPane = nullptr;
    CTrustLoginObserver* m_pLogin = nullptr;
    CTrustHisObserver* m_pHis = nullptr;
    CWtcjObserver* m_pOrders = nullptr;
    FillListener m_fillListener;
    MonthSet m_months;
};
