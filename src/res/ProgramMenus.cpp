// The program's menus.
#include <array>

#include "platform/ui/AfxIds.h"
#include "platform/ui/MenuDefs.h"
#include "res/ProgramResources.h"

namespace {

// The text views' context menu (CRichView).
constexpr auto kRichViewMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "文字"},
    {1, 0, ID_EDIT_CUT, "剪切(&T)"},
    {1, 0, ID_EDIT_COPY, "複製(&C)"},
    {1, 0, ID_EDIT_PASTE, "粘貼(&P)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FORMAT_FONT, "字體(&F)"},
});

constexpr auto kMenus = std::to_array<tagMENU_RES>({
    {152, kRichViewMenu},
});

}  // namespace

std::span<const tagMENU_RES> GetProgramMenus()
{
    return kMenus;
}
