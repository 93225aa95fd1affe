// CClientDC: a context on a window's client area outside WM_PAINT (also what GetDC returns). It
// draws straight into the backing image, so raster operations such as XOR lines work against
// what the window shows; the screen is updated when the context goes. A window Qt draws itself
// gets a memory context that answers the device queries and draws nowhere.
#pragma once

#include <memory>

#include "platform/gdi/DC.h"
#include "platform/sys/WndHandle.h"

class CWnd;
class QImage;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;

private:
    std::shared_ptr<QImage> m_pImage;
};
