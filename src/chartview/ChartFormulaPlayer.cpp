/*
 * Owns the single player window through a function-local static pointer that opening fills, lookup
 * reads and release empties.
 */
#include "chartview/ChartFormulaPlayer.h"

#include <memory>

#include "formulas/FmlPlayerDlg.h"
#include "platform/ui/WndStyles.h"

namespace {

std::unique_ptr<CFmlPlayerDlg>& Player()
{
    static std::unique_ptr<CFmlPlayerDlg> player;
    return player;
}

}  // namespace

void OpenFormulaPlayer(CWnd* pMainWnd)
{
    std::unique_ptr<CFmlPlayerDlg>& player = Player();
    if (!player)
        player = std::make_unique<CFmlPlayerDlg>(pMainWnd);
    // Asked on each opening, not just the first, since the object outlives its window.
    if (player->CreateModeless(FALSE))
        player->ShowWindow(SW_RESTORE);
}

CFmlPlayerDlg* GetFormulaPlayer()
{
    return Player().get();
}

void ReleaseFormulaPlayer()
{
    std::unique_ptr<CFmlPlayerDlg>& player = Player();
    // The window goes first, while its object still exists.
    if (player)
        player->DestroyModeless();
    player.reset();
}
