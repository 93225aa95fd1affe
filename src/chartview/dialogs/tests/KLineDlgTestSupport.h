// Helpers of the bar dialog's tests: a parent window that records what the dialog sends it, and
// running the dialog in a mode over a security and a bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "BaseObject/StkArray.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/dialogs/VirtualKLineDlg.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Wnd.h"
#include "res/ChartViewDialogRes.h"

namespace klinetest {

// One message as the parent window saw it; bar stays zeroed for WM_STK_RELOAD.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    tagHISDATA bar;  // the bar of WM_SIMULATED_KLINES
};

// Records WM_SIMULATED_KLINES (with a copy of its bar) and WM_STK_RELOAD.
class CRecordingParent : public CWnd {
public:
    // Creates a real window, since the dialog reaches its parent through SendMessage.
    CRecordingParent() { CreateEx(0, nullptr, "chart", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    // Destroys the window while this class's WindowProc is still in place.
    ~CRecordingParent() override { DestroyWindow(); }
    CRecordingParent(const CRecordingParent&) = delete;
    CRecordingParent& operator=(const CRecordingParent&) = delete;

    std::vector<Received> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIMULATED_KLINES) {
            // Copies the bar and stores 0 for lParam: the pointer leads into the dialog, which is
            // gone when the test looks at the list.
            received.push_back({message, wParam, 0, *reinterpret_cast<const tagHISDATA*>(lParam)});
            return 0;
        }
        if (message == WM_STK_RELOAD) {
            received.push_back({message, wParam, lParam, {}});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Keeps the order the dialog needs: mode and period first, then SetKLine, which reads the mode to
// choose date and prices.
inline INT_PTR RunKLineDlg(CWnd* parent, int mode, int period, const StkHandle& stk, const tagHISDATA& bar,
                           const std::function<void(CDialog&)>& work)
{
    CVirtualKLineDlg dlg(parent);
    dlg.m_nMode = mode;
    dlg.m_nPeriod = period;
    dlg.SetKLine(stk, bar);
    return dlgtest::RunModal(dlg, work);
}

// Picks the message boxes out of the sink's calls, oldest first; a test has to clear the sink
// itself to drop earlier ones.
inline std::vector<std::string> BoxTexts()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    return texts;
}

// Takes text rather than numbers, so tests can also enter prices the dialog must refuse; nothing
// is checked until a button is clicked.
inline void EnterPrices(CDialog& d, const char* open, const char* high, const char* low, const char* close)
{
    d.SetDlgItemText(IDC_KLINE_OPEN, open);
    d.SetDlgItemText(IDC_KLINE_HIGH, high);
    d.SetDlgItemText(IDC_KLINE_LOW, low);
    d.SetDlgItemText(IDC_KLINE_CLOSE, close);
}

}  // namespace klinetest
