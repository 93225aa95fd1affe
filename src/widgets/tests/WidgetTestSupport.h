// Helpers of the widget tests: the dialog templates they open, a picture of a control drawn
// through WM_PRINTCLIENT or of what a window painted, with ink boxes and counts over its pixels
// (kept as PNG files in $TMPDIR/lwwidgets-grabs when LWUI_KEEP_GRABS is set), a window that
// records the messages it gets, keys pressed the way the layer delivers them, and waiting for
// the layer's timers without a fixed sleep.
#pragma once

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/MFCButton.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/Wnd.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgWnd.h"
#include "platform/res/DialogRes.h"

namespace wtest {

constexpr UINT IDD_TOOL = 29101;
constexpr UINT IDD_STACKED = 29102;
constexpr UINT IDD_PAGE_A = 29111;
constexpr UINT IDD_PAGE_B = 29112;
constexpr UINT IDD_PAGE_C = 29113;
constexpr int IDC_COUNT = 1711;
constexpr int IDC_PLACE = 1701;
constexpr int IDC_PAGE_EDIT = 1712;

constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT;

inline constexpr auto kToolItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_COUNT, "5", 7, 7, 60, 12, kTab | WS_BORDER, 0},
    {WC_BUTTON, IDOK, "確定", 50, 40, 50, 14, kTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 106, 40, 50, 14, kTab | BS_PUSHBUTTON, 0},
});
inline constexpr auto kStackedItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_PLACE, nullptr, 7, 20, 150, 60, WS_VISIBLE | SS_ETCHEDFRAME, 0},
    {WC_BUTTON, IDOK, "確定", 50, 90, 50, 14, kTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 106, 90, 50, 14, kTab | BS_PUSHBUTTON, 0},
});
inline constexpr auto kPageItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_PAGE_EDIT, nullptr, 4, 4, 80, 12, kTab | WS_BORDER, 0},
});
inline constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TOOL, "工具", 9, "細明體", 0, 0, 164, 60, kPopup, 0, kToolItems},
    {IDD_STACKED, "分頁", 9, "細明體", 0, 0, 164, 110, kPopup, 0, kStackedItems},
    {IDD_PAGE_A, nullptr, 9, "細明體", 0, 0, 100, 40, kPage, 0, kPageItems},
    {IDD_PAGE_B, nullptr, 9, "細明體", 0, 0, 100, 40, kPage, 0, kPageItems},
    {IDD_PAGE_C, nullptr, 9, "細明體", 0, 0, 100, 40, kPage, 0, kPageItems},
});

// Adds the test templates while it lives.
class CTestTemplates {
public:
    CTestTemplates() { AddDialogResources(kDialogs); }
    ~CTestTemplates() { RemoveDialogResources(kDialogs); }
    CTestTemplates(const CTestTemplates&) = delete;
    CTestTemplates& operator=(const CTestTemplates&) = delete;
};

// Runs hook on every modal dialog while it lives.
class CModalHookScope {
public:
    explicit CModalHookScope(CDialog::ModalHook hook) : m_previous(CDialog::SetModalHook(std::move(hook))) {}
    ~CModalHookScope() { CDialog::SetModalHook(std::move(m_previous)); }
    CModalHookScope(const CModalHookScope&) = delete;
    CModalHookScope& operator=(const CModalHookScope&) = delete;

private:
    CDialog::ModalHook m_previous;
};

