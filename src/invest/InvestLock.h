// The lock of the accounts' transactions and names: formulas read accounts on worker threads
// (CInvestAccountsLink, shared) while the user-interface thread changes them (exclusive: the
// collection's and the accounts' changing operations take it themselves). Not recursive.
#pragma once

#include <mutex>
#include <shared_mutex>

std::shared_mutex& GetInvestLock();
