/*
 * Runs through the job's indices in order and lends the gate to the one in hand as its progress
 * callback, so a stop request is seen inside a recalculation as well as between two.
 */
#include "quotelist/CustomIndexWorker.h"

#include <mutex>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/StkMessages.h"
#include "platform/sys/MessageApi.h"
#include "quotelist/QuoteListMessages.h"
#include "widgets/WorkerGate.h"

int CustomIndexWorker(const tagCALC_JOB& job, CWorkerGate& gate)
{
    for (size_t i = 0; i < job.indices.size() && gate.IsRunning(); ++i) {
        CCustomIndexBase* index = job.indices[i];
        // An empty entry posts no progress, but i still counts it, so posted positions stay those
        // of the job's list.
        if (index == nullptr) continue;
        {
            std::lock_guard<std::mutex> held(index->m_calcLock);
            index->m_fnProgress = [&gate] { return gate.IsRunning(); };
            index->Recalculate();
            // The callback holds the gate by reference, so it is dropped before the lock is
            // released.
            index->m_fnProgress = nullptr;
        }
        ::PostMessage(job.hWait, WM_CALC_PROGRESS, 0, static_cast<LPARAM>(i));
    }
    if (!gate.IsRunning()) return 0;
    ::PostMessage(job.hView, WM_STK_DATA_CHANGED, 0, 0);
    ::PostMessage(job.hView, WM_CALC_DONE, 0, 0);
    return 0;
}
