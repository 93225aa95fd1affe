// The requests of the order link: their texts, the order and cancel confirmations and the
// pending order the account matches with the place-order answer.
#include <algorithm>
#include <cstdlib>

#include "app/QuoteLogin.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/OrderFunctionName.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustTexts.h"
#include "trading/orderlink/WtInfo.h"
#include "widgets/MyMsgBox.h"

namespace {

constexpr const char* kClientVersionStamp = "230612";
constexpr const char* kSeparator = "：";
constexpr const char* kBadFieldText = "未送出：欄位不可含有「|」或控制字元";

std::string Today()
{
    return std::to_string(TimeToDateInt(Time32Now(), 1));
}

// "|" or a control byte would split or end a field.
bool IsFieldText(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Without the cast, a byte of a Chinese character such as 0xE5 would be -27 where char is
        // signed, fall below 0x20 and have the text refused.
        const auto byte = static_cast<unsigned char>(c);
        return c == '|' || byte < 0x20 || byte == 0x7F;
    });
}

// False, after telling the user, when a text would split or end its field.
bool AreFieldTexts(short nFunction, const std::vector<std::string>& texts)
{
    // An empty list passes, which lets requests without fields, such as QueryVarieties, through.
    if (std::all_of(texts.begin(), texts.end(), IsFieldText))
        return true;
    AfxMessageBox(GetOrderFunctionName(nFunction) + kBadFieldText, MB_OK | MB_ICONWARNING);
    return false;
}

std::string Joined(const std::vector<std::string>& fields)
{
    std::string text;
    // The separator stands between fields only: "A", "" and "B" give "A||B", so an empty field
    // keeps its place, and an empty list gives an empty text.
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i == 0 ? "" : "|") + fields[i];
    return text;
}

std::string ExchangeName(const std::string& jysdm)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetExchangeName(jysdm) : "";
}

std::string QuoteLoginName()
{
    const CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get();
    return login != nullptr ? login->GetLastLoginUser() : "";
}

// True when the user ended the box with OK.
bool Confirmed(const char* title, const std::vector<std::string>& lines)
{
    CMyMsgBox box;
    box.m_strTitle = title;
    for (const std::string& line : lines)
        box.AddMessage(line, kSeparator);
    // Closing the box in any way other than OK counts as a refusal.
    return box.DoModal() == IDOK;
}

char FirstOf(const std::string& code)
{
    return code.empty() ? '\0' : code[0];
}

}  // namespace

std::string COrderSocket::BuildRequestText(int nFunction) const
{
    // For function 6013, address L, client C and password P this gives "R|L| |6013| | |C|P|". The
    // closing "|" lets SendFields append the joined fields directly.
    return m_strRequestPrefix + std::to_string(nFunction) + "| | |" + m_strClientID + "|" + m_strPassword + "|";
}

int COrderSocket::SendFields(short nFunction, const std::vector<std::string>& fields, std::uint16_t* pSerial,
                             int bFlush)
{
    // Looks at the fields only. The client id and password sit in the head, which is why Login
    // checks those two itself.
    if (!AreFieldTexts(nFunction, fields))
        return 0;
    return SendRequest(nFunction, BuildRequestText(nFunction) + Joined(fields), pSerial, bFlush);
}

void COrderSocket::SetLoginTexts(const std::string& companyID, const std::string& clientID,
                                 const std::string& password)
{
    m_strCompanyID = companyID;
    m_strClientID = clientID;
    // Wipes the old password before the new one is assigned. The argument must therefore not refer
    // to m_strPassword itself, as it would be emptied before being copied.
    ClearPassword();
    m_strPassword = password;
}

void COrderSocket::ClearPassword()
{
    // clear() only resets the length and can leave the old characters in the buffer, so they are
    // overwritten first.
    std::fill(m_strPassword.begin(), m_strPassword.end(), '\0');
    m_strPassword.clear();
}

void COrderSocket::Login(const std::string& companyID, const std::string& clientID, const std::string& password)
{
    // Kept even if the check below refuses them, and needed before the send, since
    // BuildRequestText takes the client id and password from the members.
    SetLoginTexts(companyID, clientID, password);
    if (!AreFieldTexts(kFunctionLogin, {clientID, password}))
        return;
    SendFields(kFunctionLogin, {QuoteLoginName(), kClientVersionStamp});
}

void COrderSocket::QueryFunds()
{
    SendFields(kFunctionFunds, {Today()});
}

void COrderSocket::QueryHistory(const std::string& from, const std::string& to)
{
    // Only the start of the range decides: yesterday to today uses the stored history, today to
    // today does not. Before the first successful login the version is empty, which compares lower
    // than "6.0.0" and gives the plain query.
    const bool stored = from != Today() && m_strServerVersion > "6.0.0";
    // Set before sending, so that the range is already in place when the answer reaches the
    // account.
    if (m_pAccount != nullptr) {
        m_pAccount->hisFrom = from;
        m_pAccount->hisTo = to;
    }
    SendFields(stored ? kFunctionStoredHistory : kFunctionHistory, {from, to});
}

void COrderSocket::QueryPositions()
{
    SendFields(kFunctionPositions, {Today()});
}

void COrderSocket::QueryFundFlow(const std::string& from, const std::string& to)
{
    SendFields(kFunctionFundFlow, {from, to});
}

void COrderSocket::QueryVarieties()
{
    SendFields(kFunctionVarieties, {});
}

void COrderSocket::QueryOrders(const std::string& first, const std::string& second)
{
    SendFields(kFunctionOrders, {first, second});
}

