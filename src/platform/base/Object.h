// CObject: root of the classes with run-time class information, dynamic creation and Serialize.
// Declare a class with DECLARE_DYNAMIC / DECLARE_DYNCREATE / DECLARE_SERIAL in its body and the
// matching IMPLEMENT_* in one .cpp file; the class then joins the registry of CRuntimeClass.
#pragma once

#include "platform/base/RuntimeClass.h"

class CArchive;

class CObject {
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Stores nothing; derived classes call the base first, then store or load their fields.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* pClass) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)                  \
public:                                       \
    static const CRuntimeClass class##cls;    \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)

#define LW_IMPLEMENT_RUNTIMECLASS(cls, base, schema, factory)                                      \
    const CRuntimeClass cls::class##cls = {#cls, sizeof(cls), schema, factory, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }               \
    [[maybe_unused]] static const bool lwRegistered##cls = CRuntimeClass::Register(RUNTIME_CLASS(cls));

#define IMPLEMENT_DYNAMIC(cls, base) LW_IMPLEMENT_RUNTIMECLASS(cls, base, kNoSchema, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                 \
    CObject* cls::CreateObject() { return new cls; }   \
    LW_IMPLEMENT_RUNTIMECLASS(cls, base, kNoSchema, cls::CreateObject)

#define IMPLEMENT_SERIAL(cls, base, schema)            \
    CObject* cls::CreateObject() { return new cls; }   \
    LW_IMPLEMENT_RUNTIMECLASS(cls, base, schema, cls::CreateObject)
