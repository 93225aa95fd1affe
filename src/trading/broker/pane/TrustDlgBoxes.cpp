// The order pane's order boxes: entries prepared from the form into the user box or a one-key
// tab, sent together, by check mark or (one-key tabs) with one key, removed and cleared. The
// one-key tabs are the entries stored for the automatic orders' account and go out on its slot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/ProgramObject.h"
#include "platform/sys/UiService.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/ListColumns.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustTexts.h"

namespace {

// Marks the orders sent by SendOneKeyTab; the two box commands send with an empty remark.
constexpr const char* kOneKeyRemark = "一鍵下單";

std::string NoDecimals(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// May return null; the callers then change the tab alone and skip the stored copy.
CTCManager* Store()
{
    return CProgramObject<CTCManager>::Get();
}

// Turns a tab kind into an index of m_oneKeySerials, WTBOX_BUY_OPEN being 0. The result is not
// range-checked here, and a kind below WTBOX_BUY_OPEN gives a negative number.
int OneKeyIndex(int kind)
{
    return kind - WTBOX_BUY_OPEN;
}

}  // namespace

// Looks up the account at the slot named in the settings on each call, so a changed setting takes
// effect without further steps. Null when there is no trust data.
CTrustAccount* CTrustDlg::OneKeyAccount() const
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetAccount(GetOrderSettings().AlertClient) : nullptr;
}

void CTrustDlg::FollowOneKeyAccount()
{
    // The one-key tabs show the entries stored for the account that sends them.
    const CTrustAccount* account = OneKeyAccount();
    // Without an account both ids are empty, so the tabs move to an empty account instead of
    // keeping the entries of the former one.
    const std::string companyID = account != nullptr ? account->companyID : std::string();
    const std::string clientID = account != nullptr ? account->clientID : std::string();
    if (companyID == m_boxTabs.GetCompanyID() && clientID == m_boxTabs.GetClientID())
        return;
    m_boxTabs.SetAccount(companyID, clientID);
    ShowBoxCount();
}

// Builds an entry from the form's members without reading the controls, so the caller must run
// UpdateData(TRUE) first. A kind of 0 or above is a one-key tab; a negative one is the user box.
CWtInfo CTrustDlg::MakeBoxEntry(int kind)
{
    CWtInfo entry;
    const CWtBoxTabs::CEntryList* list = m_boxTabs.GetCurList();
    // One more than the last entry's number, not the count of entries, so that a removal from the
    // middle makes no duplicate: after 1, 2 and 5 comes 6. An empty list starts at "0".
    entry.Htxh = list == nullptr || list->empty() ? "0"
                                                  : std::to_string(std::strtol(list->back().Htxh.c_str(), nullptr, 10) + 1);
    entry.Jysdm = m_exchangeCode;
    entry.Label = m_contractLabel;
    int bs = m_sellFlag;
    int openClose = m_openClose;
    // The form's side and open/close are the starting values, which the kind of the tab may
    // replace.
    CWtBoxTabs::GetKindSide(kind, bs, openClose);
    // Held as the number 0 or 1, not as a digit character. SendBoxEntry converts it with
    // std::to_string, which gives "1" for the number 1 but "49" for the character '1'.
    entry.BS = static_cast<char>(bs);
    entry.OpenClose = static_cast<char>(openClose);
    UINT lots = m_lots;
    // A one-key entry made with no lots on the form takes the quantity from the settings, a
    // negative one counting as 0. A user box entry keeps its 0.
    if (kind >= 0 && lots == 0)
        lots = static_cast<UINT>(std::max(GetOrderSettings().OneKeyWtsl, 0));
    entry.Wtsl = std::to_string(lots);
    // Rounded before formatting so that halves go away from zero: 100.5 becomes "101", where the
    // format alone may give "100".
    entry.Wtjg = NoDecimals(std::round(m_price));
    entry.Jybm = m_tradeCode;
    if (GetBody().IsDlgButtonChecked(IDC_TRUST_STOP_ENABLE) == BST_CHECKED && m_openClose == 0) {
        entry.StopPrice = m_stopPrice;
        entry.ProfitPrice = m_profitPrice;
    }
    // New entries start without a check mark, so OnSendChecked passes them over until the user
    // marks them.
    entry.Stat = 0;
    entry.TouBao = static_cast<char>(std::max(m_hedgeIndex, 0));
    return entry;
}

