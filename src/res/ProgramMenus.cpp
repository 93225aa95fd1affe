// The program's menus.
#include <array>
#include <vector>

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

// The formula script edit control's menu (CFncScriptEdit).
constexpr auto kScriptEditMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "編輯"},
    {1, 0, ID_EDIT_CUT, "剪切(&t)"},
    {1, 0, ID_EDIT_COPY, "複製(&C)"},
    {1, 0, ID_EDIT_PASTE, "粘貼(&P)"},
    {1, 0, ID_EDIT_CLEAR, "移除(&D)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_EDIT_SELECT_ALL, "全選(&S)"},
});

// The quote list header's context menu (CSpListCtrl); the list greys and checks its items.
constexpr auto kQuoteHeaderMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "報價表列"},
    {1, 0, 32983, "升序"},
    {1, 0, 32984, "降序"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33051, "另選指標"},
    {1, 0, 33089, "更新指標"},
    {1, 0, 32986, "移除該列"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33177, "更新所有自設指標"},
    {1, 0, 33305, "自動更新設定"},
    {1, 0, 33306, "自動更新"},
});

constexpr auto kMenus = std::to_array<tagMENU_RES>({
    {152, kRichViewMenu},
    {160, kScriptEditMenu},
    {328, kQuoteHeaderMenu},
});

}  // namespace

std::span<const tagMENU_RES> GetProgramMenus()
{
    static const std::vector<tagMENU_RES> menus = [] {
        std::vector<tagMENU_RES> all(kMenus.begin(), kMenus.end());
        const std::span<const tagMENU_RES> frame = GetFrameMenus();
        all.insert(all.end(), frame.begin(), frame.end());
        return all;
    }();
    return menus;
}
