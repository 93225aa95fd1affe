// The answer dispatch of the order link: every answer and push goes by its function code to
// the account, the trading data, the order pane and the follow-up requests; the key push
// logs the account in again.
#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/AdvMarkupMSXML.h"
#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/OrderFunctionName.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustPaneObserver.h"

namespace {

// Codes whose answers carry bSuccess: one without it is no answer of ours.
bool NeedsSuccessElement(short nFunction)
{
    // Both ends are included. A code outside the ranges and single values, such as 6026, passes
    // OnAnswer's check without the element.
    const auto in = [nFunction](int first, int last) { return nFunction >= first && nFunction <= last; };
    return in(6011, 6025) || in(6030, 6032) || in(6040, 6046) || nFunction == 6053 || nFunction == 6068 ||
           nFunction == 6071 || nFunction == 6072;
}

CTrustData* Data()
{
    return CProgramObject<CTrustData>::Get();
}

CTrustPaneObserver* Pane()
{
    CTrustData* data = Data();
    return data != nullptr ? data->GetPane() : nullptr;
}

std::string Today()
{
    return std::to_string(TimeToDateInt(Time32Now(), 1));
}

// Args and Given are deduced apart, so an argument need not have exactly the handler's parameter
// type. The pane is looked up at each call and not kept, and without one the call does nothing.
template <typename... Args, typename... Given>
void ToPane(void (CTrustPaneObserver::*handler)(Args...), Given&&... args)
{
    if (CTrustPaneObserver* pane = Pane())
        (pane->*handler)(std::forward<Given>(args)...);
}

void ToAccount(const COrderSocket& link, void (CTrustAccount::*handler)(CAdvMarkupMSXML&), CAdvMarkupMSXML& answer)
{
    if (CTrustAccount* account = link.GetAccount()) {
        // An earlier reader may have left the document at some child, so each account handler
        // called through here starts from the root.
        answer.FindRoot();
        (account->*handler)(answer);
    }
}

void OnVarietiesAnswer(CAdvMarkupMSXML& answer)
{
    if (CTrustData* data = Data()) {
        data->OnVarieties(answer);
        // The pane is told only after the data has taken the varieties, and not at all when there
        // is no data object.
        ToPane(&CTrustPaneObserver::OnTrustLots);
    }
}

// The pane stores the stop commands prepared for the order before the account files it.
void OnOrderPlacedAnswer(COrderSocket& link, CAdvMarkupMSXML& answer, bool bSucceeded)
{
    ToPane(&CTrustPaneObserver::OnOrderAnswer, link.GetSlot(), answer);
    // The pane's handler may have moved the position, and the children read below hang on the
    // root.
    answer.FindRoot();
    // Read for a refused order as well, since the account needs the serial to find the pending
    // order it belongs to. Htxh and XW are passed on only for an accepted one and are empty
    // otherwise.
    const std::string serial = answer.GetChildText("SeriNo");
    if (CTrustAccount* account = link.GetAccount())
        account->OnOrderPlaced(bSucceeded, serial, bSucceeded ? answer.GetChildText("Htxh") : "",
                               bSucceeded ? answer.GetChildText("XW") : "");
}

void ShowPasswordChange(const CAdvMarkupMSXML& answer, bool bSucceeded)
{
    AfxMessageBox(bSucceeded ? std::string("修改密碼成功") : "修改密碼失敗:" + answer.GetChildText("errorMsg"), MB_OK);
}

}  // namespace

void COrderSocket::OnAnswer(const std::string& strText)
{
    const short code = m_head.function;
    // The key push is handled before the parser because its text is the bare key, not XML.
    if (code == kFunctionSessionKey) {
        // An empty push gave no key: a login now would go out under the empty one.
        if (m_bKeyReceived && m_pAccount != nullptr)
            m_pAccount->OnSessionKey(m_nSlot);
        return;
    }
    CAdvMarkupMSXML answer;
    if (!answer.SetDoc(strText) || !answer.FindRoot()) {
        OutputDebugLine("order link " + std::to_string(m_nSlot) + ": an answer of function " + std::to_string(code) +
                        " is no XML; dropped");
        return;
    }
    if (NeedsSuccessElement(code) && !answer.HasChild("bSuccess"))
        return;
    // Anything but "Y" counts as failure, so the flag is also false for an answer that passes the
    // check above without saying "Y".
    DispatchAnswer(code, answer, answer.GetChildText("bSuccess") == "Y");
}

