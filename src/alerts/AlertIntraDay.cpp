/*
 * Registers an array class without members of its own under schema number 1.
 */
#include "alerts/AlertIntraDay.h"

IMPLEMENT_SERIAL(CAlertIntraDay, CBaseArray, 1)
