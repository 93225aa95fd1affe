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

#include "app/LogFile.h"
#include "foundation/MyFile.h"
#include "net/Connector.h"
#include "trading/orderlink/OrderPacketHead.h"

class CTrustAccount;

class COrderSocket : public CConnector {
public:
    static constexpr const char* kLogFileName = "orderLog.txt";

    explicit COrderSocket(int nSlot);
    ~COrderSocket() override;

    // Frames and sends one request: 1 when head and body went to a live socket, 0 when there is
    // no connection, its key push has not come, or enciphering failed. The serial used is
    // written through pSerial when given; bFlush pushes the body out before returning.
    int SendRequest(short nFunction, const std::string& strText, std::uint16_t* pSerial = nullptr, int bFlush = 0);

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

    // Every answer and push, as text, after the link has taken what it needs of it (the key).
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

    std::string m_strLocalAddress;
    std::string m_strRequestPrefix;
    tagORDER_PACKET_HEAD m_head{};
    std::string m_strKey;  // as the push gave it, code page 950
    bool m_bKeyReceived = false;
    std::string m_strPushKey;
    CMyFile m_receive;
    CLogFile m_log;
    std::uint16_t m_nSerial = 0;
    bool m_bConnected = false;
    int m_nSlot;
    CTrustAccount* m_pAccount = nullptr;
    bool m_bConnecting = false;
};
