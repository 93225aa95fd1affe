// CInvester: one investment account: its settings, its transactions (CInvestItem, owned, in
// ascending time order) and what they add up to: the holdings, the cash and the summary, all
// rebuilt from the transactions. Each account lives in its own file "<name>.IVS" of the User
// folder (docs/formats/invest.md); a save copies the previous file to BACKUP first. Owned by
// the program's collection (CInvesterArray). Changed on the user-interface thread only; the
// changing operations take the accounts' lock (InvestLock.h) for the formulas that read them.
#pragma once

#include <string>

#include "BaseObject/HisData.h"
#include "foundation/BaseArray.h"
#include "foundation/UserDataFile.h"
#include "invest/InvStkArray.h"
#include "invest/InvestItem.h"

class CInvester : public CBaseArray {
    DECLARE_SERIAL(CInvester)
public:
    CInvester();
    explicit CInvester(std::string name);
    ~CInvester() override;

    // The values of a new account.
    void Init();

    // The folder of the account file (ending with a separator) and the files of the name.
    void SetFolder(std::string folder) { m_strFolder = std::move(folder); }
    const std::string& GetFolder() const { return m_strFolder; }
    std::string GetFilePath() const;
    std::string GetMemoPath() const;
    std::string GetFilePath(const std::string& name, const char* ext) const;

    // Reads the account file: false (nothing changed) when there is none, silently for another
    // kind, after the version message for a newer version and after the file message (with
    // every transaction and holding dropped) for a damaged one. The account is rebuilt after.
    BOOL Load();
    // Writes the account file through a temporary file, after copying the previous one to the
    // backup folder; false after a message when it cannot be written. A file that failed to
    // load is set aside as ".err" first, never written over; one of a newer version is never
    // written at all.
    BOOL Save();
    // The transactions block: array version, count, records.
    void Serialize(CArchive& ar) override;
    CUserDataFile::LoadResult GetLoadResult() const { return m_loadResult; }

    CInvestItem* GetItem(int index) const { return static_cast<CInvestItem*>(GetAt(index)); }
    // Before the first transaction of a strictly later time: equal times keep their insertion
    // order. Takes ownership; the index.
    int InsertItem(CInvestItem* item);
    // Puts a transaction whose time was edited back in its place.
    int UpdateItem(CInvestItem* item);
    // Every transaction but the deposits, and the holdings.
    void ClearTrades();
    std::string GetCurrencyName() const;

    // A password: the file's hash and this system's verifier; empty removes both.
    void SetPassword(const std::string& password);
    BOOL CheckPassword(const std::string& password) const;
    bool HasPassword() const { return m_nPasswordHash != 0; }

    // Holdings and cash from the transactions, in time order.
    BOOL Recalculate();
    BOOL ApplyToHolding(CInvStkItem* holding, CInvestItem* item);
    // The holding of that security, added when there is none; null for an empty handle. Only
    // applying a transaction adds holdings.
    CInvStkItem* FindOrAddHolding(const StkHandle& stk);
    // The holding of that security, or null; never adds one.
    CInvStkItem* FindHolding(const StkHandle& stk) const { return m_holdings.Find(stk); }
    // Deletes holdings without transactions and, with alsoZero, those at quantity 0.
    int RemoveEmptyHoldings(BOOL alsoZero);
    void Summarize();
    void RefreshHoldings(BOOL fromLastTrade);
    // Price minus the break-even of the security's holding; false when none is held.
    BOOL GetBreakEvenGap(const StkHandle& stk, float price, float& gap) const;
    // Marks the account's buys and sells of the label (any when empty) and filter (0 any,
    // 1 long buy, 2 long sell, 3 short buy, 4 short sell) on the bars of that cycle: 1 (kind 0),
    // the price (1) or the quantity (2); every other value 0. True when any was marked.
    bool FillTradeSeries(int kind, int filter, float* series, int count, const tagHISDATA* bars, int cycle,
                         const std::string& label) const;

    int m_nCurrency = kInvestDefaultCurrency;
    int m_nKind = kInvestStockAccount;
    float m_fMarginRatio = 1;  // 0.01 to 1, of a futures account
    int m_bHideClosed = 0;
    std::string m_strName;
    std::string m_strRemark;
    LONGLONG m_timeCreated = 0;
    DWORD m_nPasswordHash = 0;  // CEncryptXOR::HashString of the password; 0: none
    float m_fCash = 0;
    int m_bLocked = 0;    // protected and not opened with its password in this run
    int m_bModified = 0;
    int m_bIndexStale = 0;
    // The summary.
    float m_fMarketValue = 0;
    float m_fTotalAssets = 0;
    float m_fOpenProfit = 0;
    float m_fHistProfit = 0;
    float m_fOpenRate = 0;
    float m_fHistRate = 0;
    float m_fSoldCost = 0;
    float m_fNetDeposit = 0;
    float m_fHoldingCost = 0;
    int m_nHeldCount = 0;
    CInvStkArray m_holdings;

private:
    void ReadContent(CArchive& ar, UINT version);
    void WriteContent(CArchive& ar);
    void ReadBody(CArchive& body);
    void DiscardContent();
    bool SetAsideFailedFile() const;
    void BackUpFile() const;
    int InsertInOrder(CInvestItem* item);
    void Rebuild();
    double CashChange(const CInvestItem& item);
    int DeleteHoldings(BOOL alsoZero);

    std::string m_strFolder;
    CUserDataFile::LoadResult m_loadResult = CUserDataFile::LoadResult::Missing;
};
