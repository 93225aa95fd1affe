/*
 * Holds one process-wide source pointer, swapped and read atomically and never deleted here.
 */
#include "Wfl/UserDataSource.h"

#include <atomic>

namespace {

std::atomic<CUserDataSource*> g_pSource{nullptr};

}  // namespace

void SetUserDataSource(CUserDataSource* source)
{
    g_pSource.store(source);
}

CUserDataSource* GetUserDataSource()
{
    return g_pSource.load();
}
