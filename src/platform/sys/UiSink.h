// Where core code's message boxes, questions, progress and message pumping go. platform/ui
// installs one that shows real windows; without it the recording sink answers at once. Calls
// may come from any thread, so a sink must be thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CUiSink {
public:
    virtual ~CUiSink() = default;

    // type: MB_* flags; returns the ID* of the button chosen. An empty caption means the
    // program's name.
    virtual int MessageBox(const std::string& text, const std::string& caption, UINT type) = 0;
    // The buttons in order; returns the index of the one chosen, or -1 when dismissed.
    virtual int AskQuestion(const std::string& text, const std::string& caption,
                            const std::vector<std::string>& buttons, int defaultButton) = 0;

    // One progress display at a time, from Begin to End.
    virtual void BeginProgress(const std::string& text, int lower, int upper) = 0;
    virtual void SetProgressPos(int pos) = 0;
    virtual void StepProgress(int delta) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual bool IsProgressCancelled() = 0;
    virtual void EndProgress() = 0;

    // Lets waiting messages of the calling thread through (repaints, a stop button).
    virtual void PumpWaitingMessages() = 0;
};
