/*
 * Supplies the serialization support that CSpotAna declares, with schema number 1.
 */
#include "analysis/stats/SpotAna.h"

IMPLEMENT_SERIAL(CSpotAna, CBaseObject, 1)
