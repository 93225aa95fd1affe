/*
 * Checks a table of runtime classes one by one, registering those that pass the first two tests,
 * and gathers the outcome in one flag. A fault does not end the loop, so a single run reports all
 * the faulty classes.
 */
#include "foundation/SerialClasses.h"

#include <string>

#include "foundation/DebugOutput.h"

namespace {

// Why the class cannot be read back from an archive; empty when it can.
std::string SerialFault(const CRuntimeClass* pClass, UINT schema)
{
    if (pClass->m_pfnCreateObject == nullptr)
        return "is not creatable";
    if (pClass->m_wSchema != schema)
        return "has schema " + std::to_string(pClass->m_wSchema);
    CRuntimeClass::Register(pClass);
    // Another class found under the name means this one could not be read back by it.
    if (CRuntimeClass::FromName(pClass->m_lpszClassName) != pClass)
        return "has a name another class took";
    return std::string();
}

}  // namespace

bool RegisterSerialClasses(std::span<const CRuntimeClass* const> classes, UINT schema)
{
    bool allRegistered = true;
    for (const CRuntimeClass* pClass : classes) {
        const std::string fault = SerialFault(pClass, schema);
        if (!fault.empty()) {
            OutputDebugLine(std::string("error class ") + pClass->m_lpszClassName + " " + fault);
            allRegistered = false;
        }
    }
    return allRegistered;
}
