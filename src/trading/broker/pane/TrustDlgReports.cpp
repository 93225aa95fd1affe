// Records of the orders-and-fills pane loaded into the form: a double click on a filled order
// or on a fill prepares the order that closes its lots.
#include <algorithm>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/TrustData.h"

// The codes '0' stand for bought and for opened; another value counts as sold or as closed. The
// lots handed on are the filled ones, Cjsl, not the ordered ones.
void CTrustDlg::LoadOrderIntoForm(const CWtInfo& order)
{
    LoadRecordIntoForm(order.Label, order.BS == '0', order.OpenClose == '0', order.Cjsl);
}

void CTrustDlg::LoadFillIntoForm(const CCjInfo& fill)
{
    LoadRecordIntoForm(fill.Label, fill.BSName == "買入", fill.OpenCloseName == "開倉", fill.Cjsl);
}

// Sets the form to the opposite of the record: 3 lots bought to open become a sell (side 1) with
// open/close choice 2 and 3 lots. A record that closed lots gives choice 0, opening. Lots that are
// negative or not a number become 0. If no security is found for the label, the form's fields stay
// as they were.
void CTrustDlg::LoadRecordIntoForm(const std::string& label, bool bBought, bool bOpened, const std::string& lots)
{
    if (!IsWindowVisible())
        ShowPane();
    SetFocus();
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const StkHandle stk = data != nullptr ? CTrustData::FindQuoteSecurity(data->GetQuoteLabel(label)) : nullptr;
    if (stk) {
        SetFormSecurity(stk);
        SetSide(bBought ? 1 : 0);
        SetOpenClose(bOpened ? 2 : 0);
        m_lots = static_cast<UINT>(std::max(0L, std::strtol(lots.c_str(), nullptr, 10)));
        UpdateData(FALSE);
        GetBody().SetDlgItemText(IDC_TRUST_CODE, stk->GetCode().c_str());
        if (CWindowOpeners* openers = CWindowOpeners::Get()) {
            tagCHART_REQUEST request;
            request.pStk = stk;
            openers->OpenChartWindow(request);
        }
    }
    if (GetCurKind() != kKindFutures) {
        m_tabKind.SetCurSel(FindTabOfKind(kKindFutures));
        // Selecting a tab from code sends no change notification, so the handler is called
        // directly.
        OnSelchangeKindTab(nullptr, nullptr);
    }
}
