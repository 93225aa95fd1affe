/*
 * Registers an object class without members of its own under schema number 1.
 */
#include "alerts/AlertIntraDayItem.h"

IMPLEMENT_SERIAL(CAlertIntraDayItem, CBaseObject, 1)
