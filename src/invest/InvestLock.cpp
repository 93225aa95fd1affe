/*
 * A function-local static, built thread-safely on first use, serves every caller.
 */
#include "invest/InvestLock.h"

std::shared_mutex& GetInvestLock()
{
    static std::shared_mutex lock;
    return lock;
}
