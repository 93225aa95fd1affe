/*
 * Supplies the run-time class and schema number that serializing CPatternMethodItem needs.
 */
#include "analysis/stats/PatternMethodItem.h"

IMPLEMENT_SERIAL(CPatternMethodItem, CBaseObject, 1)
