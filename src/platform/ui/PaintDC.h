// CPaintDC: the context of a WM_PAINT handler. It takes the window's invalid area (validating
// it), lets WM_ERASEBKGND erase it when asked, and draws into the backing image clipped to that
// area; the window copies the image to the screen. Lives on the handler's stack.
#pragma once

#include <memory>

#include "platform/gdi/DC.h"
#include "platform/ui/UiTypes.h"

class CWnd;
class QImage;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;

private:
    std::shared_ptr<QImage> m_pImage;  // the backing image stays alive while drawn into
};
