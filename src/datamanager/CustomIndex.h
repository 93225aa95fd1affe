// CCustomIndex: a composite index that the user (or the account book) defines over member
// securities and a weight kind; the store shows it as a security of the custom-index market and
// it is kept as one file, its code with the extension CBK, in the store's block folder. The index
// owns its members (CCustomIndexStkItem, in code order as AddMember keeps them). The code is
// m_strName and the display name m_strDescription of the base. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseObject/CustomIndexBase.h"
#include "foundation/BaseArray.h"
#include "foundation/UserDataFile.h"

class CStkData;
class CStkHisData;
class CStkMarket;
struct CustomIndexSums;
struct tagHISDATA;
struct tagSTK_REPORT;
class CCustomIndexStkItem;
class CHoldStks;
class CInvester;

// The index record of the file, after its head (-12, 0x200).
constexpr UINT kCustomIndexVersion = 0x105;

// Weight kinds, the editor's radio buttons in this order: total shares, float shares, equal,
// custom, float market value, arithmetic mean price, volume- and open-interest-weighted mean
// price, mean change.
enum ECustomIndexWeight {
    kWeightTotalShares,
    kWeightFloatShares,
    kWeightEqual,
    kWeightCustom,
    kWeightFloatValue,
    kWeightMeanPrice,
    kWeightVolumeMean,
    kWeightInterestMean,
    kWeightMeanChange,
};

// Bits of m_nFlags.
enum ECustomIndexFlag {
    kIndexFlagExRights = 1,          // members' day bars adjusted for ex-rights
    kIndexFlagExcludeSuspended = 2,  // a member without a trade today is left out
    kIndexFlagBeforeBaseDate = 4,    // bars before the base date kept
    kIndexFlagHalveShadows = 8,
};

class CCustomIndex : public CBaseArray, public CCustomIndexBase {
    DECLARE_SERIAL(CCustomIndex)
public:
    CCustomIndex();
    ~CCustomIndex() override;

    // Both flags set; weight kind 3 for an account index, else 0 with the base date 2000-01-01
    // (local) and the name "新指數" + code; the code from MakeFreeCode. False, after a message,
    // when every code is taken (the index then has no code and must not be saved).
    bool Reset(int accountIndex, int holdMode);
    // "%c%c%02d" from 'A' ('I' for account indices) to 'Y', users skipping 'I', numbers 1 to 98:
    // the first code the store does not know; empty when all are taken.
    static std::string MakeFreeCode(int accountIndex);
    // A code names the index file: ASCII letters and digits only.
    static bool IsValidCode(std::string_view code);

    // Inserts before the first member with a greater code; -1 (the item stays the caller's)
    // when a member has the same code. Else the position; the item is owned from then on.
    int AddMember(CCustomIndexStkItem* item, bool normalize);
    // Deletes the member; -1 when it is none.
    int RemoveMember(CCustomIndexStkItem* item, bool normalize);
    void RemoveAllMembers() { DeleteAll(); }
    CCustomIndexStkItem* GetMember(int i) const;
    void SetWeightKind(int kind);
    // Total of the weights (every weight 1 when they sum to nothing) and each member's share.
    float NormalizeWeights();
    int SyncMembersWithBlock() override;
    // Largest contribution first; an account index keeps its order.
    void SortByContribution();
    // The definition and a deep copy of the members; not the security, bars or scale factor.
    void CopyFrom(const CCustomIndex& other);
    // The code, name and letter code of the index's security.
    void UpdateStkSymbol();

    // The index record (after the file head); loading resolves the members in the store.
    void Serialize(CArchive& ar) override;
    bool Save() override;
    // Reads the file of the code: false when it is missing, foreign, newer or damaged (members
    // read so far dropped; GetLoadResult tells which).
    bool Load();
    CUserDataFile::LoadResult GetLoadResult() const { return m_eLoadResult; }
    std::string GetFilePath() const;

    // The store's loader of a file title at start-up: the index, or null (a foreign, newer or
    // damaged file is then set aside as ".err").
    static std::unique_ptr<CCustomIndexBase> LoadFromTitle(const std::string& title);

