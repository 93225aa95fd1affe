// How conditions loaded at start-up find the program's formulas and patterns again.
#pragma once

#include "screening/ConditionLookups.h"

tagCONDITION_LOOKUPS ProgramLookups();
