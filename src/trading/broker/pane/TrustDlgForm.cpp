// The order pane's form: its security, price, default stops and lots, the side and open/close
// radios, the code edit and the keys.
#include <algorithm>
#include <array>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/VirtualKeys.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TcQuoteHook.h"
#include "trading/orderlink/TrustData.h"

namespace {

// A code of one digit stands for a contract's letters.
constexpr std::array<const char*, 10> kDigitCodes{"fu", "cu", "al", "ru", "m", "a", "WT", "WS", "CF", "CS"};
// The code edit's handlers compare the window caption with this exact text to learn whether the
// hint is showing, so it must stay one shared constant.
constexpr const char* kDigitHint = "0:燃料油　1:銅 2:鋁　3:天膠 4:豆粕　5:黃大豆 6:小麥 7:優小麥 8:棉一 9:棉二";

// Rounds to a whole number for the order link's text fields: 5321.6 becomes "5322". A value too
// long for the buffer is cut by snprintf, not written past its end.
std::string PriceText(float price)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(price));
    return text;
}

// The digit of a key on the main row or the numeric pad; -1 for any other key.
int KeyDigit(UINT vk)
{
    // On the main row the virtual key codes equal the characters '0' to '9'; the numeric pad has a
    // range of its own.
    if (vk >= '0' && vk <= '9')
        return static_cast<int>(vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return static_cast<int>(vk - VK_NUMPAD0);
    return -1;
}

}  // namespace

// Takes the same path as the window message, so both ways of setting a security run the same
// steps. An empty handle arrives as zero, which refreshes the form with the security it already
// has.
void CTrustDlg::SetFormSecurity(const StkHandle& stk)
{
    OnTrustLots(0, reinterpret_cast<LPARAM>(stk.get()));
}

LRESULT CTrustDlg::OnTrustLots(WPARAM, LPARAM lParam)
{
    // The message carries a raw pointer; shared_from_this turns it into an owning handle. The
    // object must already be held by a shared pointer, or this throws.
    if (lParam != 0)
        m_formSecurity = reinterpret_cast<CStk*>(lParam)->shared_from_this();
    // The hook is told before the link is checked, so it follows the form's security even while
    // the account has no order link.
    if (CTcQuoteHook* hook = CProgramObject<CTcQuoteHook>::Get())
        hook->SetFormSecurity(m_formSecurity);
    if (GetOrderLink(m_curAccount) == nullptr)
        return 1;
    CDialog& body = GetBody();
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (!m_formSecurity || data == nullptr) {
        // The controls are read first because the write-back below puts out the whole form;
        // without this, text typed into other fields would be replaced by older member values.
        UpdateData(TRUE);
        body.SetDlgItemText(IDC_TRUST_NAME, "");
        m_price = 0;
        m_contractLabel.clear();
        m_exchangeCode.clear();
        UpdateData(FALSE);
        return 1;
    }
    body.CheckDlgButton(IDC_TRUST_REVERSE, BST_UNCHECKED);
    body.SetDlgItemText(IDC_TRUST_OPENABLE, "可開張數：");
    body.SetDlgItemText(IDC_TRUST_CLOSABLE, "可平：");
    body.SetDlgItemText(IDC_TRUST_CODE, m_formSecurity->GetCode().c_str());
    body.SetDlgItemText(IDC_TRUST_NAME, m_formSecurity->GetName().c_str());
    // Filling the trading codes reads the form.
    FillTradeCodes(data->GetExchangeCode(m_formSecurity->GetCode()), false);
    // This read must come before the assignments below, or it would overwrite the new price with
    // what the edit still shows. The stops and lots follow because they are worked out from the
    // price and contract label set here.
    UpdateData(TRUE);
    m_price = m_formSecurity->GetReport().fLast;
    m_contractLabel = data->GetContractCode(m_formSecurity->GetCode());
    SetDefaultStops();
    SetDefaultLots();
    // The limits are asked for only while the pane is visible and the link check passes; the form
    // itself is filled either way.
    if (IsPaneVisible() && CheckOrderLink(m_curAccount, true) != 0) {
        QueryMaxClose();
        QueryMaxOpen();
    }
    UpdateData(FALSE);
    return 1;
}

void CTrustDlg::QueryMaxClose()
{
    if (COrderSocket* link = GetOrderLink(m_curAccount))
        link->QueryMaxClose({m_contractLabel, m_exchangeCode, std::to_string(m_sellFlag), "0", " "});
}

void CTrustDlg::QueryMaxOpen()
{
    if (COrderSocket* link = GetOrderLink(m_curAccount))
        link->QueryMaxOpen({m_contractLabel, m_exchangeCode, PriceText(m_price), std::to_string(m_sellFlag), "0"});
}

