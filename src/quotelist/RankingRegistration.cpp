// The ranking window's place in the shell: the main frame's commands open it on the shared
// document's block or on markets 1 to 4, every quote batch refreshes it, its Enter opens the
// chart through the window openers, and the frame's end deletes it. The program keeps this object through the symbol below (this folder's
// CMakeLists.txt).
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "platform/ui/FrameWnd.h"
#include "quotelist/SortedListsDlg.h"
#include "res/RankingRes.h"

namespace {

// The shared document's current block: the active child frame's document.
CStkBlock* CurrentBlock(CWnd& frame)
{
    auto* main = dynamic_cast<CFrameWnd*>(&frame);
    CFrameWnd* child = main ? main->GetActiveFrame() : nullptr;
    auto* doc = child ? dynamic_cast<CStkDoc*>(child->GetActiveDocument()) : nullptr;
    return doc ? doc->GetCurBlock() : nullptr;
}

bool RegisterRanking()
{
    const auto release = [] { CSortedListsDlg::ReleaseInstance(); };
    CWindowRegistry::RegisterCommand(
        ID_RANKING_BLOCK,
        {[](CWnd& frame) {
             if (CStkBlock* block = CurrentBlock(frame)) CSortedListsDlg::Instance(&frame).ShowBlock(block);
         },
         {}, release});
    const UINT markets[] = {ID_RANKING_MARKET_1, ID_RANKING_MARKET_2, ID_RANKING_MARKET_3, ID_RANKING_MARKET_4};
    for (int code = 1; code <= 4; ++code)
        CWindowRegistry::RegisterCommand(
            markets[code - 1], {[code](CWnd& frame) { CSortedListsDlg::Instance(&frame).SelectMarket(code); }, {}, release});
    CSortedListsDlg::SetChartOpener([](const StkHandle& stk, CStkBlock* block) {
        if (CWindowOpeners* openers = CWindowOpeners::Get()) {
            tagCHART_REQUEST request;
            request.pStk = stk;
            request.pBlock = block;
            openers->OpenChartWindow(request);
        }
    });
    CWindowRegistry::RegisterQuoteWindow([](const StkArray& changed) { CSortedListsDlg::RefreshChanged(changed); });
    return true;
}

}  // namespace

extern "C" const bool lanwisp_ranking_registration = RegisterRanking();
