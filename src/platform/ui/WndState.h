// CWndState: what the window layer keeps of one CWnd (its widgets, backing image, invalid area,
// style, scroll bars, relations). Used on the window's thread only, by CWnd and the layer's
// derived classes; nothing above the layer sees it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WndStyles.h"

class CFont;
class CPaintDC;
class CWndBridge;
class QScrollBar;

struct tagSCROLLBAR_STATE {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    bool bShown = false;     // the style asks for the bar
    bool bEnabled = true;
    bool bTracking = false;  // the thumb is being dragged
};

struct CWndState {
    QPointer<QWidget> pOuter;   // the whole window (its geometry is the window rectangle)
    QPointer<QWidget> pClient;  // the client area: where children go, the backing image's size
    QPointer<QWidget> pBody;    // a frame's QMainWindow (its bars dock there)
    QPointer<QScrollBar> pScrollBar[2];  // SB_HORZ, SB_VERT of a window with scroll bars
    CWndBridge* pBridge = nullptr;       // owned by pOuter
    bool bSelfDrawn = false;             // the client keeps a backing image

    std::shared_ptr<QImage> pBacking;  // shared with the contexts drawing into it
    QRegion invalid;  // client coordinates
    bool bErase = false;
    bool bRedraw = true;
    bool bPainting = false;
    int nDrawing = 0;        // contexts drawing into the backing image now
    bool bResizePending = false;

    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT nID = 0;
    UINT nClassStyle = 0;
    std::string strText;
    HWND hWndParent = nullptr;  // the parent of a child window
    HWND hWndOwner = nullptr;   // the owner of a pop-up
    std::vector<HWND> children;  // child windows in creation order (the Z order of siblings)
    std::vector<HWND> owned;     // pop-ups owned by this window
    std::vector<HWND> hooks;     // windows that see this one's messages first
    CFont* pFont = nullptr;
    HICON hIcon[2] = {nullptr, nullptr};  // small, big
    HCURSOR hClassCursor = nullptr;
    COLORREF crBackground = 0;
    bool bTrackLeave = false;
    bool bMinimizing = false;  // the program minimises the window itself (no WM_SYSCOMMAND then)

    CSize lastSize{-1, -1};             // of the last WM_SIZE
    UINT lastSizeType = SIZE_RESTORED;
    CPoint lastPos{INT_MIN, INT_MIN};   // of the last WM_MOVE
    CRect rcNormal;                     // the restored placement (parent client coordinates)
    bool bSizedToMaximize = false;      // a top-level window took the work area before it was maximised
    tagSCROLLBAR_STATE bars[2];
    std::vector<CPaintDC*> openPaints;  // contexts of BeginPaint not yet ended
};
