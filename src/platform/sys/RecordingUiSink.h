// The sink of tests and headless runs: records every call and answers at once, with answers the
// test sets (by default the box's default button, the question's default button, no cancel).
// Pumping dispatches the calling thread's own waiting messages. Thread-safe.
#pragma once

#include <mutex>

#include "platform/sys/UiSink.h"

class CRecordingUiSink : public CUiSink {
public:
    enum class Kind { MessageBox, Question, BeginProgress, ProgressPos, StepProgress,
                      ProgressText, CancelQuery, EndProgress, Pump };

    struct Call {
        Kind kind;
        std::string text;     // message, question or progress text
        std::string caption;
        UINT type = 0;        // MB_* of a message box
        int value = 0;        // answer, position, step, or the lower bound of a range
        int upper = 0;        // upper bound of a progress range
        std::vector<std::string> buttons;
    };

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

    // 0 answers each box with its default button.
    void SetMessageBoxAnswer(int id);
    // -1 answers each question with its default button.
    void SetQuestionAnswer(int index);
    void SetCancelled(bool cancelled);

    std::vector<Call> Calls() const;
    // The progress position after the calls so far (Begin sets it to the lower bound).
    int ProgressPos() const;
    void Clear();

    // The ID* of the default button of a message box of that type.
    static int DefaultAnswer(UINT type);

private:
    void Record(Call call);

    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    int m_boxAnswer = 0;
    int m_questionAnswer = -1;
    bool m_cancelled = false;
    int m_pos = 0;
};
