/*
 * Passes serialization on to CObject and adds nothing to the archive.
 */
#include "foundation/BaseObject.h"

IMPLEMENT_SERIAL(CBaseObject, CObject, 1)

void CBaseObject::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
