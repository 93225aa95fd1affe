/*
 * Keeps accelerator tables in a process-wide registry and gives out handles that are registry
 * numbers, not pointers. Tables come from the caller's array or, once per resource id, from the
 * program's resources. A message goes through TranslateAccelerator, which rules out disabled
 * windows and text-field keys, has FindAccelerator compare the entries, and sends the command.
 * Nothing is locked, so all calls must stay on one thread.
 */
#include "platform/ui/AcceleratorApi.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/res/ResModule.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/TextKeys.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Wnd.h"

namespace {

struct Table {
    std::unordered_map<UINT_PTR, std::vector<ACCEL>> tables;
    std::unordered_map<UINT, HACCEL> loaded;  // resource id -> shared table
    // Starts at 1 so that no handle equals null, and is never turned back, so the handle of a
    // destroyed table can't come to mean a newer one.
    UINT_PTR next = 1;
};

Table& Get()
{
    static Table table;
    return table;
}

HACCEL Add(std::vector<ACCEL> entries)
{
    Table& table = Get();
    const UINT_PTR id = table.next++;
    table.tables[id] = std::move(entries);
    return reinterpret_cast<HACCEL>(id);
}

// Null for an unknown, destroyed or null handle. The pointer survives the adding of other tables,
// since an unordered_map doesn't move its elements, but not the erasing of this one.
const std::vector<ACCEL>* Entries(HACCEL hAccel)
{
    const auto& tables = Get().tables;
    const auto it = tables.find(reinterpret_cast<UINT_PTR>(hAccel));
    return it != tables.end() ? &it->second : nullptr;
}

// All three modifiers must agree exactly: an entry for Ctrl+S doesn't fire on Ctrl+Shift+S. A
// negative GetKeyState means the key is down.
bool ModifiersMatch(BYTE fVirt)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    return shift == ((fVirt & FSHIFT) != 0) && ctrl == ((fVirt & FCONTROL) != 0) && alt == ((fVirt & FALT) != 0);
}

bool Matches(const ACCEL& a, const MSG& msg)
{
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if ((a.fVirt & FVIRTKEY) != 0)
        return keyDown && a.key == msg.wParam && ModifiersMatch(a.fVirt);
    // For a character entry Shift and Ctrl are not compared, as they already shaped the character;
    // Alt shows in the message being WM_SYSCHAR.
    return character && a.key == msg.wParam && ((a.fVirt & FALT) != 0) == (msg.message == WM_SYSCHAR);
}

}  // namespace

HACCEL CreateAcceleratorTable(const ACCEL* paccel, int cAccel)
{
    if (paccel == nullptr || cAccel <= 0)
        return nullptr;
    // The entries are copied, so the caller's array may go away after the call.
    return Add(std::vector<ACCEL>(paccel, paccel + cAccel));
}

HACCEL LoadAccelerators(HINSTANCE, UINT nIDResource)
{
    auto& loaded = Get().loaded;
    if (const auto it = loaded.find(nIDResource); it != loaded.end())
        return it->second;
    const tagACCEL_RES* res = FindAcceleratorResource(nIDResource);
    // A miss isn't remembered, so the next call looks the resource up again.
    if (res == nullptr)
        return nullptr;
    std::vector<ACCEL> entries;
    for (const tagACCEL_RES_ENTRY& e : res->entries)
        entries.push_back(ACCEL{e.fVirt, e.key, e.cmd});
    const HACCEL hAccel = Add(std::move(entries));
    loaded[nIDResource] = hAccel;
    return hAccel;
}

BOOL DestroyAcceleratorTable(HACCEL hAccel)
{
    auto& loaded = Get().loaded;
    // Compared by handle, since the caller doesn't say where the table came from. Erasing a shared
    // one would leave its dead handle in loaded for later LoadAccelerators calls.
    const bool shared = std::any_of(loaded.begin(), loaded.end(), [hAccel](const auto& e) { return e.second == hAccel; });
    if (shared)
        return TRUE;  // tables of the resources live for the whole run
    return Get().tables.erase(reinterpret_cast<UINT_PTR>(hAccel)) > 0 ? TRUE : FALSE;
}

int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries)
{
    const std::vector<ACCEL>* entries = Entries(hAccelSrc);
    if (entries == nullptr)
        return 0;
    if (lpAccelDst == nullptr)
        return static_cast<int>(entries->size());
    // The smaller of room and entries: 5 entries and room for 3 copy 3. A negative room is raised
    // to 0 below and copies nothing.
    const int n = std::min(cAccelEntries, static_cast<int>(entries->size()));
    std::copy_n(entries->begin(), std::max(n, 0), lpAccelDst);
    return std::max(n, 0);
}

const ACCEL* FindAccelerator(HACCEL hAccTable, const MSG& msg)
{
    const std::vector<ACCEL>* entries = Entries(hAccTable);
    if (entries == nullptr)
        return nullptr;
    // The first match in table order wins, so of two entries with the same combination the later
    // one never fires.
    const auto it = std::find_if(entries->begin(), entries->end(), [&msg](const ACCEL& a) { return Matches(a, msg); });
    return it != entries->end() ? &*it : nullptr;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg)
{
    if (lpMsg == nullptr)
        return 0;
    // A disabled window (a modal window's owner) sends nothing, and the key goes on to the focus:
    // the keys typed into a modal dialog walk up to its owner here.
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr && !pWnd->IsWindowEnabled())
        return 0;
    // A key a focused text field takes as typing or editing is the field's, in every window.
    if (IsTextFieldKey(*lpMsg))
        return 0;
    // An unknown window handle doesn't stop the search, only a window known to be disabled does.
    const ACCEL* entry = FindAccelerator(hAccTable, *lpMsg);
    if (entry == nullptr)
        return 0;
    const WORD cmd = entry->cmd;  // the command may destroy the table
    ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
    // Reports that the command was sent, whatever its handler returned, so the caller shouldn't
    // dispatch the key as well.
    return 1;
}
