// CCommissionItem: the trading costs of one category of securities, an element of the fee table
// (CCommission): the securities of one market whose codes begin with the code prefix, for
// buying, selling or both. Texts are UTF-8; the file holds them in code page 950.
#pragma once

#include <string>

#include "foundation/BaseObject.h"

// Which trades an item covers; FindItem is asked for buying or selling.
enum EFeeDirection { kFeeBoth = 0, kFeeBuy = 1, kFeeSell = 2 };

class CCommissionItem : public CBaseObject {
    DECLARE_SERIAL(CCommissionItem)
public:
    static constexpr UINT kVersion = 256;
    // Limits of the editing dialog, in code page 950 bytes.
    static constexpr int kMaxNameBytes = 20;
    static constexpr int kMaxPrefixBytes = 6;

    CCommissionItem() = default;

    // Item version (read and ignored), name, market, code length, code prefix, direction, then
    // tax, commission, minimum commission, transfer fee and surcharge.
    void Serialize(CArchive& ar) override;
    // The market is the security's and its code begins with the prefix (byte by byte).
    bool AppliesTo(int market, const std::string& code, int direction) const;

    std::string m_strName;      // "分類簡稱"
    int m_nMarket = 0;          // index of the market in the store's order
    int m_nCodeLength = 0;      // that market's code length when saved in the dialog; shown only
    std::string m_strPrefix;    // "特徵代碼"; empty matches every code of the market
    int m_nDirection = kFeeBoth;
    float m_fTax = 0;           // percent
    float m_fCommission = 0;    // percent
    float m_fMinCommission = 0; // currency units
    float m_fTransferFee = 0;   // percent of the share count
    float m_fSurcharge = 0;     // currency units
};