void CTrustDlg::OnPreOrder()
{
    if (m_clientId.empty() || !m_formSecurity || m_contractLabel.empty())
        return;
    // Brings the controls into the members that MakeBoxEntry reads.
    UpdateData(TRUE);
    if (m_collapsed != 0)
        SetCollapsed(false);
    const int kind = m_boxTabs.GetCurKind();
    const CWtInfo entry = MakeBoxEntry(kind);
    // A refused entry leaves early, so it is neither stored nor does it clear the form.
    if (!m_boxTabs.AddToCurTab(entry))
        return;
    // One-key entries are also written to the store under the ids the tab shows. Without an
    // account the user is warned and the entry stays in the tab alone.
    if (kind >= 0) {
        const CTrustAccount* account = OneKeyAccount();
        if (account == nullptr || account->clientID.empty())
            AfxMessageBox("Error:Null ClientInfo", MB_OK | MB_ICONWARNING);
        else if (CTCManager* store = Store())
            store->SaveOneKeyOrder(m_boxTabs.GetCompanyID(), m_boxTabs.GetClientID(), entry);
    }
    ShowBoxCount();
    if (GetOrderSettings().AutoResetWtBar != 0) {
        m_price = 0;
        m_lots = 0;
        UpdateData(FALSE);
    }
}

// Returns the link's result, or 0 without a link. Anything above 0 means sent; the callers remove
// or count an entry on that condition alone.
int CTrustDlg::SendBoxEntry(int nSlot, const CWtInfo& entry, const std::string& remark)
{
    COrderSocket* link = GetOrderLink(nSlot);
    if (link == nullptr)
        return 0;
    // The entry keeps the exchange of the form it was made from.
    const std::string jysdm = entry.Jysdm.empty() ? m_exchangeCode : entry.Jysdm;
    const int result = link->SendOrder(jysdm, entry.Label, std::to_string(entry.BS), std::to_string(entry.OpenClose),
                                       std::to_string(entry.TouBao), entry.Wtsl, entry.Wtjg, entry.Jybm, "", "",
                                       false, remark, 0);
    if (result <= 0)
        AddMessage("下單匣委託未送出: " + entry.Label + " " + entry.Wtsl + "張", true);
    return result;
}

void CTrustDlg::OnSendChecked()
{
    // Applies to the user box alone; with a one-key tab in front nothing is sent, even after
    // "yes".
    if (AfxMessageBox("是否送出被勾選的委託？", MB_YESNO | MB_ICONQUESTION) != IDYES || !m_boxTabs.IsCurUserTab())
        return;
    CWtBoxTabs::CEntryList* list = m_boxTabs.GetCurList();
    const bool bDelete = GetOrderSettings().AutoDelPreWt != 0;
    // The index moves on only when the entry stays. After entry 0 is deleted the former entry 1
    // sits at 0, and stepping on would skip it.
    for (size_t i = 0; list != nullptr && i < list->size();) {
        const CWtInfo entry = (*list)[i];
        // A failed entry stays for another try.
        if (entry.Stat != 0 && SendBoxEntry(m_curAccount, entry, "") > 0 && bDelete)
            m_boxTabs.DeleteCurItem(static_cast<int>(i));
        else
            ++i;
    }
    ShowBoxCount();
}

