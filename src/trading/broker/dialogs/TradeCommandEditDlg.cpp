/*
 * Shows a conditional order's texts and lets the user change three of its values. OnInitDialog
 * copies them from m_command into the exchange members, and OnOK reads the controls back and notes
 * whether a member changed. m_command is not written to: the results stay in m_quantity,
 * m_trigerPrice and m_element, and DynaIndexOfElement turns the last one back into a dynaIndex.
 */
#include "trading/broker/dialogs/TradeCommandEditDlg.h"

#include <algorithm>
#include <array>

#include "platform/ui/DataExchange.h"
#include "res/BrokerDialogRes.h"
#include "trading/orderlink/TcTexts.h"

namespace {

// The quote fields of the trigger element's buttons: last price, best bid, best ask.
constexpr std::array<int, 3> kDynaIndexes{7, 28, 34};

}  // namespace

CTradeCommandEditDlg::CTradeCommandEditDlg(CWnd* pParent) : CDialog(IDD_TC_EDIT, pParent) {}

// The position in kDynaIndexes is the radio index: 28 gives 1, and a value not in the table gives
// -1, which leaves no button chosen.
int CTradeCommandEditDlg::ElementOfDynaIndex(int dynaIndex)
{
    const auto found = std::find(kDynaIndexes.begin(), kDynaIndexes.end(), dynaIndex);
    return found != kDynaIndexes.end() ? static_cast<int>(found - kDynaIndexes.begin()) : -1;
}

int CTradeCommandEditDlg::DynaIndexOfElement(int element)
{
    return element >= 0 && element < static_cast<int>(kDynaIndexes.size()) ? kDynaIndexes[static_cast<size_t>(element)]
                                                                            : -1;
}

void CTradeCommandEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TC_EDIT_QUANTITY, m_quantity);
    DDX_Text(pDX, IDC_TC_EDIT_PRICE, m_trigerPrice);
    DDX_Radio(pDX, IDC_TC_EDIT_LAST, m_element);
}

BOOL CTradeCommandEditDlg::OnInitDialog()
{
    // A negative count becomes 0 first, as the cast would turn -1 into 4294967295. The members are
    // set before the base OnInitDialog, which moves them into the controls.
    m_quantity = static_cast<UINT>(std::max(m_command.wtsl, 0));
    m_trigerPrice = m_command.trigerPrice;
    m_element = ElementOfDynaIndex(m_command.dynaIndex);
    SetDlgItemText(IDC_TC_EDIT_ACTION, ("動作:" + GetTcActionText(m_command.action)).c_str());
    SetDlgItemText(IDC_TC_EDIT_CONDITION,
                   ("條件:" + GetTcConditionText(m_command.dynaIndex, m_command.cmpDirect, m_command.trigerPrice,
                                                 m_command.sourceHtxh))
                       .c_str());
    SetDlgItemText(IDC_TC_EDIT_CONTRACT, ("合約:" + m_command.label).c_str());
    SetDlgItemText(IDC_TC_EDIT_KIND, ("指令類別:" + GetTcCommandText(m_command.command)).c_str());
    return CDialog::OnInitDialog();
}

void CTradeCommandEditDlg::OnOK()
{
    // Copied first because UpdateData overwrites the members.
    const UINT quantity = m_quantity;
    const float price = m_trigerPrice;
    const int element = m_element;
    if (!UpdateData(TRUE))
        return;
    m_bChanged = quantity != m_quantity || price != m_trigerPrice || element != m_element;
    CDialog::OnOK();
}
