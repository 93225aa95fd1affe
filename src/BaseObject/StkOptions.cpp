/*
 * Copies a single options record in and out whole under one mutex.
 */
#include "BaseObject/StkOptions.h"

#include <mutex>

namespace {

std::mutex& OptionsLock()
{
    static std::mutex lock;
    return lock;
}

// Callers must hold OptionsLock() while using the reference.
tagSTK_OPTIONS& Options()
{
    static tagSTK_OPTIONS options;
    return options;
}

}  // namespace

tagSTK_OPTIONS GetStkOptions()
{
    std::lock_guard guard(OptionsLock());
    return Options();
}

// Replaces every field, so start from GetStkOptions() to keep the others.
void SetStkOptions(const tagSTK_OPTIONS& options)
{
    std::lock_guard guard(OptionsLock());
    Options() = options;
}
