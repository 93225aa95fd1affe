// Cuts the byte stream of one quote server connection into frames. Bytes before a marker are
// skipped; a header counts once at least one byte follows it. A complete frame goes to the
// owner's OnReply (type 0 never), and the login answer also posts WM_INET_LOGGED_IN to the
// notify window. No received byte is dropped: whole frames leave the accumulation buffer before
// more is appended. A frame announced longer than kInetMaxFrameLength is refused before anything
// is allocated; the reader is then out of frame and reads nothing more, and its socket ends the
// connection. Lives inside its CClientSocket.
#pragma once

#include <memory>

#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CClientSocket;
class CInetQuoteOwner;

class CInetFrameReader {
public:
    static constexpr int kAccumSize = 2048;
    static constexpr int kInitialPayload = 40960;
    static constexpr int kFrameHeadSize = 28;
    enum { kSeekingHeader = 0, kReadingBody = 1, kOutOfFrame = 2 };

    CInetFrameReader(CClientSocket* pSocket, CInetQuoteOwner* pOwner);

    void OnData(const BYTE* pData, int nLength);

    void SetNotifyWnd(HWND hWnd) { m_hNotifyWnd = hWnd; }
    HWND GetNotifyWnd() const { return m_hNotifyWnd; }
    // A progress control that shows the frame being read; null for none.
    void SetProgress(HWND hProgress) { m_bProgressOn = hProgress != nullptr; m_hProgress = hProgress; }

    int GetState() const { return m_nState; }
    bool IsOutOfFrame() const { return m_nState == kOutOfFrame; }
    int GetBuffered() const { return m_nAccum; }
    int GetPayloadCapacity() const { return m_nPayloadCapacity; }
    const BYTE* GetFrameHead() const { return m_frameHead; }

private:
    // One step on the buffered bytes; false when nothing more can be done without new data.
    bool Step();
    bool SeekHeader();
    bool StartFrame(unsigned long nLength);
    bool ReadBody();
    void CompleteFrame();
    void Consume(int nBytes);

    BOOL m_bProgressOn = FALSE;
    HWND m_hProgress = nullptr;
    HWND m_hNotifyWnd = nullptr;
    std::unique_ptr<BYTE[]> m_pPayload;
    CClientSocket* m_pSocket;
    CInetQuoteOwner* m_pOwner;
    int m_nState = kSeekingHeader;
    BYTE m_accum[kAccumSize];
    int m_nAccum = 0;
    int m_nFrameLength = 0;
    int m_nReceived = 0;
    int m_nPayloadCapacity = kInitialPayload;
    BYTE m_frameHead[kFrameHeadSize] = {};
};