    // The whole daily history from the members' day bars under the weight kind, rebased to the
    // base value on the base date, into m_pDayData and the index security. 1 when done; 0 when
    // the progress hook stopped it (nothing handed to the security).
    int CalcDayBars();
    // The members from an account: a net-value index takes every record (and, with
    // cashFlowSplits, its deposits and withdrawals after the first deposit become the security's
    // cash-flow records, times moved by zoneHours); an investment index the positions held.
    // Returns the members added.
    int LoadHoldings(const CInvester& account, bool cashFlowSplits, int zoneHours);
    // A net-value index's holdings after its records up to the day of upTo (0: all of them).
    void BuildHoldings(CHoldStks& out, time32_t upTo) const;
    // The daily history of a net-value index: cash plus the holdings' value on every weekday
    // from the base date. 0 without members or days.
    int CalcHoldingsDayBars();
    void FillHoldings(CHoldStks& out, time32_t t) const override;

    // Day bars (or a net-value index's daily values), today's ticks and the quote afresh; the
    // divisor and summed finance are computed anew. Nothing before the day's first open.
    void Recalculate() override;
    // One quote cycle: the quote from the members' quotes (a net-value index: its holdings'),
    // one tick when something traded, the security listed as changed in the store.
    void UpdateRealtime() override;
    // The divisor from the members' previous closes and weights (each member's base amount
    // noted); 0 while the index security has no previous close.
    void CalcDivisor();
    // The index security's finance record: the members' summed, ratios averaged, dated now.
    void AggregateFinance();
    // Today's minute series from the members' minute bars, as the index security's ticks (its
    // ticks of the day replaced); nothing when no member has more than one bar.
    void BuildTodayTicks();
    // Close, volume, amount and counts of the slots (times set) from the members' minute series
    // and cursors; 0 without slots or the divisor the kind needs.
    int CalcMinuteBars(std::vector<tagHISDATA>& slots, float divisor);
    StkArray GetMembers() const override;
    std::vector<std::pair<StkHandle, float>> GetWeightedMembers() const override;

    std::unique_ptr<CStkHisData> m_pDayData;  // computed day bars, until the security takes them
    std::unique_ptr<CHoldStks> m_pHoldings;   // a net-value index's holdings of its last day
    int m_nHoldMode = 0;                      // 1: a net-value index of account records
    int m_nAccountIndex = 0;
    LONGLONG m_tBaseDate = 0;                 // seconds since 1970
    int m_nNewListDay = 2;
    float m_fBaseValue = 1000.0f;
    int m_nFlags = 1;
    int m_nWeightKind = kWeightTotalShares;
    float m_fTotalWeight = 0;
    float m_fScale = 0;
    int m_nBlockValue = 0;
    float m_fDivisor = 0;          // reset by Recalculate
    bool m_bOpeningDone = false;   // the day's open, high and low computed
    bool m_bFinanceSummed = false; // the quote cycles sum the finance record once
    bool m_bUpdated = false;       // a quote cycle changed the quote

private:
    // The quote cycle's steps: false where the update stops with the quote as it was.
    bool SumMembers(CustomIndexSums& sums);
    bool SumMemberPrices(CustomIndexSums& sums);
    float Contribution(const CCustomIndexStkItem& member, double part) const;
    bool FinishValue(double value, int counted, CustomIndexSums& sums) const;
    void CalcOpening();
    bool SumHoldings(CustomIndexSums& sums);
    void MirrorHoldings();
    void ApplyQuote(const CustomIndexSums& sums, time32_t now, const tagSTK_REPORT& before);
    void WriteRealtimeTick(const CustomIndexSums& sums, time32_t t, const tagSTK_REPORT& before);
    bool StoredTicksAreAhead(time32_t t, float volume) const;
    void MarkMarketTraded(CStkMarket& market) const;
    // BuildTodayTicks's steps.
    bool LoadMemberMinutes(std::vector<std::unique_ptr<CStkHisData>>& holdingMinutes, time32_t& latest);
    int CalcHoldingMinutes(std::vector<tagHISDATA>& slots,
                           const std::vector<std::unique_ptr<CStkHisData>>& holdingMinutes) const;
    void ReplaceTodayTicks(const std::vector<tagHISDATA>& slots, int count);

    // A member's day bars when it weighs at least 1 and has lived N days; null otherwise.
    std::unique_ptr<CStkHisData> LoadMemberBars(CCustomIndexStkItem& member) const;
    // The scale to the base value on the base date (and the bars before it dropped).
    void Rebase();
    void SerializeHead(CArchive& ar, UINT version);
    void LoadMembers(CArchive& ar);
    void StoreMembers(CArchive& ar);
    CUserDataFile MakeFile() const;

    CUserDataFile::LoadResult m_eLoadResult = CUserDataFile::LoadResult::Missing;
};