void CTrustDlg::OnSendBox()
{
    if (AfxMessageBox("是否送出下單匣內的委託", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        const bool bUser = m_boxTabs.IsCurUserTab();
        // Entries of a one-key tab stay after sending, whatever the setting, as they are meant to
        // be used again.
        const bool bDelete = bUser && GetOrderSettings().AutoDelPreWt != 0;
        // The user box goes out on the account shown in the pane, a one-key tab on the slot of the
        // automatic orders.
        const int slot = bUser ? m_curAccount : GetOrderSettings().AlertClient;
        CWtBoxTabs::CEntryList* list = m_boxTabs.GetCurList();
        for (size_t i = 0; list != nullptr && i < list->size();) {
            if (SendBoxEntry(slot, CWtInfo((*list)[i]), "") > 0 && bDelete)
                m_boxTabs.DeleteCurItem(static_cast<int>(i));
            else
                ++i;
        }
    }
    ShowBoxCount();
}

// True while an order of this tab's last sending is still among the account's pending orders. The
// orders are matched by the serials that SendOneKeyTab noted.
bool CTrustDlg::IsOneKeyWaiting(int kind) const
{
    const int index = OneKeyIndex(kind);
    const CTrustAccount* account = OneKeyAccount();
    // Checked before the cast below, where a negative index would turn into a huge one.
    if (index < 0 || index >= CWtBoxTabs::kOneKeyTabs || account == nullptr)
        return false;
    const auto& serials = m_oneKeySerials[static_cast<size_t>(index)];
    return std::any_of(account->pendingOrders.begin(), account->pendingOrders.end(), [&](const CWtInfo& order) {
        return std::find(serials.begin(), serials.end(), order.serial) != serials.end();
    });
}

// Sends a whole one-key tab without asking and returns how many orders went out. An empty tab, or
// a former sending still unanswered, gives 0.
int CTrustDlg::SendOneKeyTab(int kind)
{
    const int tab = m_boxTabs.GetKindTab(kind);
    CWtBoxTabs::CEntryList* list = tab >= 0 ? m_boxTabs.GetList(tab) : nullptr;
    if (list == nullptr || list->empty())
        return 0;
    if (IsOneKeyWaiting(kind)) {
        AfxMessageBox("上一次一鍵下單的委託尚未回報，請稍候再送出", MB_OK | MB_ICONWARNING);
        return 0;
    }
    const int slot = GetOrderSettings().AlertClient;
    auto& serials = m_oneKeySerials[static_cast<size_t>(OneKeyIndex(kind))];
    // The former serials are dropped only now, because the waiting check above needs them.
    serials.clear();
    int sent = 0;
    // Runs over a copy, so a change of the tab during the sending cannot upset the loop.
    for (const CWtInfo& entry : std::vector<CWtInfo>(*list)) {
        if (SendBoxEntry(slot, entry, kOneKeyRemark) <= 0)
            continue;
        ++sent;
        // Read right after each successful send, since the link gives just the serial of its last
        // order. A failed entry adds none, so it cannot block the next sending.
        if (const COrderSocket* link = GetOrderLink(slot))
            serials.push_back(link->GetLastOrderSerial());
    }
    return sent;
}

void CTrustDlg::OnRemoveChecked()
{
    const bool bUser = m_boxTabs.IsCurUserTab();
    const CWtBoxTabs::CEntryList* list = m_boxTabs.GetCurList();
    // On a one-key tab the clicked row goes too, marked or not, because its context menu offers
    // the removal for that row. In the user box -1 matches no row, so the check marks alone
    // decide.
    const int clicked = bUser ? -1 : m_lstOneKey.GetLastClickedItem();
    CTCManager* store = bUser ? nullptr : Store();
    // From the end, so that the indexes of the entries still to look at stay.
    for (int i = list != nullptr ? static_cast<int>(list->size()) - 1 : -1; i >= 0; --i) {
        const CWtInfo& entry = (*list)[static_cast<size_t>(i)];
        if (entry.Stat == 0 && i != clicked)
            continue;
        // A one-key entry also leaves the store, so that it does not return at the next start.
        if (store != nullptr)
            store->DeleteOneKeyOrder(m_boxTabs.GetCompanyID(), m_boxTabs.GetClientID(), entry);
        // Must come after the store call, because entry refers into the list that this shortens.
        m_boxTabs.DeleteCurItem(i);
    }
    ShowBoxCount();
}

void CTrustDlg::OnClearBox()
{
    if (AfxMessageBox("是否移除下單匣內所有委託？", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Null for the user box, whose entries are not kept in the store.
    CTCManager* store = m_boxTabs.IsCurUserTab() ? nullptr : Store();
    if (const CWtBoxTabs::CEntryList* list = m_boxTabs.GetCurList(); list != nullptr && store != nullptr)
        for (const CWtInfo& entry : *list)
            store->DeleteOneKeyOrder(m_boxTabs.GetCompanyID(), m_boxTabs.GetClientID(), entry);
    // The list is emptied last, as the loop above still reads from it to find what to delete in
    // the store.
    m_boxTabs.ClearCurTab();
    ShowBoxCount();
}

// Brings the list control in line with the current tab after a change: check marks from Stat, then
// the row count, then a repaint. The cell texts are not set here; the control asks for them
// through the two GetDispInfo handlers.
void CTrustDlg::ShowBoxCount()
{
    CAdvListCtrl& shown = m_boxTabs.IsCurUserTab() ? m_lstUserBox : m_lstOneKey;
    const CWtBoxTabs::CEntryList* list = m_boxTabs.GetCurList();
    if (shown.GetSafeHwnd() == nullptr || list == nullptr)
        return;
    for (size_t i = 0; i < list->size(); ++i)
        shown.SetCheck(static_cast<int>(i), (*list)[i].Stat != 0 ? 1 : 0);
    shown.SetItemCountEx(static_cast<int>(list->size()));
    shown.Invalidate();
}

void CTrustDlg::OnSelchangeBoxTab(NMHDR*, LRESULT* pResult)
{
    // Accepts null, so the handler can also be called directly without a notification.
    if (pResult != nullptr)
        *pResult = 0;
    const bool bUser = m_boxTabs.IsCurUserTab();
    // When the tab control itself is hidden both lists stay hidden, so a change of tab does not
    // uncover one over another form.
    const bool bShown = m_tabBox.IsWindowVisible() != FALSE;
    m_lstUserBox.ShowWindow(bShown && bUser ? SW_SHOW : SW_HIDE);
    m_lstOneKey.ShowWindow(bShown && !bUser ? SW_SHOW : SW_HIDE);
    ShowBoxCount();
}

void CTrustDlg::OnBoxGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    // Null while a one-key tab is current, so this list never paints another tab's entries.
    const CWtBoxTabs::CEntryList* list = m_boxTabs.IsCurUserTab() ? m_boxTabs.GetCurList() : nullptr;
    const int row = info->item.iItem;
    // The control may ask for a row that has just been removed, before ShowBoxCount gives it the
    // new count.
    if (list == nullptr || row < 0 || row >= static_cast<int>(list->size()))
        return;
    const CWtInfo& entry = (*list)[static_cast<size_t>(row)];
    // In the order of the list's columns, as the column number indexes this array. A new column
    // needs its text at the same place.
    const std::string texts[] = {entry.Htxh,
                                 entry.Label,
                                 GetBuySellText(entry.BS),
                                 GetOpenCloseText(entry.OpenClose),
                                 GetHedgeText(entry.TouBao),
                                 entry.Wtsl,
                                 entry.Wtjg,
                                 entry.Jybm,
                                 NoDecimals(entry.StopPrice),
                                 NoDecimals(entry.ProfitPrice)};
    const int column = info->item.iSubItem;
    if (column >= 0 && column < static_cast<int>(std::size(texts)))
        GiveCellText(*info, texts[column]);
    m_lstUserBox.FillCheckState(info, entry.Stat != 0);
}

void CTrustDlg::OnOneKeyGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const CWtBoxTabs::CEntryList* list = m_boxTabs.IsCurUserTab() ? nullptr : m_boxTabs.GetCurList();
    const int row = info->item.iItem;
    if (list == nullptr || row < 0 || row >= static_cast<int>(list->size()))
        return;
    const CWtInfo& entry = (*list)[static_cast<size_t>(row)];
    // Two columns: the label, and the lots for anything beyond column 0.
    GiveCellText(*info, info->item.iSubItem == 0 ? entry.Label : entry.Wtsl);
    m_lstOneKey.FillCheckState(info, entry.Stat != 0);
}

void CTrustDlg::OnBoxClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The list has flipped its own check mark of a click on the check box: the entry follows it.
    CWtBoxTabs::CEntryList* list = m_boxTabs.IsCurUserTab() ? m_boxTabs.GetCurList() : nullptr;
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    // A click beside the rows arrives with row -1.
    if (list == nullptr || row < 0 || row >= static_cast<int>(list->size()))
        return;
    (*list)[static_cast<size_t>(row)].Stat = m_lstUserBox.GetCheck(row);
    m_lstUserBox.RedrawItems(row, row);
}

void CTrustDlg::OnOneKeyRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    menu.CreatePopupMenu();
    // Removal is offered only when a row was clicked, which is the row OnRemoveChecked then takes.
    if (m_lstOneKey.GetLastClickedItem() >= 0) {
        menu.AppendMenu(MF_STRING, ID_TRUST_ONE_KEY_REMOVE, "移除");
        menu.AppendMenu(MF_SEPARATOR);
    }
    menu.AppendMenu(MF_STRING, ID_TRUST_LOG_OFF, "註銷");
    POINT point{};
    // The menu is placed in screen coordinates, which is what GetCursorPos returns.
    GetCursorPos(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
