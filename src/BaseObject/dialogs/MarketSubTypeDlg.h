// CMarketSubTypeDlg: the modal editor of one category of a market definition (position, name,
// decimals, units per lot, kind, currency, limit-up and limit-down percent). It edits a copy
// of the category text, given back by GetSubType after OK. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CMarketSubTypeDlg : public CDialog {
public:
    explicit CMarketSubTypeDlg(CWnd* pParentWnd = nullptr);

    // The category text, the item edited (for a new one its position, e.g. the item count).
    void SetSubType(const std::string& text, int index, bool isNew);
    const std::string& GetSubType() const { return m_strText; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Whether another category already has the name.
    bool IsNameTaken(const std::vector<std::string>& items) const;

    std::string m_strText;
    int m_nIndex = 0;
    bool m_bNew = true;
    int m_nPosition = 0;
    std::string m_strName;
    int m_nDecimals = 2;
    int m_nUnit = 1000;
    int m_nKind = 0;
    int m_nCurrency = 3;  // 台幣
    int m_nLimitUp = 0;
    int m_nLimitDown = 0;
};
