#include "datamanager/dialogs/DataManagerState.h"

#include "BaseObject/SessionTime.h"

namespace {

bool g_bDataChanged = false;
const time32_t g_tStart = Time32Now();

}  // namespace

void SetDataManagerDataChanged(bool changed)
{
    g_bDataChanged = changed;
}

bool IsDataManagerDataChanged()
{
    return g_bDataChanged;
}

time32_t GetDataPageEarliest()
{
    return MakeTime(19900101, 0);
}

time32_t GetDataPageLatest()
{
    return g_tStart;
}
