// The internet quote client's receiver registration and the entries that go with it, as the
// quote driver link of receive source 2 uses them: InetDrvInit makes the receiver window with
// the link's window and message, its two connections to the current server, and joins the
// link's entries (stop, show, data requests). Nothing in the program calls InetDrvInit yet.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CInetStockdrvDlg;
class CSTKDRV;

// The blocks go to hWnd as nMessage; the window is made once. pLink: the link whose entries are
// joined (null: the program's, when there is one). FALSE when the window cannot be made.
BOOL InetDrvInit(HWND hWnd, UINT nMessage, int nMode, CSTKDRV* pLink = nullptr);
// Ends the connections and the receiver window, and leaves the link's entries.
void InetDrvQuit();
// Restores, centres and focuses the receiver window.
void InetDrvShow();
// Type 1 the receiver's name, 3 its version "2.0201" (texts), 2 its receive source (the number).
int InetDrvGetInfo(int nType, std::string& text);
// The receiver window while it exists; null otherwise.
CInetStockdrvDlg* GetInetReceiver();
