/*
 * Loads cursors by number and puts the current one on the Qt widget that has the mouse. One state,
 * created at first use, holds the cursors made so far, the current handle and the display counter.
 * SetCursor and ShowCursor change that state first and then run Apply, which turns it into a
 * widget shape.
 */
#include "platform/ui/CursorApi.h"

#include <QWidget>

#include <unordered_map>

#include "platform/res/ResModule.h"
#include "platform/ui/IconTable.h"
#include "platform/ui/InputState.h"
#include "platform/ui/ResImage.h"
#include "platform/ui/Wnd.h"

namespace {

struct CursorState {
    std::unordered_map<UINT, HCURSOR> loaded;  // resource id -> cursor
    HCURSOR hCurrent = nullptr;
    int nShowCount = 0;
};

CursorState& Get()
{
    static CursorState state;
    return state;
}

// The capture window goes before the window under the mouse. With no widget Apply does nothing,
// but the state is already stored.
QWidget* CursorTarget()
{
    HWND hWnd = CInputState::Capture();
    if (hWnd == nullptr)
        hWnd = CInputState::MouseWindow();
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd != nullptr ? pWnd->GetClientWidget() : nullptr;
}

void Apply()
{
    QWidget* target = CursorTarget();
    if (target == nullptr)
        return;
    const CursorState& state = Get();
    if (state.nShowCount < 0)
        target->setCursor(Qt::BlankCursor);
    else
        target->setCursor(CIconTable::Cursor(state.hCurrent));
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    const auto value = reinterpret_cast<UINT_PTR>(lpCursorName);
    // MAKEINTRESOURCE keeps the low 16 bits, so a higher bit means a pointer to text.
    if ((value >> 16) != 0)
        return nullptr;  // cursors are known by number only
    const auto hStandard = reinterpret_cast<HCURSOR>(value);
    if (hInstance == nullptr && CIconTable::IsStandardCursor(hStandard))
        return hStandard;
    return LoadCursor(hInstance, static_cast<UINT>(value));
}

HCURSOR LoadCursor(HINSTANCE, UINT nIDResource)
{
    auto& loaded = Get().loaded;
    if (const auto it = loaded.find(nIDResource); it != loaded.end())
        return it->second;
    const tagCURSOR_RES* res = FindCursorResource(nIDResource);
    if (res == nullptr) {
        // A number without a resource may still be a standard shape, returned as its own handle.
        const auto hStandard = reinterpret_cast<HCURSOR>(static_cast<UINT_PTR>(nIDResource));
        return CIconTable::IsStandardCursor(hStandard) ? hStandard : nullptr;
    }
    const HCURSOR hCursor =
        CIconTable::Add(DecodeBitmapTile(res->image, 0), QPoint(res->xHotspot, res->yHotspot), true);
    loaded[nIDResource] = hCursor;
    return hCursor;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR hPrevious = Get().hCurrent;
    Get().hCurrent = hCursor;
    Apply();
    return hPrevious;
}

HCURSOR GetCursor()
{
    return Get().hCurrent;
}

int ShowCursor(BOOL bShow)
{
    // Hides add up: two FALSE calls from 0 give -2, and it takes two TRUE calls to show the cursor
    // again.
    Get().nShowCount += bShow ? 1 : -1;
    Apply();
    return Get().nShowCount;
}
