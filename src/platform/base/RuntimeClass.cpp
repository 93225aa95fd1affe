/*
 * Keeps the map from class name to record that the IMPLEMENT_* macros fill, and follows the base
 * links for type tests. Registration and lookup share one lock, which is released before a factory
 * runs.
 */
#include "platform/base/RuntimeClass.h"

#include <mutex>
#include <unordered_map>

namespace {

// Function-local so that classes registering during static initialisation find it built.
struct ClassRegistry {
    std::mutex lock;
    // The keys are views of each record's m_lpszClassName, so that text must outlive the registry.
    std::unordered_map<std::string_view, const CRuntimeClass*> byName;
};

ClassRegistry& Registry()
{
    static ClassRegistry registry;
    return registry;
}

}  // namespace

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Starts at this class, so a class counts as derived from itself. Records are compared by
    // address.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == pBaseClass) return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className)
{
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    const auto it = registry.byName.find(className);
    return it == registry.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view className)
{
    const CRuntimeClass* pClass = FromName(className);
    return pClass ? pClass->CreateObject() : nullptr;
}

bool CRuntimeClass::Register(const CRuntimeClass* pClass)
{
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    // emplace leaves an existing entry alone, so the first class to take a name keeps it.
    return registry.byName.emplace(pClass->m_lpszClassName, pClass).second;
}
