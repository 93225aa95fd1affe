// IndicatorSortWorker: fills one indicator-sort slot of the quote list on a worker thread. It
// runs on the shared runner, which it takes with its try-acquire: a runner held by another
// worker (screening, tests) changes no value and answers WM_CALC_DONE with wParam 1. Otherwise
// it clears the slot of every security, posts WM_STK_DATA_CHANGED, computes each security of the
// job with EvalFormulaForStock (the no-value marker FLT_MIN when it gives none), posts
// WM_CALC_PROGRESS per security to the wait dialog and stops after the security in hand when the
// gate's running flag is cleared; WM_CALC_DONE (0) only after a run to the end. Worker thread.
#pragma once

#include "quotelist/CalcJob.h"

class CFncRunner;
class CWorkerGate;

int IndicatorSortWorker(const tagCALC_JOB& job, CWorkerGate& gate, CFncRunner& runner);