// The routes of the answers by function code; a code without one does nothing. The pane and
// the account are each told only when present.
void COrderSocket::DispatchAnswer(short nFunction, CAdvMarkupMSXML& answer, bool bSucceeded)
{
    using Handler = void (*)(COrderSocket& link, CAdvMarkupMSXML& answer, bool bSucceeded);
    struct tagROUTE {
        short nFunction;
        // When set, the handler runs only on bSuccess "Y". Leave it false for a code whose answers
        // may lack that element, or its handler is skipped, and for one whose failures must be
        // shown or filed.
        bool bOnlySucceeded;
        Handler pHandle;
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // built once for all links; the link comes in as an argument. Being written inside a member
    // function, they may reach private members such as m_strServerDate.
    static const tagROUTE kRoutes[] = {
        {kFunctionParameterPush, false,
         [](COrderSocket&, CAdvMarkupMSXML& a, bool) { ToPane(&CTrustPaneObserver::OnParameterPush, a); }},
        {kFunctionLogin, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool ok) { l.OnLoginAnswer(a, ok); }},
        {kFunctionFunds, false,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnFunds, a); }},
        {kFunctionPositions, true,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnPositions, a); }},
        {kFunctionFundFlow, false,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnFundFlow, a); }},
        {kFunctionVarieties, true, [](COrderSocket&, CAdvMarkupMSXML& a, bool) { OnVarietiesAnswer(a); }},
        {kFunctionHistory, false,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnFills, a); }},
        {kFunctionStoredHistory, false,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnFills, a); }},
        {kFunctionOrders, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) {
             ToAccount(l, &CTrustAccount::OnOrders, a);
             // Fills are asked for after the orders have been handed to the account. A range
             // starting today goes out as kFunctionHistory, and its answer ends in OnFills; the
             // call also sets the account's outstanding range to today.
             l.QueryHistory(Today(), Today());
         }},
        {kFunctionOrderStatus, true,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnOrderState, a); }},
        {kFunctionPlaceOrder, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool ok) { OnOrderPlacedAnswer(l, a, ok); }},
        {kFunctionCancelOrder, false,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToAccount(l, &CTrustAccount::OnCancelAnswer, a); }},
        {kFunctionTradePassword, false, [](COrderSocket&, CAdvMarkupMSXML& a, bool ok) { ShowPasswordChange(a, ok); }},
        {kFunctionFundsPassword, false, [](COrderSocket&, CAdvMarkupMSXML& a, bool ok) { ShowPasswordChange(a, ok); }},
        {kFunctionSysDate, true,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { l.m_strServerDate = a.GetChildText("Sysdate"); }},
        {kFunctionClientCode, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) {
             ToAccount(l, &CTrustAccount::OnTradeCodes, a);
             // FillTradeCodes gets no document, so the account has to take the codes before the
             // pane is told.
             ToPane(&CTrustPaneObserver::FillTradeCodes);
         }},
        {kFunctionMaxOpen, true,
         [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { ToPane(&CTrustPaneObserver::OnMaxOpenAnswer, l.GetSlot(), a); }},
        {kFunctionMaxClose, true, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) { l.OnMaxCloseAnswer(a); }},
        {kFunctionStatement, true, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) {
             ToPane(&CTrustPaneObserver::SetStatement, a);
             // Sent as soon as SetStatement returns, and also when there is no pane to take the
             // statement.
             l.ConfirmStatement();
         }},
        {kFunctionOrderPush, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) {
             ToAccount(l, &CTrustAccount::OnOrderPush, a);
             // The push is filed first, then the funds are asked for anew; they reach the account
             // later, through the kFunctionFunds route. The cancel and fill pushes below end the
             // same way.
             l.QueryFunds();
         }},
        {kFunctionCancelPush, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) {
             ToAccount(l, &CTrustAccount::OnOrderPush, a);
             // ToAccount goes to the root before its handler, not after it, so the pane would
             // otherwise start wherever the account stopped reading.
             a.FindRoot();
             ToPane(&CTrustPaneObserver::OnCancelPush, l.GetSlot(), a);
             l.QueryFunds();
         }},
        {kFunctionFillPush, false, [](COrderSocket& l, CAdvMarkupMSXML& a, bool) {
             ToAccount(l, &CTrustAccount::OnFillPush, a);
             // The pane is handed the slot alone, not the fill, so the account must have taken the
             // fill before this call.
             ToPane(&CTrustPaneObserver::OnFillRefresh, l.GetSlot());
             l.QueryFunds();
         }},
    };
    // The first matching row wins, so a second row for the same code would never run.
    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [nFunction](const tagROUTE& r) { return r.nFunction == nFunction; });
    if (route != std::end(kRoutes) && (bSucceeded || !route->bOnlySucceeded))
        route->pHandle(*this, answer, bSucceeded);
}

void COrderSocket::OnLoginAnswer(CAdvMarkupMSXML& answer, bool bSucceeded)
{
    ToPane(&CTrustPaneObserver::OnLoginAnswer, m_nSlot, answer);
    if (m_pAccount != nullptr)
        m_pAccount->OnLoginAnswer(answer);
    // A refused login is still shown by the pane and told to the account, but starts no queries.
    if (!bSucceeded)
        return;
    answer.FindRoot();
    // Stored before the queries go out, because QueryHistory compares it to choose the function
    // code, and the answer to QueryOrders below leads there.
    m_strServerVersion = answer.GetChildText("ver");
    QueryFunds();
    QueryClientCode();
    QuerySysDate();
    CTrustData* data = Data();
    // Skipped only when contracts are loaded, the server is a simulated one and the varieties were
    // asked for before. A second login to a simulated server thus reuses the list, while a login
    // with m_nSimulated 0 asks each time.
    if (data != nullptr && (data->GetContracts().empty() || m_nSimulated == 0 || data->m_bVarietiesNeverAsked)) {
        data->m_bVarietiesNeverAsked = false;
        QueryVarieties();
    }
    QueryPositions();
    QueryOrders(Today(), Today());
    const int fetched = answer.GetChildInt("dzdGeted");
    const int mode = answer.GetChildInt("dzdMode");
    // With dzdGeted 0, a dzdMode of 2 posts the statement request, while 0 or 1 does not; with
    // dzdGeted 1 no mode does.
    if (fetched == 0 && mode != 0 && mode != 1)
        ToPane(&CTrustPaneObserver::PostTrustStatement, m_nSlot);
}

// Only the answer to the last closable-lots question: an older one would show stale lots.
void COrderSocket::OnMaxCloseAnswer(CAdvMarkupMSXML& answer)
{
    if (!answer.IntoTable() || answer.GetChildText("Label") != m_strMaxCloseLabel)
        return;
    // IntoTable moved the position down to the table for the Label check, so the pane needs the
    // root again; ToAccount finds it by itself.
    answer.FindRoot();
    ToPane(&CTrustPaneObserver::OnMaxCloseAnswer, m_nSlot, answer);
    ToAccount(*this, &CTrustAccount::OnMaxClose, answer);
}