void COrderSocket::QueryOrderStatus(const std::string& htxh)
{
    SendFields(kFunctionOrderStatus, {htxh});
}

CWtInfo COrderSocket::MakePendingOrder(const std::string& jysdm, const std::string& label, const std::string& bs,
                                       const std::string& openClose, const std::string& touBao) const
{
    // Fills in what follows from the codes; lots, price, Jybm and the serial are left to
    // SendOrder. An empty code gives '\0' and an empty name, without asking the text helpers.
    CWtInfo order;
    order.Label = label;
    order.Jysmc = ExchangeName(jysdm);
    order.BS = FirstOf(bs);
    order.BSName = bs.empty() ? "" : GetBuySellTextOf(bs);
    order.OpenClose = FirstOf(openClose);
    order.OpenCloseName = openClose.empty() ? "" : GetOpenCloseTextOf(openClose);
    order.TouBao = FirstOf(touBao);
    order.TouBaoName = touBao.empty() ? "" : GetHedgeTextOf(touBao);
    order.Stat = 'n';
    order.StatName = "等待報入";
    order.sentTick = GetTickCount();
    return order;
}

int COrderSocket::SendOrder(const std::string& jysdm, const std::string& label, const std::string& bs,
                            const std::string& openClose, const std::string& touBao, const std::string& lots,
                            const std::string& price, const std::string& jybm, const std::string& stopLoss,
                            const std::string& takeProfit, bool bConfirm, const std::string& remark, int bFlush)
{
    CWtInfo order = MakePendingOrder(jysdm, label, bs, openClose, touBao);
    order.Wtsl = lots;
    order.Wtjg = price;
    order.Jybm = jybm;
    // Stop loss, take profit and remark are shown here for the user to check; the request itself
    // carries only the eight fields passed to SendFields below.
    if (bConfirm && !Confirmed("委託下單確認",
                               {"交易所：" + order.Jysmc, "合約：" + label,
                                "操作：" + order.BSName + "、" + order.OpenCloseName + "、" + order.TouBaoName,
                                "價格：" + price, "數量：" + lots, "交易編碼：" + jybm, "止損價：" + stopLoss,
                                "止盈價：" + takeProfit, "備註：" + remark}))
        return -1;
    // SendRequest writes the serial straight into the record, so the pending order holds the
    // number that the answer repeats as SeriNo.
    const int result = SendFields(kFunctionPlaceOrder, {jysdm, label, bs, openClose, touBao, lots, price, jybm},
                                  &order.serial, bFlush);
    // A failed send keeps the serial of the last order that did go out.
    if (result > 0)
        m_nLastOrderSerial = order.serial;
    // A record for a request that never went out would take the next answer's serial.
    if (result > 0 && m_pAccount != nullptr)
        m_pAccount->AddPendingOrder(order);
    return result;
}

bool COrderSocket::CancelOrder(const std::vector<std::string>& fields, bool bConfirm)
{
    constexpr std::size_t kCancelFields = 11;
    // Must come before the confirmation, which reads fields up to index 8.
    if (fields.size() != kCancelFields)
        return false;
    if (bConfirm && !Confirmed("撤單確認", {"交易所：" + ExchangeName(fields[0]), "合約：" + fields[1],
                                           "委託價格：" + fields[6], "委託數量：" + fields[5],
                                           "撤單數量：" + fields[8]}))
        return false;
    // False can mean a wrong field count, a refusal by the user, a refused text or a failed send;
    // the caller cannot tell them apart.
    return SendFields(kFunctionCancelOrder, fields) > 0;
}

// Its own head: the link's password is not the one being changed.
void COrderSocket::ChangePassword(int nKind, const std::string& oldPassword, const std::string& newPassword)
{
    if (nKind != 0 && nKind != 1)
        return;
    // Any kind other than 0 and 1 has already returned, so the second choice can only be kind 1.
    const short code = nKind == 0 ? kFunctionTradePassword : kFunctionFundsPassword;
    if (!AreFieldTexts(code, {oldPassword, newPassword}))
        return;
    // Laid out as in BuildRequestText, but with the old password given by the caller where the
    // link's would stand and the new one as the only field. It bypasses SendFields, hence the
    // check of both texts above.
    SendRequest(code, m_strRequestPrefix + std::to_string(code) + "| | |" + m_strClientID + "|" + oldPassword + "|" +
                          newPassword);
}

void COrderSocket::QuerySysDate()
{
    SendFields(kFunctionSysDate, {});
}

void COrderSocket::QueryClientCode()
{
    SendFields(kFunctionClientCode, {});
}

void COrderSocket::QueryMaxOpen(const std::vector<std::string>& fields)
{
    SendFields(kFunctionMaxOpen, fields);
}

void COrderSocket::QueryMaxClose(const std::vector<std::string>& fields)
{
    // Remembered before sending, because OnMaxCloseAnswer compares the answer's Label with it:
    // after asking for A and then B, a late answer for A is dropped.
    if (fields.size() >= 3) {
        m_strMaxCloseLabel = fields[0];
        m_strMaxCloseBS = fields[2];
    }
    SendFields(kFunctionMaxClose, fields);
}

void COrderSocket::ConfirmStatement()
{
    SendFields(kFunctionConfirmStatement, {});
}

void COrderSocket::LogOff()
{
    SendFields(kFunctionLogOff, {});
    // Only after the send, since the head of the log-off request still carries the password.
    ClearPassword();
}
