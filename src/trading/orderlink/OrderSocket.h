// COrderSocket: the connection of one account slot to its broker's order server, over the
// reconnecting connector. Requests go out as the 20-byte head and the text enciphered with the
// connection key, then compressed; answers are cut from the stream, inflated and deciphered.
// The connection key comes with the server's function-100 push (deciphered with the push key)
// and lasts only as long as that connection. The link borrows its account, which must outlive
// it. No text, key or password is ever logged; orderLog.txt gets a line per order, cancel and
// fill push. User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "foundation/MyFile.h"
#include "net/Connector.h"
#include "trading/orderlink/OrderPacketHead.h"

class CAdvMarkupMSXML;
class CTrustAccount;
class CWtInfo;

class COrderSocket : public CConnector {
public:
    static constexpr const char* kLogFileName = "orderLog.txt";

    explicit COrderSocket(int nSlot);
    ~COrderSocket() override;

    // Frames and sends one request: 1 when head and body went to a live socket, 0 when there is
    // no connection, its key push has not come, or enciphering failed. The serial used is
    // written through pSerial when given; bFlush pushes the body out before returning.
    int SendRequest(short nFunction, const std::string& strText, std::uint16_t* pSerial = nullptr, int bFlush = 0);

    // The requests of the order protocol, texts of "|"-separated fields behind the head of
    // BuildRequestText. A field holding "|" or a control character would shift the fields that
    // follow: such a request is not sent. Only SendOrder reports the send's result.
    std::string BuildRequestText(int nFunction) const;
    // Keeps the login texts in the link (the company id is not sent) and logs in.
    void Login(const std::string& companyID, const std::string& clientID, const std::string& password);
    void QueryFunds();
    // 6053, the history store's query, for a range not starting today on a server after
    // "6.0.0"; else 6013. The range becomes the account's outstanding one.
    void QueryHistory(const std::string& from, const std::string& to);
    void QueryPositions();
    void QueryFundFlow(const std::string& from, const std::string& to);
    void QueryVarieties();
    void QueryOrders(const std::string& first, const std::string& second);
    void QueryOrderStatus(const std::string& htxh);
    // 1 sent, 0 not sent, -1 declined by the user; a pending order goes to the account only
    // when the request went out.
    int SendOrder(const std::string& jysdm, const std::string& label, const std::string& bs,
                  const std::string& openClose, const std::string& touBao, const std::string& lots,
                  const std::string& price, const std::string& jybm, const std::string& stopLoss,
                  const std::string& takeProfit, bool bConfirm, const std::string& remark, int bFlush);
    // The serial of the last order SendOrder sent, which its answer's SeriNo repeats.
    std::uint16_t GetLastOrderSerial() const { return m_nLastOrderSerial; }
    // The eleven texts of the order record, as the order form gives them; true when it was sent.
    bool CancelOrder(const std::vector<std::string>& fields, bool bConfirm);
    // Kind 0 the trading password, 1 the funds password; another kind sends nothing.
    void ChangePassword(int nKind, const std::string& oldPassword, const std::string& newPassword);
    void QuerySysDate();
    void QueryClientCode();
    void QueryMaxOpen(const std::vector<std::string>& fields);
    // Remembers the contract and side (first and third text) to match the answer.
    void QueryMaxClose(const std::vector<std::string>& fields);
    void ConfirmStatement();
    // Logs off; the link forgets the password.
    void LogOff();

    const std::string& GetClientID() const { return m_strClientID; }
    const std::string& GetCompanyID() const { return m_strCompanyID; }
    // Set by the account after a key push, so that the link logs in again by itself.
    void SetLoginTexts(const std::string& companyID, const std::string& clientID, const std::string& password);
    void ClearPassword();
    const std::string& GetServerVersion() const { return m_strServerVersion; }
    void SetServerVersion(const std::string& version) { m_strServerVersion = version; }
    // The chosen server's simulated-trading value (non-zero: simulated), set before Login.
    int GetSimulated() const { return m_nSimulated; }
    void SetSimulated(int nSimulated) { m_nSimulated = nSimulated; }
    const std::string& GetServerDate() const { return m_strServerDate; }
    const std::string& GetMaxCloseLabel() const { return m_strMaxCloseLabel; }
    const std::string& GetMaxCloseBS() const { return m_strMaxCloseBS; }

