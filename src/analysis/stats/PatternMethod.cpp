/*
 * Supplies the run-time class and schema number that serializing CPatternMethod needs.
 */
#include "analysis/stats/PatternMethod.h"

IMPLEMENT_SERIAL(CPatternMethod, CBaseObject, 1)
