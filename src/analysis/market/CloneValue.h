// tagCLONE_VALUE: one row of the similarity search: a security and how closely its latest closes
// and volumes follow a template's (Pearson correlation), with the times of the bars compared.
// A row that was not compared keeps zeros; a similarity of kCorrNoValue means the template's
// compared values were all equal, so there is none (an empty cell, sorted last).
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

struct tagCLONE_VALUE {
    StkHandle spStk;
    float fPriceSim = 0;   // of the closes
    float fVolumeSim = 0;  // of the volumes
    time32_t tStart = 0;   // the security's first compared bar
    time32_t tEnd = 0;     // and its last bar
};
