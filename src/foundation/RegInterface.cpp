/*
 * Defines the MFC run-time class information of CRegInterface, based on CObject.
 */
#include "foundation/RegInterface.h"

IMPLEMENT_DYNAMIC(CRegInterface, CObject)
