// CCommissionInputDlg: edits one category of the fee table: its name, market (the code length
// of the chosen market shown beside it), code prefix, direction and the five costs. OK writes
// the checked values into the item; Cancel leaves it untouched. The item outlives the dialog.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "widgets/OkCancelDlg.h"

class CCommissionItem;

// A market as the category editor lists it, in the store's order.
struct tagFEE_MARKET {
    std::string strName;
    int nCodeLength = 0;
};

class CCommissionInputDlg : public COkCancelDlg {
public:
    CCommissionInputDlg(CCommissionItem& item, std::vector<tagFEE_MARKET> markets, CWnd* pParentWnd = nullptr);

    // The program's markets (empty while the store has none).
    static std::vector<tagFEE_MARKET> StoreMarkets();

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMarketChange();

private:
    DECLARE_MESSAGE_MAP()

    void ShowCodeLength();
    // The name and prefix must keep every character in the file's code page.
    bool CheckStorableTexts();

    CCommissionItem& m_item;
    std::vector<tagFEE_MARKET> m_markets;
    CComboBox m_market;
    CComboBox m_direction;
    std::string m_strName;
    std::string m_strPrefix;
    float m_fTax = 0;
    float m_fCommission = 0;
    float m_fMinCommission = 0;
    float m_fTransferFee = 0;
    float m_fSurcharge = 0;
};
