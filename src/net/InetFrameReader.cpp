#include "net/InetFrameReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/DebugOutput.h"
#include "net/ClientSocket.h"
#include "net/InetFrame.h"
#include "net/InetMessages.h"
#include "net/InetQuoteOwner.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ProgressDefs.h"

namespace {

constexpr int kLengthDigits = 8;

bool IsMarkerAt(const BYTE* p)
{
    return p[0] == kInetMarkerByte && p[1] == kInetMarkerByte && p[2] == kInetMarkerByte && p[3] == kInetMarkerByte;
}

// The length field as the server writes it: hexadecimal, the scan stopping at the first byte
// that is not a digit; a field that is no number reads as 0.
unsigned long ParseLength(const BYTE* pField)
{
    char text[kLengthDigits + 1];
    std::memcpy(text, pField, kLengthDigits);
    text[kLengthDigits] = '\0';
    return std::strtoul(text, nullptr, 16);
}

}  // namespace

CInetFrameReader::CInetFrameReader(CClientSocket* pSocket, CInetQuoteOwner* pOwner)
    : m_pPayload(std::make_unique<BYTE[]>(kInitialPayload)), m_pSocket(pSocket), m_pOwner(pOwner)
{
}

// Whole frames leave the buffer before more is appended, so a chunk of any size fits in turn:
// after the steps at most a header's worth stays buffered.
void CInetFrameReader::OnData(const BYTE* pData, int nLength)
{
    while (nLength > 0 && m_nState != kOutOfFrame) {
        const int take = std::min(nLength, kAccumSize - m_nAccum);
        std::memcpy(m_accum + m_nAccum, pData, static_cast<std::size_t>(take));
        m_nAccum += take;
        pData += take;
        nLength -= take;
        while (Step()) {
        }
    }
}

bool CInetFrameReader::Step()
{
    if (m_nState == kOutOfFrame)
        return false;
    return m_nState == kReadingBody ? ReadBody() : SeekHeader();
}

bool CInetFrameReader::SeekHeader()
{
    for (int i = 0; i + kInetMarkerSize <= m_nAccum; ++i) {
        if (!IsMarkerAt(m_accum + i))
            continue;
        // A length never begins with a marker byte: a longer run ends in the marker.
        while (i + kInetMarkerSize < m_nAccum && m_accum[i + kInetMarkerSize] == kInetMarkerByte)
            ++i;
        if (m_nAccum - i <= kInetHeaderSize) {
            Consume(i);
            return false;
        }
        const unsigned long length = ParseLength(m_accum + i + kInetMarkerSize);
        Consume(i + kInetHeaderSize);
        return StartFrame(length);
    }
    // Up to three trailing marker bytes may begin the next header.
    int keep = 0;
    while (keep < std::min(m_nAccum, kInetMarkerSize - 1) && m_accum[m_nAccum - 1 - keep] == kInetMarkerByte)
        ++keep;
    Consume(m_nAccum - keep);
    return false;
}

bool CInetFrameReader::StartFrame(unsigned long nLength)
{
    if (nLength == 0)
        return true;
    if (nLength > static_cast<unsigned long>(kInetMaxFrameLength)) {
        OutputDebugLine("internet quotes: a frame of " + std::to_string(nLength) + " bytes refused; disconnected");
        m_nState = kOutOfFrame;
        Consume(m_nAccum);
        return false;
    }
    const int length = static_cast<int>(nLength);
    if (length > m_nPayloadCapacity) {
        std::unique_ptr<BYTE[]> pPayload(new (std::nothrow) BYTE[static_cast<std::size_t>(length)]);
        if (pPayload == nullptr)
            return true;
        m_pPayload = std::move(pPayload);
        m_nPayloadCapacity = length;
    }
    m_nFrameLength = length;
    m_nReceived = 0;
    m_nState = kReadingBody;
    if (m_bProgressOn)
        ::SendMessage(m_hProgress, PBM_SETRANGE, 0, MAKELPARAM(0, static_cast<WORD>(length & 0xFFFF)));
    return true;
}

bool CInetFrameReader::ReadBody()
{
    if (m_nAccum == 0)
        return false;
    const int take = std::min(m_nFrameLength - m_nReceived, m_nAccum);
    std::memcpy(m_pPayload.get() + m_nReceived, m_accum, static_cast<std::size_t>(take));
    m_nReceived += take;
    Consume(take);
    m_pSocket->NoteActivity();
    if (m_bProgressOn)
        ::SendMessage(m_hProgress, PBM_SETPOS, static_cast<WPARAM>(m_nReceived), 0);
    if (m_nReceived < m_nFrameLength)
        return false;
    CompleteFrame();
    return true;
}

void CInetFrameReader::CompleteFrame()
{
    m_nState = kSeekingHeader;
    std::memset(m_frameHead, 0, sizeof m_frameHead);
    std::memcpy(m_frameHead, m_pPayload.get(), static_cast<std::size_t>(std::min(m_nFrameLength, kFrameHeadSize)));
    const int type = m_frameHead[0] | (m_frameHead[1] << 8);
    if (type == kInetReplyLoggedIn && m_hNotifyWnd != nullptr)
        ::PostMessage(m_hNotifyWnd, WM_INET_LOGGED_IN, 0, 0);
    if (type != 0)
        m_pOwner->OnReply(*m_pSocket, type, m_pPayload.get(), m_nFrameLength);
}

void CInetFrameReader::Consume(int nBytes)
{
    m_nAccum -= nBytes;
    std::memmove(m_accum, m_accum + nBytes, static_cast<std::size_t>(m_nAccum));
}
