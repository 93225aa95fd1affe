// CQtUiSink: the user-interface service of the program (platform side): message boxes, questions
// and progress in the layer's own dialogs (CMessageBoxDlg, CQuestionDlg, CProgressDlg, so the
// modal test hook answers them too), and message pumping that lets
// Qt's events and the calling thread's messages through. Calls from other threads are carried out
// on the Qt thread while the caller waits (never call while holding a lock the Qt thread takes).
#pragma once

#include <memory>

#include "platform/sys/UiSink.h"

class CProgressDlg;

class CQtUiSink : public CUiSink {
public:
    CQtUiSink();
    ~CQtUiSink() override;
    CQtUiSink(const CQtUiSink&) = delete;
    CQtUiSink& operator=(const CQtUiSink&) = delete;

    int MessageBox(const std::string& text, const std::string& caption, UINT type) override;
    int AskQuestion(const std::string& text, const std::string& caption,
                    const std::vector<std::string>& buttons, int defaultButton) override;
    void BeginProgress(const std::string& text, int lower, int upper) override;
    void SetProgressPos(int pos) override;
    void StepProgress(int delta) override;
    void SetProgressText(const std::string& text) override;
    bool IsProgressCancelled() override;
    void EndProgress() override;
    void PumpWaitingMessages() override;

private:
    std::unique_ptr<CProgressDlg> m_pProgress;
};
