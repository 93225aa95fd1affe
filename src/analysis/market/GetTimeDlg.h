// CGetTimeDlg: the modal "定位K線" (dialog 4031): a date, a time of day and where the K-line of
// that moment should stand among the visible bars. The chosen values are shared by every
// instance for the whole run, so the dialog reopens with the last choice; the first opening
// shows the moment the program started, at the right edge. User-interface thread only.
#pragma once

#include "platform/base/Clock.h"
#include "widgets/OkCancelDlg.h"

class CGetTimeDlg : public COkCancelDlg {
public:
    enum EPlace { kLeft = 0, kMiddle = 1, kRight = 2 };

    explicit CGetTimeDlg(CWnd* pParent = nullptr);

    // The chosen date with the chosen time of day, as local time; -1 outside 1970..2038.
    time32_t GetTime() const;
    static int GetPlace();
    // The first of visible bars that puts bar where the place says, never below 0.
    static int FirstVisibleBar(int bar, int visible);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
