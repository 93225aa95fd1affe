// CustomIndexWorker: recalculates the custom indices of the job (found beforehand on the
// user-interface thread) on the wait dialog's worker thread. Each index is held (its m_calcLock) for the whole of its
// recalculation, so that the quote cycles skip it meanwhile; WM_CALC_PROGRESS (the position of
// the security) goes to the wait dialog after each index; a cleared running flag stops the index
// in hand at its next member with nothing handed to its security, and the run. After a run to
// the end the view gets WM_STK_DATA_CHANGED (0, 0) and WM_CALC_DONE (0). Worker thread.
#pragma once

#include "quotelist/CalcJob.h"

class CWorkerGate;

int CustomIndexWorker(const tagCALC_JOB& job, CWorkerGate& gate);
