/*
 * Rebuilds the list of saved layouts from the User folder and offers them as menu entries. LoadAll
 * empties the list, takes the matching file names in sorted order and adds each layout that loads.
 * AppendMenuItems derives command ids from list positions, so a menu built before a reload may no
 * longer match the list.
 */
#include "app/LayoutlArray.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/Layout.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/PathMap.h"
#include "platform/ui/Menu.h"
#include "platform/res/ResString.h"

IMPLEMENT_DYNAMIC(CLayoutlArray, CBaseArray)

namespace {

constexpr UINT IDS_LAYOUT_MENU_ITEM = 64823;  // "%s (鍵盤: %s)"
constexpr int kEntriesPerColumn = 20;
constexpr const char* kLayoutExtension = ".lyt";

bool IsLayoutFileName(std::string name)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII names can have.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.ends_with(kLayoutExtension);
}

// The names of the folder's layout files, sorted.
std::vector<std::string> ListLayoutFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error-code forms do not throw for a folder that cannot be opened: the result is then
    // empty, and a failure midway keeps the names found so far.
    for (std::filesystem::directory_iterator it(MapPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code kindError;
        if (IsLayoutFileName(name) && it->is_regular_file(kindError)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

CLayoutlArray& GetLayoutList()
{
    static CLayoutlArray list;
    return list;
}

CLayout* CLayoutlArray::GetLayout(int index) const
{
    return dynamic_cast<CLayout*>(GetAt(index));
}

int CLayoutlArray::LoadAll()
{
    DeleteAll();
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    if (paths == nullptr) return 0;
    for (const std::string& name : ListLayoutFiles(paths->UserDir)) {
        auto layout = std::make_unique<CLayout>();
        // A layout that fails to load is deleted by its unique_ptr; release hands the others to
        // the list.
        if (layout->LoadFile(paths->UserDir + name)) Add(layout.release());
    }
    return GetSize();
}

void CLayoutlArray::AppendMenuItems(CMenu* menu) const
{
    // Entries past the command range would send other commands' ids.
    const int count = std::min(GetSize(), static_cast<int>(ID_LAYOUT_LAST - ID_LAYOUT_FIRST + 1));
    const std::string format = LoadResString(IDS_LAYOUT_MENU_ITEM);
    for (int i = 0; i < count; ++i) {
        const CLayout* layout = GetLayout(i);
        // A skipped position leaves its id unused, so the later entries still match their index.
        if (!layout) continue;
        // Entries 20, 40 and so on open a new column; entry 0 must not.
        const UINT flags = MF_STRING | (i > 0 && i % kEntriesPerColumn == 0 ? MF_MENUBARBREAK : 0);
        menu->AppendMenu(flags, ID_LAYOUT_FIRST + i,
                         FormatStdString(format.c_str(), layout->m_strTitle.c_str(), layout->m_strKeyCode.c_str()).c_str());
    }
}
