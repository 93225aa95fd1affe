/*
 * Resolves a string id in three steps, added modules, program table and layer texts, where the
 * first hit wins.
 */
#include "platform/res/LoadString.h"

#include <algorithm>
#include <array>

#include "platform/res/ResModule.h"

namespace {

// Texts the window layer shows itself; the program's own tables come first.
constexpr auto kLayerStrings = std::to_array<tagRES_STRING>({
    {0xE001, "就緒"},
    {0xE300, "關閉預覽\n關閉"},
    {0xE302, "下一頁\n下一頁"},
    {0xE303, "上一頁\n上一頁"},
    {0xE304, "列印\n列印"},
    {0xF109, "無法執行命令。"},
    {0xF10A, "是否儲存對 %s 的變更?"},
    {0xF10B, "無法開啟文件。"},
    {0xF10C, "無法儲存文件。"},
    {0xF10D, "未命名"},
    {0xF10E, "列印至 PDF 檔案"},
    {0xF10F, "第 %d 頁，共 %d 頁"},
});

}  // namespace

std::string LoadString(UINT id)
{
    if (const char* text = FindModuleString(id))
        return text;
    // Asking for existence first, not for a non-empty text, lets an entry with an empty text in
    // the program's table still hide the layer's text of that id.
    if (HasResString(id))
        return LoadResString(id);
    const auto it = std::find_if(kLayerStrings.begin(), kLayerStrings.end(),
                                 [id](const tagRES_STRING& entry) { return entry.id == id; });
    return it != kLayerStrings.end() ? std::string(it->text) : std::string();
}
