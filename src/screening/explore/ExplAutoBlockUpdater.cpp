/*
 * Collects blocks in Queue and hands them to the screening dialog in StartAutoBlockUpdate, which
 * is what starts the work. The queue holds bare pointers, so a block must live until then.
 */
#include "screening/explore/ExplAutoBlockUpdater.h"

#include "BaseObject/StkBlock.h"
#include "platform/ui/WinApp.h"
#include "screening/explore/ExplorationDlg.h"

DWORD CExplAutoBlockUpdater::GetAutoUpdateFlags(const CStkBlock& block) const
{
    return static_cast<DWORD>(block.GetAutoFlags());
}

bool CExplAutoBlockUpdater::HasCondition(const CStkBlock& block) const
{
    return block.GetAutoCondition() != nullptr;
}

// Without a dialog nothing can be running, so that counts as not busy.
bool CExplAutoBlockUpdater::IsBusy() const
{
    const CExplorationDlg* dlg = CExplorationDlg::Get();
    return dlg != nullptr && (dlg->IsRunning() || dlg->IsAutoRunning());
}

void CExplAutoBlockUpdater::Queue(CStkBlock* block)
{
    if (block != nullptr) m_queued.push_back(block);
}

void CExplAutoBlockUpdater::StartAutoBlockUpdate()
{
    std::vector<CStkBlock*> queued;
    // Empties the member before the dialog opens; a block queued after this waits for the next
    // start.
    queued.swap(m_queued);
    CExplorationDlg* dlg = CExplorationDlg::Open(AfxGetMainWnd());
    if (dlg == nullptr || IsBusy()) return;
    for (CStkBlock* block : queued) dlg->QueueAutoBlock(block);
    dlg->RunAutoBlocks();
}
