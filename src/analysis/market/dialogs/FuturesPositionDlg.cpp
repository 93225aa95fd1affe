/*
 * Shows how an account's funds divide among its open positions. SetData works out the amounts and
 * keeps them without touching the window, and FillPie turns them into angles when the dialog
 * opens, so SetData has to run before DoModal.
 */
#include "analysis/market/dialogs/FuturesPositionDlg.h"

#include <cfloat>

#include "BaseObject/Stk.h"
#include "foundation/ProgramObject.h"
#include "res/HotFocusRes.h"
#include "settings/ColorFontSchemes.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TrustData.h"

namespace {

// Whole degrees of the pie, cut toward zero.
int Degrees(double value, double funds)
{
    // 25000 out of 100000 gives 90. The caller must rule out zero funds.
    return static_cast<int>(value / funds * 360.0);
}

}  // namespace

CFuturesPositionDlg::CFuturesPositionDlg() : CDialog(IDD_FUTURES_POSITION, nullptr) {}

CFuturesPositionDlg& CFuturesPositionDlg::Instance()
{
    static CFuturesPositionDlg dialog;
    return dialog;
}

void CFuturesPositionDlg::SetData(const std::vector<CKeepingInfo>& positions, double funds)
{
    m_dFunds = funds;
    // Cleared before the trading data is looked up, so a return below leaves no pieces from an
    // earlier call.
    m_pieces.clear();
    const CTrustData* trust = CProgramObject<CTrustData>::Get();
    if (!trust) return;
    for (const CKeepingInfo& position : positions) {
        const std::string quoteLabel = trust->GetQuoteLabel(position.Label);
        const StkHandle stk = CTrustData::FindQuoteSecurity(quoteLabel);
        const CVarietyInfo* contract = trust->FindContractByQuoteLabel(quoteLabel);
        if (!stk || !contract) continue;
        // The amount for one lot: a price of 20000, a Unit of 200 and a Touji of 0.1 give 400000.
        // Both sides of a position use it.
        const double perLot = stk->GetReport().fLast * contract->Unit * contract->Touji;
        if (position.BuyPos > 0) m_pieces.push_back({stk->GetName() + "買持", perLot * position.BuyPos});
        if (position.SellPos > 0) m_pieces.push_back({stk->GetName() + "賣持", perLot * position.SellPos});
    }
}

BOOL CFuturesPositionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pie.SubclassDlgItem(IDC_POSITION_PIE, this);
    FillPie();
    return TRUE;
}

void CFuturesPositionDlg::FillPie()
{
    m_pie.Reset();
    // Guards the division in Degrees: zero or negative funds leave the pie empty.
    if (m_dFunds > FLT_MIN) {
        const COLORREF colour = SchemeColors()[0];  // the current scheme is the first
        double sum = 0;
        for (const tagPOSITION_PIECE& piece : m_pieces) {
            m_pie.AddPiece(colour, colour, Degrees(piece.dValue, m_dFunds), piece.strLabel);
            sum += piece.dValue;
        }
        m_pie.AddPiece(colour, colour, Degrees(m_dFunds - sum, m_dFunds), kFundsLabel);
    }
    m_pie.Invalidate();
}
