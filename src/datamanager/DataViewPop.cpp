/*
 * Passes each static call on to the protected virtual method of the installed window, so callers
 * need neither a pointer nor a null check. The window is looked up on every call and never kept
 * here.
 */
#include "datamanager/DataViewPop.h"

#include "foundation/ProgramObject.h"

CDataViewPop* CDataViewPop::GetInstance()
{
    return CProgramObject<CDataViewPop>::Get();
}

void CDataViewPop::ShowBar(const tagDATA_VIEW_BAR& bar)
{
    if (CDataViewPop* window = GetInstance())
        window->OnShowBar(bar);
}

void CDataViewPop::ShowFor(CWnd* pView)
{
    if (CDataViewPop* window = GetInstance())
        window->OnShowFor(pView);
}

void CDataViewPop::Hide()
{
    if (CDataViewPop* window = GetInstance())
        window->OnHide();
}

void CDataViewPop::FrameActivated(CWnd* pView, bool bActive)
{
    if (CDataViewPop* window = GetInstance())
        window->OnFrameActivated(pView, bActive);
}
