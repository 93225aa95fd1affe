// CFuturesPositionDlg: the modal "持倉分佈圖": how much of the futures account's funds the margin
// of each open position takes, one pie piece per contract and side, the rest as "資金". The order
// pane's "持倉分佈圖" runs the program's one (Instance) on the account's positions and funds
// (SetData), through the window registry. Contracts and quote labels come from the program's
// trading data. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "widgets/PieChartCtrl.h"

class CKeepingInfo;

struct tagPOSITION_PIECE {
    std::string strLabel;
    double dValue;  // margin
};

class CFuturesPositionDlg : public CDialog {
public:
    static constexpr const char* kFundsLabel = "資金";

    CFuturesPositionDlg();

    static CFuturesPositionDlg& Instance();

    // The funds ("Dnl") and a piece per side held of each position whose contract and security
    // are known, rebuilt from empty.
    void SetData(const std::vector<CKeepingInfo>& positions, double funds);
    const std::vector<tagPOSITION_PIECE>& GetPieces() const { return m_pieces; }
    CPieChartCtrl& GetPie() { return m_pie; }

    BOOL OnInitDialog() override;

private:
    void FillPie();

    double m_dFunds = 0;
    std::vector<tagPOSITION_PIECE> m_pieces;
    CPieChartCtrl m_pie;
};
