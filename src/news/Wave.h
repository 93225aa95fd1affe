// CWave: plays one sound file at a time on a wave-audio device of its own and tells a window when
// the file has played to its end (MM_MCINOTIFY, wParam MCI_NOTIFY_SUCCESSFUL, lParam the element
// id) or when it could not be played after all (MCI_NOTIFY_FAILURE). Every object opens its
// device under a new alias, the count of objects ever made ("1", "2", ...). Every error is shown
// at once in a box, with the player's text or "Unknown Error", and its code returned.
// User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CWnd;
class IMediaBackend;

using MCIERROR = DWORD;
using MCIDEVICEID = UINT;

constexpr UINT MM_MCINOTIFY = 0x3B9;
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 0x0001;
constexpr WPARAM MCI_NOTIFY_FAILURE = 0x0008;
constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = 257;
constexpr MCIERROR MCIERR_FILE_NOT_FOUND = 275;

class CWave {
public:
    CWave();
    ~CWave();
    CWave(const CWave&) = delete;
    CWave& operator=(const CWave&) = delete;

    MCIERROR OpenDevice();
    // Opens the file on the device and plays it; pWnd (may be null) hears the end.
    MCIERROR Play(CWnd* pWnd, const char* pszFile);
    MCIERROR Close();
    MCIERROR CloseDevice();

    MCIDEVICEID GetDeviceID() const { return m_nDeviceID; }
    MCIDEVICEID GetElementID() const { return m_nElementID; }
    const std::string& GetAlias() const { return m_strAlias; }

private:
    void OnMode();
    void OnError(const std::string& text);
    void Notify(WPARAM result);

    MCIDEVICEID m_nDeviceID = 0;
    MCIDEVICEID m_nElementID = 0;
    std::string m_strAlias;
    std::unique_ptr<IMediaBackend> m_pDevice;
    HWND m_hWndNotify = nullptr;

    static inline int s_nInstances = 0;
};
