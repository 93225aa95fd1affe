/*
 * Holds one process-wide flag, created as false on first use.
 */
#include "screening/BatchCalc.h"

std::atomic<bool>& BatchCalcRunning()
{
    static std::atomic<bool> running{false};
    return running;
}
