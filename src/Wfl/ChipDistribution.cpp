#include "Wfl/ChipDistribution.h"

#include <mutex>

namespace {

std::mutex g_lock;
ChipDistributionKernel g_kernel;

ChipDistributionKernel Installed()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_kernel;
}

}  // namespace

void SetChipDistributionKernel(ChipDistributionKernel kernel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_kernel = std::move(kernel);
}

int CalcChipDistribution(tagFNC_CALC& calc)
{
    const ChipDistributionKernel kernel = Installed();
    return kernel ? kernel(calc) : -1;
}

bool HasChipDistribution()
{
    return static_cast<bool>(Installed());
}
