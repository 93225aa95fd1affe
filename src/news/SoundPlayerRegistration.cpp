// The sound player's place in the shell: the main frame's "心理訓練" toggles it, its item is
// checked while the player's window exists, and the frame's end closes it. The program keeps
// this object through the symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "news/MP3PlayerDlg.h"
#include "platform/sys/WndHandle.h"

namespace {

constexpr UINT ID_SOUND_PLAYER = 33278;  // "心理訓練(&X)"

bool PlayerWindowExists()
{
    const CMP3PlayerDlg* player = CMP3PlayerDlg::Instance();
    return player != nullptr && ::IsWindow(player->GetSafeHwnd());
}

}  // namespace

extern "C" const bool lanwisp_sound_player_registration = [] {
    CWindowRegistry::RegisterCommand(ID_SOUND_PLAYER, {[](CWnd& frame) { CMP3PlayerDlg::Toggle(&frame); }, {},
                                                       [] { CMP3PlayerDlg::ReleaseInstance(); }, PlayerWindowExists});
    return true;
}();