// A picture of the client area of a window (what it draws for WM_PRINTCLIENT), or filled by the
// caller.
class CPicture {
public:
    CPicture(int cx, int cy) : m_cx(cx), m_cy(cy)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, cx, cy);
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    explicit CPicture(CWnd& wnd) : CPicture(ClientSize(wnd).cx, ClientSize(wnd).cy)
    {
        wnd.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_dc.GetSafeHdc()), PRF_CLIENT);
    }
    // What a self-drawn window has painted into its backing image (painting what is invalid first).
    struct Painted {};
    CPicture(CWnd& wnd, Painted) : CPicture(ClientSize(wnd).cx, ClientSize(wnd).cy)
    {
        wnd.UpdateWindow();
        CClientDC painted(&wnd);
        m_dc.BitBlt(0, 0, m_cx, m_cy, &painted, 0, 0, SRCCOPY);
    }
    ~CPicture() { m_dc.SelectObject(m_pOld); }
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    CDC& dc() { return m_dc; }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
    int CountIf(const std::function<bool(COLORREF)>& match, const CRect& area) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += match(At(x, y)) ? 1 : 0;
        return n;
    }
    int CountIf(const std::function<bool(COLORREF)>& match) const { return CountIf(match, CRect(0, 0, m_cx, m_cy)); }
    // The smallest rectangle holding every pixel of the area that matches; empty when none does.
    CRect InkBox(const std::function<bool(COLORREF)>& match, const CRect& area) const
    {
        CRect box(area.right, area.bottom, area.left, area.top);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (!match(At(x, y))) continue;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
        return box.left < box.right ? box : CRect();
    }
    CRect InkBox(const std::function<bool(COLORREF)>& match) const { return InkBox(match, CRect(0, 0, m_cx, m_cy)); }
    // Rows holding a matching pixel, as runs [top, bottom).
    std::vector<std::pair<int, int>> InkRows(const std::function<bool(COLORREF)>& match) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < m_cy; ++y) {
            const bool ink = CountIf(match, CRect(0, y, m_cx, y + 1)) > 0;
            if (ink && (runs.empty() || runs.back().second != y)) runs.emplace_back(y, y + 1);
            else if (ink) runs.back().second = y + 1;
        }
        return runs;
    }
    void Keep(const std::string& name) const
    {
        if (getenv("LWUI_KEEP_GRABS") == nullptr) return;
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lwwidgets-grabs";
        std::filesystem::create_directories(dir);
        m_bitmap.SaveToFile((dir / (name + ".png")).c_str());
    }

private:
    static CSize ClientSize(CWnd& wnd)
    {
        CRect rect;
        wnd.GetClientRect(&rect);
        return rect.Size();
    }

    int m_cx;
    int m_cy;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

inline bool IsDark(COLORREF c)
{
    return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
}
inline bool IsRed(COLORREF c)
{
    return GetRValue(c) > 150 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

// A window that keeps the wParam of every message of one number it gets: a pop-up, or a child
// of pParent.
class CRecordingWnd : public CWnd {
public:
    explicit CRecordingWnd(UINT nMessage, CWnd* pParent = nullptr) : m_nMessage(nMessage)
    {
        const DWORD style = pParent != nullptr ? WS_CHILD : WS_POPUP;
        CreateEx(0, nullptr, "owner", style, CRect(0, 0, 120, 80), pParent, 0);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == m_nMessage && message != 0) received.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<WPARAM> received;

private:
    UINT m_nMessage;
};

// A key pressed in pTarget as the layer delivers it: offered to PreTranslateMessage of the window
// and its parents first, then to the window.
inline void PressKey(CWnd* pTarget, UINT vk)
{
    MSG msg{pTarget->GetSafeHwnd(), WM_KEYDOWN, vk, 1, 0, POINT{0, 0}};
    if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) pTarget->SendMessage(WM_KEYDOWN, vk, 1);
}

// Handles the program's messages and timers until done() holds; false when a generous safety
// limit passed first.
inline bool WaitUntil(const std::function<bool()>& done, UINT limitMs = 10000)
{
    CMsgWnd safety;
    safety.CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, 0);
    constexpr UINT_PTR kSafety = 77;
    safety.SetTimer(kSafety, limitMs);
    MSG msg{};
    while (!done()) {
        if (!::GetMessage(&msg, nullptr, 0, 0))
            return false;
        if (msg.hwnd == safety.GetSafeHwnd() && msg.message == WM_TIMER)
            return done();
        ::DispatchMessage(&msg);
        PumpUiEvents();
    }
    return true;
}

}  // namespace wtest
