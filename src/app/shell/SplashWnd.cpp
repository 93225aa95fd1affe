#include "app/shell/SplashWnd.h"

#include <filesystem>
#include <vector>

#include "app/shell/SimpleCrypFile.h"
#include "platform/base/PathMap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr int kBuiltInWidth = 480;
constexpr int kBuiltInHeight = 270;

}  // namespace

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

bool CSplashWnd::ReadCustomPicture(const std::string& path, std::string& bytes)
{
    CSimpleCrypFile file;
    if (!file.Open(path, CFile::modeRead)) return false;
    bytes.clear();
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const UINT read = file.Read(chunk.data(), kReadChunk);
        bytes.append(chunk.data(), read);
        if (read < kReadChunk) break;
    }
    return true;
}

void CSplashWnd::MakeBuiltInPicture(CBitmap& picture)
{
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    picture.CreateCompatibleBitmap(&screen, kBuiltInWidth, kBuiltInHeight);
    CBitmap* old = screen.SelectObject(&picture);
    // A night-blue field that lightens downwards, a green rising line and the name.
    for (int y = 0; y < kBuiltInHeight; ++y) {
        const int shade = 40 + 60 * y / kBuiltInHeight;
        const CRect row(0, y, kBuiltInWidth, y + 1);
        screen.FillSolidRect(&row, RGB(shade / 3, shade / 2, shade + 40));
    }
    for (int x = 20; x < kBuiltInWidth - 20; ++x) {
        const int y = 200 - (x - 20) / 4 + ((x / 23) % 2 ? 8 : -8);
        const CRect dot(x, y, x + 2, y + 2);
        screen.FillSolidRect(&dot, RGB(80, 220, 120));
    }
    CFont font;
    font.CreatePointFont(260, "Sans");
    CFont* oldFont = screen.SelectObject(&font);
    screen.SetBkMode(TRANSPARENT);
    screen.SetTextColor(RGB(255, 255, 255));
    screen.TextOut(32, 40, "Lanwisp v5.2");
    screen.SelectObject(oldFont);
    screen.SelectObject(old);
}

bool CSplashWnd::LoadPicture(const std::string& appDir, CBitmap& picture, std::string* custom)
{
    std::string bytes;
    if (ReadCustomPicture(appDir + "\\cusSplash.bmp", bytes) && picture.LoadFromData(bytes.data(), bytes.size(), CLR_NONE)) {
        if (custom) *custom = std::move(bytes);
        return true;
    }
    MakeBuiltInPicture(picture);
    return false;
}

BOOL CSplashWnd::Create(const std::string& appDir)
{
    // An older run's plain copy of the custom picture does not stay beside the program.
    std::error_code ec;
    std::filesystem::remove(MapPath(appDir + "\\tmpSp.bmp"), ec);
    std::string custom;
    const bool isCustom = LoadPicture(appDir, m_picture, &custom);
    BITMAP info{};
    m_picture.GetBitmap(&info);
    const int left = (GetSystemMetrics(SM_CXFULLSCREEN) - info.bmWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYFULLSCREEN) - info.bmHeight) / 2;
    if (!CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, left, top, info.bmWidth, info.bmHeight, nullptr, 0))
        return FALSE;
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (isCustom && m_animation.Load(custom.data(), custom.size()) && m_animation.IsAnimated() &&
        m_animation.Create(CRect(0, 0, info.bmWidth, info.bmHeight), this, kPictureId))
        m_animation.Draw();
    UpdateWindow();
    return TRUE;
}

void CSplashWnd::Dismiss(std::function<void()> gone)
{
    m_gone = std::move(gone);
    SetTimer(kDismissTimer, kDismissMs, nullptr);
}

void CSplashWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kDismissTimer) return;
    KillTimer(kDismissTimer);
    std::function<void()> gone = std::move(m_gone);
    DestroyWindow();
    if (gone) gone();
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_picture);
    BITMAP info{};
    m_picture.GetBitmap(&info);
    dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
