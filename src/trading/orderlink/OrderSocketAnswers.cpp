// The answer dispatch of the order link: every answer and push goes by its function code to
// the account, the trading data, the order pane and the follow-up requests; the key push
// logs the account in again.
#include <algorithm>

#include "foundation/AdvMarkupMSXML.h"
#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "platform/base/Clock.h"
#include "foundation/TimeHelpers.h"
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

}  // namespace

void COrderSocket::OnAnswer(const std::string& strText)
{
    const short code = m_head.function;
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
    DispatchAnswer(code, answer, answer.GetChildText("bSuccess") == "Y");
}

void COrderSocket::DispatchAnswer(short nFunction, CAdvMarkupMSXML& answer, bool bSucceeded)
{
    CTrustAccount* account = m_pAccount;
    CTrustPaneObserver* pane = Pane();
    switch (nFunction) {
    case kFunctionParameterPush:
        if (pane != nullptr)
            pane->OnParameterPush(answer);
        break;
    case kFunctionLogin:
        OnLoginAnswer(answer, bSucceeded);
        break;
    case kFunctionFunds:
        if (account != nullptr)
            account->OnFunds(answer);
        break;
    case kFunctionPositions:
        if (bSucceeded && account != nullptr)
            account->OnPositions(answer);
        break;
    case kFunctionFundFlow:
        if (account != nullptr)
            account->OnFundFlow(answer);
        break;
    case kFunctionVarieties:
        if (bSucceeded && Data() != nullptr) {
            Data()->OnVarieties(answer);
            if (pane != nullptr)
                pane->OnTrustLots();
        }
        break;
    case kFunctionOrders:
        QueryHistory(Today(), Today());
        break;
    case kFunctionPlaceOrder:
        if (pane != nullptr)
            pane->OnOrderAnswer(m_nSlot, answer);
        break;
    case kFunctionTradePassword:
    case kFunctionFundsPassword:
        AfxMessageBox(bSucceeded ? std::string("修改密碼成功") : "修改密碼失敗:" + answer.GetChildText("errorMsg"),
                      MB_OK);
        break;
    case kFunctionSysDate:
        if (bSucceeded)
            m_strServerDate = answer.GetChildText("Sysdate");
        break;
    case kFunctionClientCode:
        if (account != nullptr)
            account->OnTradeCodes(answer);
        if (pane != nullptr)
            pane->FillTradeCodes();
        break;
    case kFunctionMaxOpen:
        if (bSucceeded && pane != nullptr)
            pane->OnMaxOpenAnswer(m_nSlot, answer);
        break;
    case kFunctionMaxClose:
        if (bSucceeded)
            OnMaxCloseAnswer(answer);
        break;
    case kFunctionStatement:
        if (bSucceeded) {
            if (pane != nullptr)
                pane->SetStatement(answer);
            ConfirmStatement();
        }
        break;
    case kFunctionOrderPush:
        QueryFunds();
        break;
    case kFunctionCancelPush:
        if (pane != nullptr)
            pane->OnCancelPush(m_nSlot, answer);
        QueryFunds();
        break;
    case kFunctionFillPush:
        if (pane != nullptr)
            pane->OnFillRefresh(m_nSlot);
        QueryFunds();
        break;
    default:
        break;
    }
}

void COrderSocket::OnLoginAnswer(CAdvMarkupMSXML& answer, bool bSucceeded)
{
    if (CTrustPaneObserver* pane = Pane())
        pane->OnLoginAnswer(m_nSlot, answer);
    if (m_pAccount != nullptr)
        m_pAccount->OnLoginAnswer(answer);
    if (!bSucceeded)
        return;
    answer.FindRoot();
    m_strServerVersion = answer.GetChildText("ver");
    QueryFunds();
    QueryClientCode();
    QuerySysDate();
    CTrustData* data = Data();
    if (data != nullptr && (data->GetContracts().empty() || m_nSimulated == 0 || data->m_bVarietiesNeverAsked)) {
        data->m_bVarietiesNeverAsked = false;
        QueryVarieties();
    }
    QueryPositions();
    QueryOrders(Today(), Today());
    const int fetched = answer.GetChildInt("dzdGeted");
    const int mode = answer.GetChildInt("dzdMode");
    CTrustPaneObserver* pane = Pane();
    if (fetched == 0 && mode != 0 && mode != 1 && pane != nullptr)
        pane->PostTrustStatement(m_nSlot);
}

// Only the answer to the last closable-lots question: an older one would show stale lots.
void COrderSocket::OnMaxCloseAnswer(CAdvMarkupMSXML& answer)
{
    if (!answer.IntoTable() || answer.GetChildText("Label") != m_strMaxCloseLabel)
        return;
    answer.FindRoot();
    if (CTrustPaneObserver* pane = Pane())
        pane->OnMaxCloseAnswer(m_nSlot, answer);
    if (m_pAccount != nullptr)
        m_pAccount->OnMaxClose(answer);
}
