/*
 * Writes out by hand for the root class what the IMPLEMENT_* macros generate elsewhere, because
 * those macros need a base class and CObject has none.
 */
#include "platform/base/Object.h"

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), kNoSchema, nullptr, nullptr};

[[maybe_unused]] static const bool lwRegisteredCObject = CRuntimeClass::Register(&CObject::classCObject);

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
