// The order pane's form kinds and layout: positions are pixels of the pane's client area,
// written left..right by top..bottom.
#include <algorithm>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/WndStyles.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"

namespace {

// A row's position in the table is its tab index; the kind is stored beside it, so the two numbers
// need not agree.
struct tagKIND_TAB {
    const char* text;
    int kind;
};

// Inserting, reading and finding tabs all go through this table, so moving a row moves the tab for
// all of them. The first row is the one selected at the start.
constexpr tagKIND_TAB kKindTabs[] = {
    {"股票", kKindStock},   {"盤後", kKindAfterHours}, {"零股", kKindOddLot},
    {"期貨", kKindFutures}, {"選權", kKindOptions},    {"查持倉", kKindPositions},
};

// These lists share one rectangle over the whole client area below the tabs; OnSize sizes them
// together.
constexpr int kFullLists[] = {IDC_TRUST_POSITIONS, IDC_TRUST_CONTRACTS, IDC_TRUST_COMMANDS, IDC_TRUST_FUNDS};
// Used both when the positions list is shown and when the pane is resized, so the list does not
// jump between the two.
constexpr int kListTop = 24;
constexpr int kComboHeight = 22;

}  // namespace

void CTrustDlg::InsertKindTabs()
{
    // Old tabs go first, so a second call does not double them.
    m_tabKind.DeleteAllItems();
    for (int i = 0; i < static_cast<int>(std::size(kKindTabs)); ++i)
        m_tabKind.InsertItem(i, kKindTabs[i].text);
    m_tabKind.SetCurSel(0);
}

// An index outside the table gives kKindNone, including the -1 that a tab control returns when
// nothing is selected.
int CTrustDlg::GetTabKind(int nTab) const
{
    return nTab >= 0 && nTab < static_cast<int>(std::size(kKindTabs)) ? kKindTabs[nTab].kind : kKindNone;
}

int CTrustDlg::GetCurKind() const
{
    // Messages can arrive before the tab control has a window; until then the kind is kKindNone.
    return m_tabKind.GetSafeHwnd() != nullptr ? GetTabKind(m_tabKind.GetCurSel()) : kKindNone;
}

// Returns -1 for a kind without a tab, which GetTabKind in turn maps to kKindNone.
int CTrustDlg::FindTabOfKind(int nKind) const
{
    for (int i = 0; i < static_cast<int>(std::size(kKindTabs)); ++i)
        if (kKindTabs[i].kind == nKind)
            return i;
    return -1;
}

// Takes both horizontal edges, then both vertical ones, unlike CRect's order, and turns them into
// a position and size: 35, 85, 27, 50 becomes a control at (35, 27), 50 wide and 23 high. A
// control that does not exist is skipped.
void CTrustDlg::Place(int nID, int left, int right, int top, int bottom)
{
    if (CWnd* item = GetItem(nID))
        item->MoveWindow(left, top, right - left, bottom - top);
}

