/*
 * Keeps one identity record behind a mutex; both functions copy it whole, so a reader never sees
 * texts from two different settings.
 */
#include "Wfl/FormulaIdentity.h"

#include <mutex>

#include "foundation/FileHelpers.h"

namespace {

std::mutex g_lock;
tagFML_IDENTITY g_identity;

}  // namespace

void SetFormulaIdentity(const tagFML_IDENTITY& identity)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_identity = identity;
}

tagFML_IDENTITY GetFormulaIdentity()
{
    tagFML_IDENTITY identity;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        identity = g_identity;
    }
    // Fills only the caller's copy; the stored folder stays empty.
    if (identity.strMainDir.empty())
        identity.strMainDir = GetAppDir();
    return identity;
}
