/*
 * Drives one media backend through two levels: a device id that lasts from OpenDevice to
 * CloseDevice, and an element id that is set while a file is open. Play sets the element, and the
 * backend's notices come back through OnMode and OnError, which ignore them while no element is
 * open. The outcome is posted to the window given to Play, not sent, so it is handled later from
 * that window's message queue.
 */
#include "news/Wave.h"

#include "platform/sys/MediaBackend.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Wnd.h"

namespace {

MCIERROR ShowError(MCIERROR code, const std::string& text)
{
    AfxMessageBox(text.empty() ? std::string("Unknown Error") : text, MB_OK);
    return code;
}

}  // namespace

CWave::CWave()
{
    // Counted before OpenDevice, which takes the alias and the device id from it: the first object
    // gets 1, and 0 stays free to mean closed.
    ++s_nInstances;
    OpenDevice();
}

CWave::~CWave()
{
    if (m_nElementID != 0) Close();
    if (m_nDeviceID != 0) CloseDevice();
}

MCIERROR CWave::OpenDevice()
{
    if (m_nDeviceID != 0)
        return 0;
    m_pDevice = CreateMediaBackend();
    if (!m_pDevice)
        return ShowError(MCIERR_INVALID_DEVICE_ID, {});
    m_pDevice->SetNotices([this](EMediaMode) { OnMode(); }, [this](const std::string& text) { OnError(text); });
    m_strAlias = std::to_string(s_nInstances);
    m_nDeviceID = static_cast<MCIDEVICEID>(s_nInstances);
    return 0;
}

MCIERROR CWave::Play(CWnd* pWnd, const char* pszFile)
{
    if (m_nDeviceID == 0)
        return ShowError(MCIERR_INVALID_DEVICE_ID, "The device is not open");
    const std::string error = m_pDevice->Open(pszFile != nullptr ? pszFile : "");
    if (!error.empty()) {
        m_pDevice->Close();
        m_nElementID = 0;
        return ShowError(MCIERR_FILE_NOT_FOUND, error);
    }
    // Set before the backend plays, because OnMode and OnError drop notices while the element is
    // 0.
    m_nElementID = m_nDeviceID;
    m_hWndNotify = pWnd != nullptr ? static_cast<HWND>(*pWnd) : nullptr;
    m_pDevice->Play();
    return 0;
}

MCIERROR CWave::Close()
{
    if (m_nElementID == 0)
        return 0;
    m_pDevice->Close();
    m_nElementID = 0;
    m_hWndNotify = nullptr;
    return 0;
}

MCIERROR CWave::CloseDevice()
{
    if (m_nDeviceID == 0)
        return 0;
    m_pDevice.reset();
    m_nDeviceID = 0;
    return 0;
}

// Only a file that played to its end is a success; a stop on the way tells nobody.
void CWave::OnMode()
{
    if (m_nElementID == 0 || m_pDevice->GetMode() != EMediaMode::stopped)
        return;
    // Stopped at or past the length means played out; stopped earlier posts nothing.
    if (m_pDevice->GetPosition() >= m_pDevice->GetLength())
        Notify(MCI_NOTIFY_SUCCESSFUL);
}

// A file the player refused once it began: shown once, the element closed, the window told.
void CWave::OnError(const std::string& text)
{
    if (m_nElementID == 0)
        return;
    // Close clears both members, so they are copied first for the message below. Closing comes
    // before the box, so a notice that arrives while the box is open finds no element and shows no
    // second one.
    const MCIDEVICEID element = m_nElementID;
    const HWND hWnd = m_hWndNotify;
    Close();
    ShowError(MCIERR_FILE_NOT_FOUND, text);
    if (hWnd != nullptr) ::PostMessage(hWnd, MM_MCINOTIFY, MCI_NOTIFY_FAILURE, static_cast<LPARAM>(element));
}

void CWave::Notify(WPARAM result)
{
    if (m_hWndNotify != nullptr)
        ::PostMessage(m_hWndNotify, MM_MCINOTIFY, result, static_cast<LPARAM>(m_nElementID));
}
