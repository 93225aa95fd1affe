// CSplashWnd: the borderless top-most picture in the middle of the screen while the program
// starts: the installation's own "cusSplash.bmp" (scrambled, CSimpleCrypFile), descrambled in
// memory and never written out as a plain file, else the program's built-in picture. Once the
// main frame shows, Dismiss takes it away 500 ms later on a one-shot timer and then calls what
// the start-up gave it. An animated custom picture plays. User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/PictureEx.h"
#include "platform/ui/Wnd.h"

class CSplashWnd : public CWnd {
public:
    static constexpr UINT kReadChunk = 512000;
    static constexpr UINT kDismissMs = 500;
    static constexpr UINT_PTR kDismissTimer = 1;
    static constexpr UINT kPictureId = 101;

    CSplashWnd() = default;

    // Shows the picture of the installation folder; FALSE when the window cannot be made.
    BOOL Create(const std::string& appDir);
    // In kDismissMs the window goes, then gone() runs.
    void Dismiss(std::function<void()> gone);

    // The custom picture's bytes, descrambled: read in chunks until a read returns fewer
    // bytes than asked. False when the file cannot be opened.
    static bool ReadCustomPicture(const std::string& path, std::string& bytes);
    // The picture to show: the custom one when it loads (true; its bytes in *custom), else the
    // built-in one.
    static bool LoadPicture(const std::string& appDir, CBitmap& picture, std::string* custom = nullptr);
    // The built-in picture (our own, drawn once).
    static void MakeBuiltInPicture(CBitmap& picture);

    const CBitmap& GetPicture() const { return m_picture; }
    // An animated custom picture plays in this child; null for a still one.
    const CPictureEx* GetAnimation() const { return m_animation.GetSafeHwnd() ? &m_animation : nullptr; }

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_picture;
    CPictureEx m_animation;
    std::function<void()> m_gone;
};
