/*
 * Turns request texts into framed packets and the received byte stream back into answer texts. An
 * outgoing text is converted to code page 950, enciphered, compressed and put behind a head;
 * incoming bytes gather in m_receive until a whole packet is there, then take the reverse path and
 * end in OnAnswer. Each head read overwrites m_head, from which the steps after it take the
 * function code and serial. Nothing can be sent until the key push has filled m_strKey, and both a
 * new connection and a lost one clear the key and the gathered bytes.
 */
#include "trading/orderlink/OrderSocket.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/CipherDll.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "net/ConnectorClientSocket.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileException.h"
#include "platform/base/PathMap.h"
#include "trading/orderlink/OrderFunctionName.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/TrustAccount.h"

namespace {

bool IsLoggedPush(short nFunction)
{
    return nFunction == kFunctionOrderPush || nFunction == kFunctionCancelPush || nFunction == kFunctionFillPush;
}

// Gives up, at kMaxOrderAnswerText, only on a body that wants more room.
bool Inflate(const BYTE* pBody, uLong nBody, std::vector<BYTE>& rOut)
{
    // The first guess is ten times the body: 100,000 bytes get room for 1,000,000 (or kGrowBytes,
    // if that is larger), then 2,000,000 and so on. A body of 7,000,000 starts at the cap of
    // 67,108,864 and so gets a single try.
    uLong room = std::min<uLong>(std::max<uLong>(nBody * 10, CMyFile::kGrowBytes), kMaxOrderAnswerText);
    for (;;) {
        rOut.assign(room, 0);
        // uncompress reads size as the room available and writes back the length produced, so it
        // must be set anew in each round.
        uLongf size = room;
        const int result = uncompress(rOut.data(), &size, pBody, nBody);
        if (result == Z_OK) {
            rOut.resize(size);
            return true;
        }
        // Only Z_BUF_ERROR means too little room; a corrupt body fails at once, as more room would
        // not help. Without the test on room the loop would repeat at the cap forever.
        if (result != Z_BUF_ERROR || room >= kMaxOrderAnswerText)
            return false;
        room = std::min<uLong>(room * 2, kMaxOrderAnswerText);
    }
}

std::string FileBytes(CMemFile& file)
{
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    // A file just written stands at its end, where a read would give nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

}  // namespace

COrderSocket::COrderSocket(int nSlot) : m_nSlot(nSlot)
{
    OpenLog();
}

COrderSocket::~COrderSocket()
{
    m_receive.Close();
    m_log.Close();
    ClearPassword();
}

// The three links keep handles of their own on the one file; a log that cannot be opened
// leaves the link without one.
void COrderSocket::OpenLog()
{
    const std::string path = MapPath(GetAppDir() + "\\" + kLogFileName);
    // modeCreate with modeNoTruncate creates a missing file but keeps the lines of an existing
    // one; shareDenyNone lets the other links open it too.
    if (!m_log.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareDenyNone))
        OutputDebugLine("order link: cannot open " + path);
}

int COrderSocket::SendRequest(short nFunction, const std::string& strText, std::uint16_t* pSerial, int bFlush)
{
    if (!m_bKeyReceived)
        return 0;
    const std::string text = Utf8ToCp950(strText);
    CMemFile enciphered(CMyFile::kGrowBytes);
    if (!CipherBuffer(text.data(), static_cast<int>(text.size()), enciphered, m_strKey.c_str())) {
        OutputDebugLine("order link: a request of function " + std::to_string(nFunction) + " could not be enciphered");
        return 0;
    }
    const std::string plain = FileBytes(enciphered);
    // compressBound gives the worst case, so the output fits even when the enciphered text does
    // not shrink. compress then replaces nBody with the real length.
    std::vector<BYTE> body(compressBound(static_cast<uLong>(plain.size())));
    uLongf nBody = static_cast<uLongf>(body.size());
    compress(body.data(), &nBody, reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()));

    tagORDER_PACKET_HEAD head{};
    std::fill(std::begin(head.magic), std::end(head.magic), kOrderPacketMagic);
    // Counted up before sending, so a failed send uses up its number. After 65535 it wraps to 0,
    // and a new connection does not restart it.
    head.serial = ++m_nSerial;
    head.time = static_cast<std::uint32_t>(Time32Now());
    head.function = nFunction;
    head.totalLength = static_cast<std::uint32_t>(nBody) + kOrderPacketHeadSize;
    // Written before the sends: the caller has the serial even if they fail, but not when the key
    // or the enciphering stopped the request earlier.
    if (pSerial != nullptr)
        *pSerial = head.serial;
    if (!Send(&head, kOrderPacketHeadSize, FALSE))
        return 0;
    return Send(body.data(), static_cast<int>(nBody), bFlush);
}

bool COrderSocket::StartConnection()
{
    if (m_bConnected) {
        // Cleared before the notice, so that a listener asking IsConnected already gets false.
        m_bConnected = false;
        NotifyLinkState(false, m_nSlot);
    }
    ForgetConnection();
    return Connect();
}

