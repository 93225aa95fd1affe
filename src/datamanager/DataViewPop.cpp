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
