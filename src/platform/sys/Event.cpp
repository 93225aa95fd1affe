#include "platform/sys/Event.h"

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset, LPCSTR name, void* securityAttributes)
{
    m_hObject = ::CreateEvent(securityAttributes, manualReset, initiallyOwn, name);
}

CEvent::~CEvent()
{
    if (m_hObject != nullptr)
        ::CloseHandle(m_hObject);
}

BOOL CEvent::SetEvent()
{
    return ::SetEvent(m_hObject);
}

BOOL CEvent::ResetEvent()
{
    return ::ResetEvent(m_hObject);
}

BOOL CEvent::Lock(DWORD timeoutMs)
{
    return ::WaitForSingleObject(m_hObject, timeoutMs) == WAIT_OBJECT_0 ? TRUE : FALSE;
}
