#include "datamanager/InstallProgress.h"

#include "platform/sys/SingleLock.h"

// The event is set after the state is stored and the lock released, so whoever takes it finds the
// new state.
void CInstallProgress::Set(const tagINSTALL_STATE& state)
{
    {
        CSingleLock guard(&m_lock, TRUE);
        m_state = state;
    }
    m_evChanged.SetEvent();
}

tagINSTALL_STATE CInstallProgress::Get() const
{
    CSingleLock guard(&m_lock, TRUE);
    return m_state;
}