// Changes members only. The caller has to write them to the controls with UpdateData(FALSE).
void CTrustDlg::SetDefaultStops()
{
    const auto [stop, profit] = m_prices.CalcStopPrices(m_exchangeCode, m_contractLabel, m_sellFlag, m_price);
    m_stopPrice = static_cast<float>(stop);
    m_profitPrice = static_cast<float>(profit);
}

void CTrustDlg::SetDefaultLots()
{
    // The count goes through a signed copy so that a negative result can be raised to 0; cast
    // straight to UINT, -1 would become a huge lot count.
    int lots = static_cast<int>(m_lots);
    m_prices.SetDefaultLots(m_exchangeCode, m_contractLabel, m_sellFlag, m_openClose, m_formSecurity, lots);
    m_lots = static_cast<UINT>(std::max(lots, 0));
}

void CTrustDlg::SetSide(int nSide)
{
    // Reading the form before touching the radios leaves the old side in m_sellFlag. OnSideChanged
    // then reads again and can see the difference.
    UpdateData(TRUE);
    CDialog& body = GetBody();
    body.CheckDlgButton(IDC_TRUST_BUY, nSide == 0 ? BST_CHECKED : BST_UNCHECKED);
    body.CheckDlgButton(IDC_TRUST_SELL, nSide == 1 ? BST_CHECKED : BST_UNCHECKED);
    OnSideChanged();
}

// The argument is an index into the radios below: 0 open, 1 close, 2 close today. As in SetSide,
// the member must hold the old choice before the radios change.
void CTrustDlg::SetOpenClose(int nOpenClose)
{
    UpdateData(TRUE);
    CDialog& body = GetBody();
    constexpr std::array<int, 3> kRadios{IDC_TRUST_OPEN, IDC_TRUST_CLOSE, IDC_TRUST_CLOSE_TODAY};
    for (size_t i = 0; i < kRadios.size(); ++i)
        body.CheckDlgButton(kRadios[i], static_cast<int>(i) == nOpenClose ? BST_CHECKED : BST_UNCHECKED);
    OnOpenCloseChanged();
}

void CTrustDlg::OnSideChanged()
{
    const int before = m_sellFlag;
    UpdateData(TRUE);
    // Choosing the side that is already set ends here, so it neither replaces stops typed by hand
    // nor sends another query.
    if (m_sellFlag == before)
        return;
    SetDefaultStops();
    if (CheckOrderLink(m_curAccount, true) != 0)
        QueryMaxClose();
    UpdateData(FALSE);
    m_boxSide.Invalidate();
}

void CTrustDlg::OnOpenCloseChanged()
{
    const int before = m_openClose;
    UpdateData(TRUE);
    if (m_openClose == before)
        return;
    // Going from open (0) to either close choice clears both stop prices; coming back to 0 drops
    // the reverse check. A move from 1 to 2 does neither and only repaints.
    if (before == 0 && m_openClose > 0) {
        m_stopPrice = 0;
        m_profitPrice = 0;
        UpdateData(FALSE);
    } else if (m_openClose == 0) {
        GetBody().CheckDlgButton(IDC_TRUST_REVERSE, BST_UNCHECKED);
    }
    // Between close and close today the groups stay where they are.
    if (before == 0 || m_openClose == 0)
        ShowKindForm(GetCurKind());
    Invalidate();
}

void CTrustDlg::OnReverseCheck()
{
    const bool bChecked = GetBody().IsDlgButtonChecked(IDC_TRUST_REVERSE) == BST_CHECKED;
    if (CWnd* lots = GetItem(IDC_TRUST_REVERSE_LOTS)) {
        lots->EnableWindow(bChecked ? TRUE : FALSE);
        if (!bChecked)
            lots->SetWindowText("0");
    }
}

// The digit table names commodity futures; stock codes begin with digits and keep them, and the
// table's hint left by the futures form gives way to the caption it replaced.
void CTrustDlg::OnCodeSetFocus()
{
    const std::string caption = GetWindowText();
    if (GetCurKind() != kKindFutures) {
        if (caption == kDigitHint)
            SetWindowText(m_captionBeforeHint.c_str());
        return;
    }
    // If focus arrives while the hint is already showing, saving the caption again would store the
    // hint itself and lose the real one.
    if (caption != kDigitHint)
        m_captionBeforeHint = caption;
    SetWindowText(kDigitHint);
}