    // A new connection to the current host in place of the present one (whose queued bytes
    // and key go with it); false when it could not start.
    bool StartConnection();

    int GetSlot() const { return m_nSlot; }
    bool IsConnected() const { return m_bConnected; }
    bool IsConnecting() const { return m_bConnecting; }
    void SetConnecting(bool bConnecting) { m_bConnecting = bConnecting; }
    CTrustAccount* GetAccount() const { return m_pAccount; }
    void SetAccount(CTrustAccount* pAccount) { m_pAccount = pAccount; }
    // The fixed key of the function-100 push (8 ASCII digits), shared with the server.
    void SetPushKey(const std::string& strPushKey) { m_strPushKey = strPushKey; }
    bool HasConnectionKey() const { return m_bKeyReceived; }
    // "R|" + local address + "| |": the start of every request text.
    const std::string& GetRequestPrefix() const { return m_strRequestPrefix; }
    // The head of the packet last cut from the stream.
    const tagORDER_PACKET_HEAD& GetCurrentHead() const { return m_head; }

protected:
    void OnReceiveData(const char* pData, int nLength) override;
    void OnConnected() override;
    void OnDisconnected(int nReason) override;

    // Every answer and push, as text, after the link has taken what it needs of it (the key):
    // hands it by its function code to the account, the trading data and the order pane.
    virtual void OnAnswer(const std::string& strText);

private:
    void OpenLog();
    void CutPackets();
    // False when the head cannot start a packet of ours.
    bool IsValidHead() const;
    void DropLink();
    void HandlePacket(std::uint32_t nTotalLength);
    void LogPush();
    // The body inflated and deciphered into rText (code page 950); false when it does not
    // inflate whole, which drops it.
    bool DecodeAnswer(CMyFile& body, std::string& rText) const;
    void ForgetConnection();
    // Head and fields, sent with the caller's serial pointer and flush; 0 when a field was
    // refused or the send failed.
    int SendFields(short nFunction, const std::vector<std::string>& fields, std::uint16_t* pSerial = nullptr,
                   int bFlush = 0);
    // The answer dispatch's steps: the document is at its root.
    void DispatchAnswer(short nFunction, CAdvMarkupMSXML& answer, bool bSucceeded);
    void OnLoginAnswer(CAdvMarkupMSXML& answer, bool bSucceeded);
    void OnMaxCloseAnswer(CAdvMarkupMSXML& answer);
    CWtInfo MakePendingOrder(const std::string& jysdm, const std::string& label, const std::string& bs,
                             const std::string& openClose, const std::string& touBao) const;

    std::string m_strLocalAddress;
    std::string m_strRequestPrefix;
    tagORDER_PACKET_HEAD m_head{};
    std::string m_strKey;  // as the push gave it, code page 950
    bool m_bKeyReceived = false;
    std::string m_strPushKey;
    CMyFile m_receive;
    CLogFile m_log;
    std::uint16_t m_nSerial = 0;
    std::uint16_t m_nLastOrderSerial = 0;
    bool m_bConnected = false;
    int m_nSlot;
    CTrustAccount* m_pAccount = nullptr;
    bool m_bConnecting = false;
    std::string m_strCompanyID;
    std::string m_strClientID;
    std::string m_strPassword;
    std::string m_strServerVersion;  // of the last successful login
    std::string m_strServerDate;     // of the last date answer
    int m_nSimulated = 0;
    std::string m_strMaxCloseLabel;
    std::string m_strMaxCloseBS;
};
