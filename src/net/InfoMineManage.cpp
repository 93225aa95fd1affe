#include "net/InfoMineManage.h"

#include <algorithm>
#include <map>
#include <memory>

#include "net/InfoMine.h"

namespace {

struct tagMINES {
    std::map<std::string, std::unique_ptr<CInfoMine>> open;
    std::string roots[2];
};

tagMINES& Mines()
{
    static tagMINES mines;
    return mines;
}

}  // namespace

CInfoMine* CInfoMineManage::OpenMine(const std::string& label, int /*nMode*/, int /*nFlag*/)
{
    if (label.empty())
        return nullptr;
    auto& slot = Mines().open[label];
    if (!slot)
        slot = std::make_unique<CInfoMine>(label);
    ++slot->m_nRefs;
    return slot.get();
}

void CInfoMineManage::ReleaseMine(CInfoMine* pMine)
{
    if (!pMine)
        return;
    // Found by address: a store released once too often is never read.
    auto& open = Mines().open;
    const auto at = std::find_if(open.begin(), open.end(), [pMine](const auto& entry) { return entry.second.get() == pMine; });
    if (at == open.end())
        return;
    if (--pMine->m_nRefs <= 0)
        open.erase(at);
}

void CInfoMineManage::SetRoots(const std::string& root, const std::string& root2)
{
    Mines().roots[0] = root;
    Mines().roots[1] = root2;
}

const std::string& CInfoMineManage::GetRoot(int i)
{
    return Mines().roots[i == 0 ? 0 : 1];
}

int CInfoMineManage::GetOpenCount()
{
    return static_cast<int>(Mines().open.size());
}