void CTrustDlg::OnCodeUpdate()
{
    auto* edit = dynamic_cast<CEdit*>(GetItem(IDC_TRUST_CODE));
    if (edit == nullptr || GetCurKind() != kKindFutures)
        return;
    std::string text;
    edit->GetWindowText(text);
    // Setting the letters below may bring the handler round again; it stops here, since no entry
    // of the table is a digit, not even the one-letter "m" and "a".
    if (text.size() != 1 || text[0] < '0' || text[0] > '9')
        return;
    edit->SetWindowText(kDigitCodes[static_cast<size_t>(text[0] - '0')]);
    // Puts the caret after the letters so typing carries on: the keys 1, 0, 5 give "cu05".
    edit->SetSel(2, -1);
}

void CTrustDlg::OnCodeKillFocus()
{
    CWnd* edit = GetItem(IDC_TRUST_CODE);
    CStkData* store = GetStkData();
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (edit == nullptr || store == nullptr)
        return;
    std::string text;
    edit->GetWindowText(text);
    StkHandle found = store->FindStk(text, true);
    // The text is tried as a code first, and only then as a name that the trust data can translate
    // into a quote label.
    if (!found && data != nullptr && !data->GetQuoteLabel(text).empty())
        found = store->FindStk(data->GetQuoteLabel(text), true);
    if (found == m_formSecurity)
        return;
    if (!found) {
        // The form keeps its security: it shows that one's code again.
        if (m_formSecurity && GetOrderLink(m_curAccount) != nullptr)
            GetBody().SetDlgItemText(IDC_TRUST_CODE, m_formSecurity->GetCode().c_str());
        return;
    }
    // The local handle keeps the object alive while its raw pointer passes through the call. The
    // broadcast comes after the form has taken the security.
    OnTrustLots(0, reinterpret_cast<LPARAM>(found.get()));
    if (CWindowOpeners* openers = CWindowOpeners::Get())
        openers->BroadcastStockSync(found);
}

void CTrustDlg::OnPriceKillFocus()
{
    const float before = m_price;
    UpdateData(TRUE);
    if (!m_contractLabel.empty() && CheckOrderLink(m_curAccount, true) != 0)
        QueryMaxOpen();
    // Stops are recalculated only for a changed price, so merely tabbing through the field keeps
    // stops entered by hand. The open limit is asked for again in both cases.
    if (m_price != before) {
        SetDefaultStops();
        UpdateData(FALSE);
    }
}

// ---- Keys

BOOL CTrustDlg::PreTranslateBodyMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* focus = CWnd::FromHandle(pMsg->hwnd);
    const int focusID = focus != nullptr ? focus->GetDlgCtrlID() : 0;
    const auto vk = static_cast<UINT>(pMsg->wParam);
    // Enter is consumed even when the focused control has no successor, so the dialog's own
    // handling of the key does not run.
    if (vk == VK_RETURN) {
        MoveFocusOnEnter(focusID);
        return TRUE;
    }
    // Only the numeric pad's minus is taken, whichever control has the focus; the main row's minus
    // passes on.
    if (vk == VK_SUBTRACT) {
        OnReports();
        return TRUE;
    }
    return HandleRadioDigit(focusID, vk) ? TRUE : FALSE;
}

// The chain runs code, side, open/close, price, lots, send. Each radio group counts as one stop,
// and from the send button Enter moves nowhere.
void CTrustDlg::MoveFocusOnEnter(int nFocusID)
{
    int next = 0;
    switch (nFocusID) {
    case IDC_TRUST_CODE: next = IDC_TRUST_BUY; break;
    case IDC_TRUST_BUY:
    case IDC_TRUST_SELL: next = IDC_TRUST_OPEN; break;
    case IDC_TRUST_OPEN:
    case IDC_TRUST_CLOSE:
    case IDC_TRUST_CLOSE_TODAY: next = IDC_TRUST_PRICE; break;
    case IDC_TRUST_PRICE: next = IDC_TRUST_LOTS; break;
    case IDC_TRUST_LOTS: next = IDC_TRUST_SEND; break;
    default: return;
    }
    if (CWnd* item = GetItem(next))
        GetBody().GotoDlgCtrl(item);
}

// Digits count only while a radio has the focus. On buy or sell, 1 picks sell but 2 returns false
// and goes on as an ordinary key, as does the -1 of a key that is no digit.
bool CTrustDlg::HandleRadioDigit(int nFocusID, UINT vk)
{
    const int digit = KeyDigit(vk);
    const bool bOpenClose = nFocusID == IDC_TRUST_OPEN || nFocusID == IDC_TRUST_CLOSE || nFocusID == IDC_TRUST_CLOSE_TODAY;
    const bool bSide = nFocusID == IDC_TRUST_BUY || nFocusID == IDC_TRUST_SELL;
    if (bOpenClose && digit >= 0 && digit <= 2)
        SetOpenClose(digit);
    else if (bSide && (digit == 0 || digit == 1))
        SetSide(digit);
    else
        return false;
    UpdateData(FALSE);
    return true;
}
