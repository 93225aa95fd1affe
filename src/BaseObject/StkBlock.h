// CStkBlock: a named, ordered list of securities: a category of a market, a built-in system
// list, a user's list. It keeps the membership flags of its members (custom list, star radar,
// monitored by the radar) and reads and writes its member stream: kinds 0..3 and 33 in the
// system node's block file, 34 in the custom node's, 35 in the category data file. Owned by its
// node (CStkType); changed on the user-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

constexpr size_t kBlockNameBytes = 79;
// The storage map's kind of the category data file, which holds kind-35 member streams.
constexpr int kCategoryFileKind = 50;

class CStkBlock : public CObject {
    DECLARE_SERIAL(CStkBlock)

public:
    // The per-block counts of CStkMarket::CalcMarketStats.
    struct Stats {
        WORD wRise = 0;
        WORD wFall = 0;
        WORD wUnchanged = 0;
        WORD wUntraded = 0;
    };

    CStkBlock() = default;
    // The name is cut to 79 bytes of its code page 950 form.
    CStkBlock(std::string_view name, int kind);
    CStkBlock(const CStkBlock&) = delete;
    CStkBlock& operator=(const CStkBlock&) = delete;

    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view name);
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    const std::string& GetShortCode() const { return m_strShortCode; }
    void SetShortCode(std::string_view code) { m_strShortCode = code; }
    // The pinyin initials of the name; empty for an empty name.
    void DeriveShortCode();

    // Members: unique appends unless present (its index then); otherwise inserted in code
    // order after equal codes. Adding and removing set and clear the membership flags;
    // removing and clearing mark the block modified.
    int AddStk(const StkHandle& stk, bool unique);
    int RemoveStk(const StkHandle& stk);
    void ClearStks();
    int FindStk(const StkHandle& stk) const;
    // Moves a member to position and saves.
    void MoveStk(const StkHandle& stk, int position);
    // The members become other's members that have a quote or no class binding.
    void CopyQuotedFrom(const CStkBlock& other);
    // Labels read before their securities existed; retried by ResolvePending.
    const std::vector<std::string>& GetPendingLabels() const { return m_pendingLabels; }
    void AddPendingLabel(const std::string& label) { m_pendingLabels.push_back(label); }
    void ResolvePending();

    // Reads the member stream (kind 35: only when its stamp changed); false when there is none.
    bool Load();
    // Writes the member stream of kinds 0..3, 33 and 34 (emptying a stored list asks first
    // unless forced or a screening block) and of kind 35; false when refused or not stored.
    bool Save(bool force);
    // One label per line (its first 22 characters); false for a ".blk" file or one that
    // cannot be read, the members then unchanged.
    bool ImportText(const std::string& path);
    // Tells the quote list (CBlockListLink), then saves.
    bool SaveAndRefresh();
    // Fills the history-period quote of every member from its bars between begin and end (day
    // bars of the last dayCount days, or ticks) under a cancellable progress; false when the user
    // cancelled (the members done keep their new quotes).
    bool CalcHisPeriodQuotes(time32_t begin, time32_t end, int dayCount, bool useTicks);
    ULONGLONG GetStreamStamp() const { return m_nStreamStamp; }
    const StkArray& GetStks() const { return m_stks; }
    int GetStkCount() const { return static_cast<int>(m_stks.size()); }

    bool IsHot() const { return m_bHot; }
    void SetHot(bool hot) { m_bHot = hot; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    int GetSerial() const { return m_nSerial; }
    void SetSerial(int serial) { m_nSerial = serial; }
    Stats& GetStats() { return m_stats; }
    const Stats& GetStats() const { return m_stats; }

    // Automatic update: the flags (bit 0 a screening condition, bit 2 results appended, bit 4
    // another kind of update) and the condition, screening's record, owned by the block.
    int GetAutoFlags() const { return m_nAutoFlags; }
    CBaseObject* GetAutoCondition() const { return m_pAutoCondition.get(); }
    void SetAutoCondition(int flags, std::unique_ptr<CBaseObject> condition)
    {
        m_nAutoFlags = flags;
        m_pAutoCondition = std::move(condition);
    }

    // Terms of the index computed over the members and of the securities filed under the block.
    int m_nIndexKind = 1;
    int m_nIndexUnit = 100;
    int m_nIndexParam = 0;
    int m_nIndexDecimals = 2;
    int m_nIndexScale = 100;  // 10 to the power of the decimals
    float m_fUpperRatio = 0;
    float m_fLowerRatio = 0;
    std::string m_strMemo;
    std::string m_strGroup;

private:
    int FlagsOfMembership() const;
    void NoteMembershipChange() const;
    void ClearMembershipFlags(const StkHandle& stk) const;
    // Adds the label's security, or keeps the label pending.
    void AddLabel(const std::string& label);
    bool LoadCategoryStream();
    bool LoadBlockFileStream();
    bool ConfirmEmptying();
    bool SaveCategoryBlock();

    StkArray m_stks;
    std::vector<std::string> m_pendingLabels;
    ULONGLONG m_nStreamStamp = 0;
    std::string m_strName;
    std::string m_strShortCode;
    int m_nKind = 0;
    int m_nSerial = 0;
    int m_nAutoFlags = 0;
    std::unique_ptr<CBaseObject> m_pAutoCondition;
    bool m_bModified = false;
    bool m_bHot = false;
    Stats m_stats;
};
