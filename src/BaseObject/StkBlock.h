// CStkBlock: a named, ordered list of securities: a category of a market, a built-in system
// list, a user's list. This holds the block's identity, its index terms, its members and the
// per-block counts the market statistics write; the block files and the membership flags come
// with the classification nodes that own the blocks. Owned by its node (CStkType); changed on
// the user-interface thread only.
#pragma once

#include <string>
#include <string_view>

#include "BaseObject/StkArray.h"
#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

constexpr size_t kBlockNameBytes = 79;

class CStkBlock : public CObject {
    DECLARE_DYNAMIC(CStkBlock)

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
    // order after equal codes. RemoveStk marks the block modified.
    int AddStk(const StkHandle& stk, bool unique);
    int RemoveStk(const StkHandle& stk);
    void ClearStks();
    int FindStk(const StkHandle& stk) const;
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
    StkArray m_stks;
    std::string m_strName;
    std::string m_strShortCode;
    int m_nKind = 0;
    int m_nSerial = 0;
    bool m_bModified = false;
    bool m_bHot = false;
    Stats m_stats;
};