void CTrustDlg::ShowItems(std::initializer_list<int> ids, bool bShow)
{
    for (int id : ids)
        if (CWnd* item = GetItem(id))
            item->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// Includes the window's frame, so it can exceed ClientHeight for the same pane.
int CTrustDlg::WindowHeight() const
{
    CRect rect;
    GetWindowRect(&rect);
    return rect.Height();
}

int CTrustDlg::ClientHeight() const
{
    CRect rect;
    GetClientRect(&rect);
    return rect.Height();
}

// Measured from the first tab, so it follows the tab's real height: a tab whose bottom is at 18
// gives 21, or 26 for the positions kind. The rectangle starts as zeros, leaving just the margin
// if nothing fills it.
int CTrustDlg::TabStripHeight(int nKind) const
{
    CRect item(0, 0, 0, 0);
    m_tabKind.GetItemRect(0, &item);
    return item.bottom + (nKind == kKindPositions ? 8 : 3);
}

// Rebuilds the form for the chosen tab: everything is hidden, then the parts of the new kind are
// shown and placed. The notification is unused and the result may be null, so it can also be
// called directly.
void CTrustDlg::OnSelchangeKindTab(NMHDR*, LRESULT* pResult)
{
    if (pResult != nullptr)
        *pResult = 0;
    LeaveChangeForm();
    // Hiding first means that a form need not know which kind was showing before it.
    HideFormControls();
    // Keeps the tallest client height seen at a tab change; it only grows, and FitFormHeight uses
    // it as the height to restore.
    m_maxClientHeight = std::max(m_maxClientHeight, ClientHeight());
    const int kind = GetCurKind();
    CRect client;
    GetClientRect(&client);
    Place(IDC_TRUST_KIND_TAB, 0, client.Width(), 0, TabStripHeight(kind));
    if (kind != kKindPositions) {
        ShowItems({IDC_TRUST_PRE_ORDER, IDC_TRUST_SEND}, true);
        // A collapsed pane has no room for the order box and the condition group, so they stay
        // hidden.
        if (m_collapsed == 0) {
            ShowBoxControls();
            ShowCondControls();
        }
        ShowItems({IDC_TRUST_AVAILABLE, IDC_TRUST_OPENABLE, IDC_TRUST_CLOSABLE, IDC_TRUST_CODE_TITLE,
                   IDC_TRUST_TRADE_CODE, IDC_TRUST_HEDGE},
                  true);
    }
    if (CWnd* code = GetItem(IDC_TRUST_CODE))
        code->EnableWindow(TRUE);
    // The height has to settle before ShowKindForm, because the positions list is sized from the
    // client area at that moment.
    FitFormHeight(kind);
    TakeAccountText(kind);
    SetKindTexts(kind);
    ClearCodeUnlessFrom(kind);
    ShowKindForm(kind);
    Invalidate();
    // Must stay last: ClearCodeUnlessFrom still needs the kind that is being left.
    m_prevKind = kind;
}

void CTrustDlg::FitFormHeight(int nKind)
{
    // Futures is the one kind that may stay collapsed. If the pane has meanwhile grown past 105
    // pixels (more than 85 after taking off 20), it is collapsed again.
    if (nKind == kKindFutures) {
        if (m_collapsed != 0 && WindowHeight() - 20 > 85)
            SetCollapsed(true);
        return;
    }
    // The other kinds only grow the pane, never shrink it, to the larger of the remembered height
    // and the minimum. The frame then has to lay itself out again for the new height to show.
    const int height = std::max(m_maxClientHeight, kMinFormHeight);
    if (WindowHeight() >= height)
        return;
    SetPaneHeight(height);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
}

void CTrustDlg::TakeAccountText(int nKind)
{
    // Relies on the numeric order of the kinds: whatever is above kKindOddLot takes the futures
    // accounts, the positions tab included if its value lies there.
    CComboBox& combo = nKind > kKindOddLot ? m_cbFuturesAccounts : m_cbStockAccounts;
    const int sel = combo.GetSafeHwnd() != nullptr ? combo.GetCurSel() : -1;
    if (sel < 0)
        return;
    std::string text;
    combo.GetLBText(sel, text);
    // Keeps the part before the first space, so "12345 Main" gives "12345". Without a space, find
    // returns npos and substr keeps the whole text. With no selection the earlier account text
    // stays.
    m_accountText = text.substr(0, text.find(' '));
}

void CTrustDlg::SetKindTexts(int nKind)
{
    CDialog& body = GetBody();
    // A range test, so the stock kinds must stay next to each other in value. Options leaves this
    // label alone, since its form does not show it.
    if (nKind >= kKindStock && nKind <= kKindOddLot)
        body.SetDlgItemText(IDC_TRUST_CODE_LABEL, "股號");
    else if (nKind == kKindFutures)
        body.SetDlgItemText(IDC_TRUST_CODE_LABEL, "代碼");
    body.SetDlgItemText(IDC_TRUST_SEND, "下單");
    if (nKind == kKindStock || nKind == kKindAfterHours)
        body.SetDlgItemText(IDC_TRUST_LOTS_LABEL, "張數");
    else if (nKind == kKindOddLot)
        body.SetDlgItemText(IDC_TRUST_LOTS_LABEL, "股數");
    else if (nKind == kKindFutures || nKind == kKindOptions)
        body.SetDlgItemText(IDC_TRUST_LOTS_LABEL, "口數");
}

void CTrustDlg::ClearCodeUnlessFrom(int nKind)
{
    // The stock forms share a code; one from another kind's form means nothing here.
    const bool bKeep = (nKind == kKindAfterHours && (m_prevKind == kKindStock || m_prevKind == kKindOddLot ||
                                                     m_prevKind == kKindPositions)) ||
                       (nKind == kKindOddLot && (m_prevKind == kKindStock || m_prevKind == kKindAfterHours ||
                                                 m_prevKind == kKindPositions));
    // Only these two kinds ever clear the fields. Going from futures to odd lot empties code and
    // name, while going from stock to odd lot keeps them.
    if ((nKind == kKindAfterHours || nKind == kKindOddLot) && !bKeep) {
        GetBody().SetDlgItemText(IDC_TRUST_NAME, "");
        GetBody().SetDlgItemText(IDC_TRUST_CODE, "");
    }
}

// Also called when open/close changes, without HideFormControls before it. A form whose controls
// depend on that choice must therefore hide the group it replaces, as the futures form does.
void CTrustDlg::ShowKindForm(int nKind)
{
    switch (nKind) {
    case kKindStock:
    case kKindAfterHours:
    case kKindOddLot:
        ShowStockForm(nKind);
        break;
    case kKindFutures:
        ShowFuturesForm();
        break;
    case kKindOptions:
        ShowOptionsForm();
        break;
    case kKindPositions: {
        CRect client;
        GetClientRect(&client);
        Place(IDC_TRUST_POSITIONS, 0, client.Width(), kListTop, client.Height());
        ShowItems({IDC_TRUST_POSITIONS}, true);
        break;
    }
    default:
        break;
    }
}

void CTrustDlg::ShowStockForm(int nKind)
{
    // These controls are common to the three stock kinds. What follows adds the rest and ends
    // early for the kinds that need less.
    ShowItems({IDC_TRUST_CODE_LABEL, IDC_TRUST_CODE, IDC_TRUST_NAME, IDC_TRUST_SIDE_GROUP, IDC_TRUST_BUY,
               IDC_TRUST_SELL, IDC_TRUST_LOTS_LABEL, IDC_TRUST_LOTS, IDC_TRUST_SEND, IDC_TRUST_PRE_ORDER},
              true);
    Place(IDC_TRUST_CODE_LABEL, 4, 33, 32, 55);
    Place(IDC_TRUST_CODE, 35, 85, 27, 50);
    Place(IDC_TRUST_NAME, 89, 159, 32, 55);
    // Odd lots have neither a cash/margin/short choice nor a price, so the side group moves left
    // into the space.
    if (nKind == kKindOddLot) {
        Place(IDC_TRUST_SIDE_GROUP, 168, 238, 20, 52);
        Place(IDC_TRUST_BUY, 170, 200, 30, 50);
        Place(IDC_TRUST_SELL, 203, 233, 30, 50);
        Place(IDC_TRUST_LOTS_LABEL, 241, 270, 33, 55);
        Place(IDC_TRUST_LOTS, 270, 320, 27, 50);
        Place(IDC_TRUST_SEND, 324, 374, 27, 50);
        Place(IDC_TRUST_PRE_ORDER, 376, 476, 27, 50);
        return;
    }
    // The stock form's groups stand 3 pixels higher than the after-hours form's.
    const int dy = nKind == kKindStock ? -3 : 0;
    // With dy at -3 the group frames run from 17 to 49 instead of 20 to 52, and their radios from
    // 27 to 47.
    ShowItems({IDC_TRUST_STOCK_KIND_GROUP, IDC_TRUST_STOCK_CASH, IDC_TRUST_STOCK_MARGIN, IDC_TRUST_STOCK_SHORT}, true);
    Place(IDC_TRUST_STOCK_KIND_GROUP, 163, 266, 20 + dy, 52 + dy);
    Place(IDC_TRUST_STOCK_CASH, 165, 195, 30 + dy, 50 + dy);
    Place(IDC_TRUST_STOCK_MARGIN, 198, 228, 30 + dy, 50 + dy);
    Place(IDC_TRUST_STOCK_SHORT, 231, 261, 30 + dy, 50 + dy);
    Place(IDC_TRUST_SIDE_GROUP, 270, 340, 20 + dy, 52 + dy);
    Place(IDC_TRUST_BUY, 272, 302, 30 + dy, 50 + dy);
    Place(IDC_TRUST_SELL, 305, 335, 30 + dy, 50 + dy);
    // The after-hours form has no price field, so the lots start at 343, where the stock form puts
    // its price label.
    if (nKind == kKindAfterHours) {
        Place(IDC_TRUST_LOTS_LABEL, 343, 372, 33, 56);
        Place(IDC_TRUST_LOTS, 372, 422, 28, 51);
        Place(IDC_TRUST_SEND, 426, 476, 28, 51);
        Place(IDC_TRUST_PRE_ORDER, 478, 578, 28, 51);
        return;
    }
    // Only the stock kind gets this far; its lots, send and pre-order controls shift right to make
    // room for the price.
    ShowItems({IDC_TRUST_PRICE_LABEL, IDC_TRUST_PRICE, IDC_TRUST_PRICE_MENU}, true);
    Place(IDC_TRUST_PRICE_LABEL, 343, 372, 30, 47);
    Place(IDC_TRUST_PRICE, 372, 422, 25, 48);
    Place(IDC_TRUST_PRICE_MENU, 422, 438, 25, 48);
    Place(IDC_TRUST_LOTS_LABEL, 442, 471, 30, 53);
    Place(IDC_TRUST_LOTS, 471, 521, 25, 48);
    Place(IDC_TRUST_SEND, 525, 575, 25, 48);
    Place(IDC_TRUST_PRE_ORDER, 577, 677, 25, 48);
}

void CTrustDlg::ShowFuturesForm()
{
    // The send and pre-order buttons are missing from this list because OnSelchangeKindTab has
    // already shown them; LayoutSendButtons below only places them.
    ShowItems({IDC_TRUST_CODE_LABEL, IDC_TRUST_NAME, IDC_TRUST_CODE, IDC_TRUST_OPEN_CLOSE_GROUP, IDC_TRUST_OPEN,
               IDC_TRUST_CLOSE, IDC_TRUST_CLOSE_TODAY, IDC_TRUST_SIDE_GROUP, IDC_TRUST_BUY, IDC_TRUST_SELL,
               IDC_TRUST_PRICE_LABEL, IDC_TRUST_PRICE, IDC_TRUST_PRICE_MENU, IDC_TRUST_LOTS_LABEL, IDC_TRUST_LOTS,
               IDC_TRUST_MARKET},
              true);
    Place(IDC_TRUST_CODE_LABEL, 4, 33, 32, 55);
    Place(IDC_TRUST_CODE, 35, 85, 27, 50);
    Place(IDC_TRUST_NAME, 89, 157, 32, 55);
    LayoutOpenCloseGroup(CRect(161, 28, 273, 58));
    Place(IDC_TRUST_PRICE_LABEL, 277, 306, 38, 61);
    Place(IDC_TRUST_PRICE, 306, 366, 33, 56);
    Place(IDC_TRUST_PRICE_MENU, 366, 382, 33, 56);
    Place(IDC_TRUST_LOTS_LABEL, 386, 415, 38, 61);
    Place(IDC_TRUST_LOTS, 415, 465, 33, 56);
    // Buy and sell stand right of the speculation/hedge combo, where the second row is free.
    Place(IDC_TRUST_SIDE_GROUP, 522, 592, 50, 80);
    Place(IDC_TRUST_BUY, 524, 554, 57, 77);
    Place(IDC_TRUST_SELL, 557, 587, 57, 77);
    constexpr int left = 469;
    constexpr int top = 29;
    int right = 0;
    // One spot holds either the stop group (opening) or the reverse group (closing). The other is
    // hidden first, because this also runs on a change of open/close alone. The send buttons
    // follow the width: the stop group ends at 614 and they start at 617, the reverse group ends
    // at 649 and they start at 652.
    if (m_openClose == 0) {
        HideReverseGroup();
        ShowStopGroup();
        // Only the left and top are read by the layout methods, so the other two edges are passed
        // as 0.
        LayoutStopGroup(CRect(left, top, 0, 0));
        right = left + 145;
    } else {
        HideStopGroup();
        ShowReverseGroup();
        LayoutReverseGroup(CRect(left, top, 0, 0));
        right = left + 180;
    }
    LayoutSendButtons(CRect(right + 3, top, 0, 0));
}

void CTrustDlg::ShowOptionsForm()
{
    // The contract is chosen with three combos here, so the code edit and the name stay hidden.
    // Close today is not offered.
    ShowItems({IDC_TRUST_OPTION_SERIES, IDC_TRUST_OPTION_MONTH, IDC_TRUST_OPTION_KIND, IDC_TRUST_OPEN_CLOSE_GROUP,
               IDC_TRUST_OPEN, IDC_TRUST_CLOSE, IDC_TRUST_SIDE_GROUP, IDC_TRUST_BUY, IDC_TRUST_SELL, IDC_TRUST_TIF_GROUP,
               IDC_TRUST_ROD, IDC_TRUST_IOC, IDC_TRUST_FOK, IDC_TRUST_PRICE_LABEL, IDC_TRUST_PRICE,
               IDC_TRUST_PRICE_MENU, IDC_TRUST_LOTS_LABEL, IDC_TRUST_LOTS, IDC_TRUST_SEND, IDC_TRUST_PRE_ORDER},
              true);
    Place(IDC_TRUST_OPTION_SERIES, 4, 84, 28, 28 + kComboHeight);
    Place(IDC_TRUST_OPTION_MONTH, 86, 146, 28, 28 + kComboHeight);
    Place(IDC_TRUST_OPTION_KIND, 148, 198, 28, 28 + kComboHeight);
    Place(IDC_TRUST_OPEN_CLOSE_GROUP, 200, 270, 19, 51);
    Place(IDC_TRUST_OPEN, 202, 232, 29, 49);
    Place(IDC_TRUST_CLOSE, 235, 265, 29, 49);
    Place(IDC_TRUST_SIDE_GROUP, 273, 343, 19, 51);
    Place(IDC_TRUST_BUY, 275, 305, 29, 49);
    Place(IDC_TRUST_SELL, 308, 338, 29, 49);
    Place(IDC_TRUST_TIF_GROUP, 346, 471, 19, 51);
    Place(IDC_TRUST_ROD, 348, 387, 29, 49);
    Place(IDC_TRUST_IOC, 387, 426, 29, 49);
    Place(IDC_TRUST_FOK, 426, 465, 29, 49);
    Place(IDC_TRUST_PRICE_LABEL, 473, 502, 32, 55);
    Place(IDC_TRUST_PRICE, 502, 552, 27, 50);
    Place(IDC_TRUST_PRICE_MENU, 552, 568, 27, 50);
    Place(IDC_TRUST_LOTS_LABEL, 572, 601, 32, 55);
    Place(IDC_TRUST_LOTS, 601, 651, 27, 50);
    Place(IDC_TRUST_SEND, 655, 705, 27, 50);
    Place(IDC_TRUST_PRE_ORDER, 707, 807, 27, 50);
    // Repaints the combos after they have been moved and shown.
    for (int id : {IDC_TRUST_OPTION_SERIES, IDC_TRUST_OPTION_MONTH, IDC_TRUST_OPTION_KIND})
        if (CWnd* combo = GetItem(id))
            combo->Invalidate();
}

// Must name each control that a form shows; one added to a form but not here would stay visible on
// the next tab. The top row and the kind tabs are left out on purpose of staying visible for each
// kind.
void CTrustDlg::HideFormControls()
{
    ShowItems({IDC_TRUST_CODE_LABEL, IDC_TRUST_NAME, IDC_TRUST_PRICE_LABEL, IDC_TRUST_LOTS_LABEL, IDC_TRUST_CODE,
               IDC_TRUST_PRICE, IDC_TRUST_LOTS, IDC_TRUST_OPTION_SERIES, IDC_TRUST_OPTION_MONTH, IDC_TRUST_OPTION_KIND,
               IDC_TRUST_STOCK_ACCOUNTS, IDC_TRUST_FUTURES_ACCOUNTS, IDC_TRUST_STOCK_KIND_GROUP,
               IDC_TRUST_OPEN_CLOSE_GROUP, IDC_TRUST_TIF_GROUP, IDC_TRUST_SIDE_GROUP, IDC_TRUST_STOCK_CASH,
               IDC_TRUST_STOCK_MARGIN, IDC_TRUST_STOCK_SHORT, IDC_TRUST_BUY, IDC_TRUST_SELL, IDC_TRUST_ROD,
               IDC_TRUST_IOC, IDC_TRUST_FOK, IDC_TRUST_OPEN, IDC_TRUST_CLOSE, IDC_TRUST_CLOSE_TODAY, IDC_TRUST_SPIN,
               IDC_TRUST_PRICE_MENU, IDC_TRUST_SEND, IDC_TRUST_PRE_ORDER, IDC_TRUST_MARKET, IDC_TRUST_SPLIT,
               IDC_TRUST_AVAILABLE, IDC_TRUST_OPENABLE, IDC_TRUST_CLOSABLE, IDC_TRUST_CODE_TITLE,
               IDC_TRUST_ORDER_NO_LABEL, IDC_TRUST_SIDE_HINT, IDC_TRUST_TRADE_CODE, IDC_TRUST_HEDGE,
               IDC_TRUST_ORDER_NO, IDC_TRUST_POSITIONS, IDC_TRUST_CONTRACTS, IDC_TRUST_COMMANDS, IDC_TRUST_FUNDS},
              false);
    HideBoxControls();
    HideCondControls();
    HideStopGroup();
    // This also clears the reverse check, so changing tabs drops it.
    HideReverseGroup();
}

void CTrustDlg::ShowStopGroup()
{
    ShowItems({IDC_TRUST_STOP_GROUP, IDC_TRUST_STOP_ENABLE, IDC_TRUST_STOP_LABEL, IDC_TRUST_STOP_PRICE,
               IDC_TRUST_PROFIT_LABEL, IDC_TRUST_PROFIT_PRICE},
              true);
}

// The list has to match ShowStopGroup's, or part of the group would remain under the reverse
// group.
void CTrustDlg::HideStopGroup()
{
    ShowItems({IDC_TRUST_STOP_GROUP, IDC_TRUST_STOP_ENABLE, IDC_TRUST_STOP_LABEL, IDC_TRUST_STOP_PRICE,
               IDC_TRUST_PROFIT_LABEL, IDC_TRUST_PROFIT_PRICE},
              false);
}

void CTrustDlg::ShowReverseGroup()
{
    ShowItems({IDC_TRUST_REVERSE_GROUP, IDC_TRUST_REVERSE_UNIT, IDC_TRUST_REVERSE_LOTS, IDC_TRUST_REVERSE}, true);
}

void CTrustDlg::HideReverseGroup()
{
    ShowItems({IDC_TRUST_REVERSE_GROUP, IDC_TRUST_REVERSE_UNIT, IDC_TRUST_REVERSE_LOTS, IDC_TRUST_REVERSE}, false);
    // The check goes with the group, so a hidden box cannot stay ticked.
    GetBody().CheckDlgButton(IDC_TRUST_REVERSE, BST_UNCHECKED);
}

void CTrustDlg::ShowBoxControls()
{
    ShowItems({IDC_TRUST_BOX_TAB, IDC_TRUST_BOX_SEND_CHECKED, IDC_TRUST_BOX_SEND_BOX, IDC_TRUST_BOX_CLEAR,
               IDC_TRUST_BOX_REMOVE_CHECKED, IDC_TRUST_BOX_GROUP},
              true);
    // Run by hand once the shared controls are visible, with null in place of a notification, to
    // bring the box in line with its selected tab.
    OnSelchangeBoxTab(nullptr, nullptr);
}

// Hides more than ShowBoxControls shows: buttons such as modify and send one, and both box lists,
// can be visible depending on the box tab.
void CTrustDlg::HideBoxControls()
{
    ShowItems({IDC_TRUST_BOX_TAB, IDC_TRUST_BOX_SEND_ALL, IDC_TRUST_BOX_SEND_BOX, IDC_TRUST_BOX_SEND_CHECKED,
               IDC_TRUST_BOX_SEND_ONE, IDC_TRUST_BOX_MODIFY, IDC_TRUST_BOX_CLEAR, IDC_TRUST_BOX_REMOVE_BOX,
               IDC_TRUST_BOX_ADD_BOX, IDC_TRUST_BOX_REMOVE_CHECKED, IDC_TRUST_USER_BOX, IDC_TRUST_ONE_KEY_BOX,
               IDC_TRUST_BOX_GROUP},
              false);
}

void CTrustDlg::ShowCondControls()
{
    ShowItems({IDC_TRUST_COND_GROUP, IDC_TRUST_COND_ADD, IDC_TRUST_COND_FOLLOW, IDC_TRUST_COND_REST,
               IDC_TRUST_COND_CHASE, IDC_TRUST_COND_TEXT},
              true);
}

void CTrustDlg::HideCondControls()
{
    ShowItems({IDC_TRUST_COND_GROUP, IDC_TRUST_COND_ADD, IDC_TRUST_COND_FOLLOW, IDC_TRUST_COND_REST,
               IDC_TRUST_COND_CHASE, IDC_TRUST_COND_TEXT},
              false);
}

// Only the frame follows the rectangle. The radios have fixed places that fit the futures form's
// frame of 161 to 273, so moving the frame means changing them too.
void CTrustDlg::LayoutOpenCloseGroup(const CRect& rect)
{
    Place(IDC_TRUST_OPEN_CLOSE_GROUP, rect.left, rect.right, rect.top, rect.bottom);
    Place(IDC_TRUST_OPEN, 163, 193, 35, 55);
    Place(IDC_TRUST_CLOSE, 196, 226, 35, 55);
    Place(IDC_TRUST_CLOSE_TODAY, 229, 271, 35, 55);
}

// Everything is offset from the left and top. From (469, 29) the stop price lies at 549 to 612 by
// 34 to 52, with the profit price 23 pixels below it. The width of 145 is repeated in
// ShowFuturesForm, which places the send buttons after it.
void CTrustDlg::LayoutStopGroup(const CRect& rect)
{
    const int l = rect.left;
    const int t = rect.top;
    Place(IDC_TRUST_STOP_GROUP, l, l + 145, t, t + 51);
    Place(IDC_TRUST_STOP_ENABLE, l + 2, l + 47, t + 17, t + 32);
    Place(IDC_TRUST_STOP_LABEL, l + 49, l + 79, t + 7, t + 25);
    Place(IDC_TRUST_STOP_PRICE, l + 80, l + 143, t + 5, t + 23);
    Place(IDC_TRUST_PROFIT_LABEL, l + 49, l + 79, t + 30, t + 48);
    Place(IDC_TRUST_PROFIT_PRICE, l + 80, l + 143, t + 28, t + 46);
}

// The width of 180 must agree with the one ShowFuturesForm adds to find where the send buttons
// start.
void CTrustDlg::LayoutReverseGroup(const CRect& rect)
{
    const int l = rect.left;
    const int t = rect.top;
    Place(IDC_TRUST_REVERSE_GROUP, l, l + 180, t, t + 51);
    Place(IDC_TRUST_REVERSE, l + 2, l + 112, t + 17, t + 34);
    Place(IDC_TRUST_REVERSE_LOTS, l + 114, l + 154, t + 13, t + 36);
    Place(IDC_TRUST_REVERSE_UNIT, l + 156, l + 168, t + 17, t + 34);
}

// Two rows of two buttons, 2 pixels apart across and 4 down. With a left of 617 and a button width
// of 60, send covers 617 to 677 and split 679 to 739.
void CTrustDlg::LayoutSendButtons(const CRect& rect)
{
    const int l = rect.left;
    const int t = rect.top;
    const int w = ButtonWidth();
    Place(IDC_TRUST_SEND, l, l + w, t, t + 23);
    Place(IDC_TRUST_SPLIT, l + w + 2, l + 2 * w + 2, t, t + 23);
    Place(IDC_TRUST_MARKET, l, l + w, t + 27, t + 50);
    Place(IDC_TRUST_PRE_ORDER, l + w + 2, l + 2 * w + 2, t + 27, t + 50);
}

void CTrustDlg::LayoutBoxArea(const CRect& rect)
{
    struct tagBOX_BUTTON {
        int id;
        int width;
    };
    // The table's order is the order on screen. Hidden buttons take up their width too, so a
    // button keeps its place whichever box tab is selected.
    static constexpr tagBOX_BUTTON kButtons[] = {
        {IDC_TRUST_BOX_SEND_CHECKED, 112}, {IDC_TRUST_BOX_SEND_BOX, 128},     {IDC_TRUST_BOX_CLEAR, 80},
        {IDC_TRUST_BOX_REMOVE_CHECKED, 112}, {IDC_TRUST_BOX_SEND_ALL, 112},   {IDC_TRUST_BOX_SEND_ONE, 96},
        {IDC_TRUST_BOX_MODIFY, 64},        {IDC_TRUST_BOX_REMOVE_BOX, 80},    {IDC_TRUST_BOX_ADD_BOX, 80},
        {IDC_TRUST_BOX_IMPORT, 64},
    };
    Place(IDC_TRUST_BOX_GROUP, rect.left, rect.right, rect.top, rect.bottom);
    // Buttons run from the pane's left edge with a 1 pixel gap: 0 to 112, 113 to 241, 242 to 322.
    // Their height and the tab's are fixed; only the group and the lists reach down to the
    // rectangle's bottom.
    int x = 0;
    for (const tagBOX_BUTTON& button : kButtons) {
        Place(button.id, x, x + button.width, 96, 119);
        x += button.width + 1;
    }
    Place(IDC_TRUST_BOX_TAB, 0, rect.right, 120, 143);
    // Stays zero when the tab has no window or no selection, and the lists then start at 120. With
    // a tab from 2 to 20 they start at 142, below the strip.
    CRect item(0, 0, 0, 0);
    if (m_tabBox.GetSafeHwnd() != nullptr && m_tabBox.GetCurSel() >= 0)
        m_tabBox.GetItemRect(m_tabBox.GetCurSel(), &item);
    for (int id : {IDC_TRUST_USER_BOX, IDC_TRUST_ONE_KEY_BOX})
        Place(id, 2, rect.right - 2, 120 + item.top + item.bottom, rect.bottom - 3);
}

// The children keep fixed offsets from the top left corner, so only the frame stretches with the
// pane. With the corner at (502, 80), the first check lies at 512 to 632 by 110 to 130.
void CTrustDlg::LayoutCondGroup(const CRect& rect)
{
    const int l = rect.left;
    const int t = rect.top;
    Place(IDC_TRUST_COND_GROUP, rect.left, rect.right, rect.top, rect.bottom);
    Place(IDC_TRUST_COND_REST, l + 10, l + 130, t + 30, t + 50);
    Place(IDC_TRUST_COND_CHASE, l + 10, l + 130, t + 55, t + 75);
    Place(IDC_TRUST_COND_FOLLOW, l + 10, l + 80, t + 80, t + 100);
    Place(IDC_TRUST_COND_TEXT, l + 82, l + 152, t + 75, t + 100);
    Place(IDC_TRUST_COND_ADD, l + 10, l + 110, t + 105, t + 130);
}

void CTrustDlg::OnSize(UINT, int cx, int cy)
{
    // A size message can come before the controls are created; there is nothing to place yet.
    if (m_tabKind.GetSafeHwnd() == nullptr)
        return;
    Place(IDC_TRUST_COLLAPSE, cx - 20, cx - 2, 0, 18);
    Place(IDC_TRUST_KIND_TAB, 0, cx, 0, TabStripHeight(GetCurKind()));
    // The box area and the condition group split the width with a 2 pixel gap, both starting at
    // 80, under the status row. The form's own fields are not touched, as their places do not
    // depend on the pane's size.
    const int width = BoxAreaWidth();
    LayoutBoxArea(CRect(0, 80, width, cy));
    LayoutCondGroup(CRect(width + 2, 80, cx, cy));
    // Hidden lists are sized as well, so each already fits when it is shown.
    for (int id : kFullLists)
        Place(id, 0, cx, kListTop, cy);
}

void CTrustDlg::PlaceTopRow()
{
    Place(IDC_TRUST_REFRESH, 380, 440, 0, 18);
    Place(IDC_TRUST_HISTORY, 442, 502, 0, 18);
    // The account buttons stand side by side at 505, 522 and 539 and end at 556, just before the
    // next control at 557. An empty slot is skipped but keeps its space.
    for (int i = 0; i < 3; ++i)
        if (CButton* button = m_accountButtons[static_cast<size_t>(i)].get())
            button->MoveWindow(505 + 17 * i, 0, 17, 17);
    Place(IDC_TRUST_CLIENT, 557, 617, 0, 17);
    Place(IDC_TRUST_REPORTS, 620, 660, 0, 18);
    Place(IDC_TRUST_SETTINGS, 662, 702, 0, 18);
    Place(IDC_TRUST_DISCLAIMER, 704, 784, 0, 18);
    Place(IDC_TRUST_LINK_ICON, 704, 720, 0, 16);
    Place(IDC_TRUST_FORUM, 722, 802, 0, 18);
}

// The row ends at 80, where OnSize starts the box area and the condition group; making it deeper
// means moving those too.
void CTrustDlg::PlaceStatusRow()
{
    Place(IDC_TRUST_AVAILABLE, 4, 104, 57, 80);
    Place(IDC_TRUST_OPENABLE, 104, 204, 57, 80);
    Place(IDC_TRUST_CLOSABLE, 204, 324, 57, 80);
    Place(IDC_TRUST_CODE_TITLE, 336, 396, 57, 80);
    // A combo's place here is its edit box: the layer sizes the drop-down list itself.
    Place(IDC_TRUST_TRADE_CODE, 398, 478, 55, 55 + kComboHeight);
    Place(IDC_TRUST_HEDGE, 479, 518, 55, 55 + kComboHeight);
}
