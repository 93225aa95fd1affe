// CThrdProgress: the progress of a long job in the layer's progress window (text, bar, Cancel),
// which lives on the user-interface thread: Start and End are called there. The job may run on
// that thread itself (SetPos, StepIt and SetText then let the window paint and take its Cancel
// click before they return) or on a worker (its calls are posted to the window, the latest text
// winning). IsCancelled may be asked from either; the window stays until End.
// Usage: SetRange, SetText, Start; per item SetPos(item number) and stop on IsCancelled; End.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/sys/MsgWnd.h"
#include "platform/ui/ProgressDlg.h"

class CThrdProgress : public CMsgWnd {
public:
    static constexpr size_t kMaxText = 511;  // CP950 bytes

    CThrdProgress() = default;
    ~CThrdProgress() override;
    CThrdProgress(const CThrdProgress&) = delete;
    CThrdProgress& operator=(const CThrdProgress&) = delete;

    // The window's caption (the program's name when empty); set before Start.
    void SetTitle(const std::string& title) { m_strTitle = title; }
    // Shows the window with the range, step and text set so far; FALSE when it cannot be made.
    BOOL Start();
    void End();

    // printf-style; a longer text is cut to kMaxText bytes.
    void SetText(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetRange(int nLower, int nUpper);
    void SetStep(int nStep);
    // 0 steps once instead of moving to 0.
    void SetPos(int nPos);
    void StepIt();
    BOOL IsCancelled() const;
    // The window, null before Start and after End.
    CWnd* GetPopup();

protected:
    LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRange(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    void Deliver(UINT message, WPARAM wParam);

    mutable std::mutex m_mutex;  // the text and range a worker writes
    std::string m_strText;
    int m_nLower = 0;
    int m_nUpper = 0;
    std::atomic<int> m_nStep{1};
    std::string m_strTitle;
    std::atomic<HWND> m_hTarget{nullptr};
    DWORD m_nUiThread = 0;
    CProgressDlg m_popup;
};