void COrderSocket::OnReceiveData(const char* pData, int nLength)
{
    // CutPackets leaves the position behind the head it read, so new bytes must be put at the end
    // explicitly.
    m_receive.SeekToEnd();
    m_receive.Write(pData, static_cast<UINT>(nLength));
    CutPackets();
}

void COrderSocket::CutPackets()
{
    // One receipt may hold part of a packet or several. With a total of 120 and 90 bytes here, the
    // loop returns and reads the same head again on the next receipt; with 150 here, the packet is
    // taken out and the other 30 bytes begin the next one.
    while (m_receive.GetLength() >= kOrderPacketHeadSize) {
        m_receive.SeekToBegin();
        m_receive.Read(&m_head, kOrderPacketHeadSize);
        if (!IsValidHead()) {
            DropLink();
            return;
        }
        const std::uint32_t total = m_head.totalLength;
        if (m_receive.GetLength() < total)
            return;
        HandlePacket(total);
    }
}

bool COrderSocket::IsValidHead() const
{
    const bool magic = std::all_of(std::begin(m_head.magic), std::end(m_head.magic),
                                   [](std::uint8_t b) { return b == kOrderPacketMagic; });
    // The lower bound keeps the body length in HandlePacket from wrapping: a total of 19 would
    // give 4,294,967,295. A total of 20 is valid and means an empty body.
    return magic && m_head.totalLength >= kOrderPacketHeadSize && m_head.totalLength <= kMaxOrderPacket;
}

// The stream has lost its frame: nothing after this point can be trusted to start a packet.
void COrderSocket::DropLink()
{
    OutputDebugLine("order link " + std::to_string(m_nSlot) + ": a packet head out of frame; disconnected");
    Disconnect();
    m_receive.SetLength(0);
}

void COrderSocket::HandlePacket(std::uint32_t nTotalLength)
{
    // Logged before decoding, so a push whose body does not inflate still gets its line.
    if (IsLoggedPush(m_head.function))
        LogPush();
    CMyFile body;
    m_receive.CopyTo(&body, kOrderPacketHeadSize, nTotalLength - kOrderPacketHeadSize);
    // Taken out before decoding, so that a dropped answer does not stay at the front of the stream
    // and block the packets behind it.
    m_receive.RemoveHead(nTotalLength);
    std::string text;
    if (!DecodeAnswer(body, text)) {
        OutputDebugLine("order link " + std::to_string(m_nSlot) + ": an answer of function " +
                        std::to_string(m_head.function) + " does not inflate; dropped");
        return;
    }
    // A push that deciphers to nothing gives no key: requests would go out under the empty one.
    if (m_head.function == kFunctionSessionKey) {
        // Kept before the conversion to UTF-8, because the cipher needs the key's bytes as the
        // server sent them.
        m_strKey = text;
        m_bKeyReceived = !text.empty();
    }
    OnAnswer(Cp950ToUtf8(text));
}

// A log that cannot be written costs its line only, never the push.
void COrderSocket::LogPush()
{
    if (!m_log.IsOpen())
        return;
    try {
        m_log.WriteEntry("Ans:" + GetOrderFunctionName(m_head.function) + "; Serino=" + std::to_string(m_head.serial));
    } catch (const CFileException&) {
        OutputDebugLine("order link: cannot write " + std::string(kLogFileName));
    }
}

bool COrderSocket::DecodeAnswer(CMyFile& body, std::string& rText) const
{
    rText.clear();
    if (body.GetLength() == 0)
        return true;
    const std::string compressed = FileBytes(body);
    std::vector<BYTE> inflated;
    if (!Inflate(reinterpret_cast<const BYTE*>(compressed.data()), static_cast<uLong>(compressed.size()), inflated))
        return false;
    const std::string& key = m_head.function == kFunctionSessionKey ? m_strPushKey : m_strKey;
    CMemFile text(CMyFile::kGrowBytes);
    // A failed deciphering leaves rText empty but still returns true; for the key push,
    // HandlePacket then reads the empty text as no key.
    if (DeCipherBuffer(inflated.data(), static_cast<int>(inflated.size()), text, key.c_str()))
        rText = FileBytes(text);
    return true;
}

void COrderSocket::OnConnected()
{
    ForgetConnection();
    m_bConnecting = false;
    m_bConnected = true;
    UINT port = 0;
    m_strLocalAddress.clear();
    if (GetSocket() != nullptr)
        GetSocket()->GetSockName(m_strLocalAddress, port);
    m_strRequestPrefix = "R|" + m_strLocalAddress + "| |";
    NotifyLinkState(true, m_nSlot);
}

void COrderSocket::OnDisconnected(int)
{
    if (m_pAccount != nullptr)
        m_pAccount->OnLinkLost();
    NotifyLinkState(false, m_nSlot);
    m_bConnected = false;
    m_bConnecting = false;
    ForgetConnection();
}

// Each connection's stream starts with a head, and its key push, of its own.
void COrderSocket::ForgetConnection()
{
    m_receive.SetLength(0);
    m_strKey.clear();
    m_bKeyReceived = false;
}
