// CRuntimeClass: the run-time description of a CObject class (name, schema, base, factory).
// Records are static constants built by the IMPLEMENT_* macros of Object.h; each joins a
// process-wide registry during static initialisation. Lookups are thread-safe.
#pragma once

#include <string_view>

#include "platform/base/WinTypes.h"

class CObject;

// Schema of a class that is not serialisable.
constexpr UINT kNoSchema = 0xFFFF;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                      // kNoSchema unless declared serialisable
    CObject* (*m_pfnCreateObject)();     // null unless dynamically creatable
    const CRuntimeClass* m_pBaseClass;   // null only for CObject

    // A new object of this class (owned by the caller), or null when not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    bool IsSerializable() const { return m_wSchema != kNoSchema; }

    // The registered class of that exact name, or null.
    static const CRuntimeClass* FromName(std::string_view className);
    // A new object of the named class (owned by the caller), or null when unknown or not creatable.
    static CObject* CreateObject(std::string_view className);

    // Called by the IMPLEMENT_* macros; false when another class already took the name.
    static bool Register(const CRuntimeClass* pClass);
};
