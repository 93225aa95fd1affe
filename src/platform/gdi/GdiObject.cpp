/*
 * Runs the delete and stock-copy steps common to all kinds, leaving the data to ReleaseData and
 * CopyFrom.
 */
#include "platform/gdi/GdiObject.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

BOOL CGdiObject::DeleteObject()
{
    if (m_bStock || !IsCreated()) return FALSE;
    ReleaseData();
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    const CGdiObject* stock = ::GetStockObject(nIndex);
    return stock && CopyFrom(*stock) ? TRUE : FALSE;
}
