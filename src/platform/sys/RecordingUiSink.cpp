/*
 * Stands in for a user by logging each interface call and answering from preset values. Calls from
 * the program and settings from the test meet in the members guarded by m_mutex, so an answer and
 * its log entry are made under one lock and agree. The log keeps the order in which calls took
 * that lock.
 */
#include "platform/sys/RecordingUiSink.h"

#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"

int CRecordingUiSink::DefaultAnswer(UINT type)
{
    static const std::vector<std::vector<int>> buttons = {
        {IDOK},                      // MB_OK
        {IDOK, IDCANCEL},            // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO},
        {IDRETRY, IDCANCEL},
    };
    // The low bits of the type pick the row and the default-button bits the column. MB_YESNO |
    // MB_DEFBUTTON2 is 0x104: row 4, index 1, so IDNO. An unknown set is treated as MB_OK, and an
    // index past the row gives its first button.
    const UINT set = type & MB_TYPEMASK;
    const auto& row = set < buttons.size() ? buttons[set] : buttons[0];
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < row.size() ? row[index] : row[0];
}

int CRecordingUiSink::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    std::lock_guard lock(m_mutex);
    const int answer = m_boxAnswer != 0 ? m_boxAnswer : DefaultAnswer(type);
    m_calls.push_back(Call{Kind::MessageBox, text, caption, type, answer, 0, {}});
    return answer;
}

int CRecordingUiSink::AskQuestion(const std::string& text, const std::string& caption,
                                  const std::vector<std::string>& buttons, int defaultButton)
{
    std::lock_guard lock(m_mutex);
    // Index 0 is a real answer here, so a negative value marks "not set", unlike the 0 used for
    // message boxes.
    const int answer = m_questionAnswer >= 0 ? m_questionAnswer : defaultButton;
    m_calls.push_back(Call{Kind::Question, text, caption, 0, answer, 0, buttons});
    return answer;
}

void CRecordingUiSink::BeginProgress(const std::string& text, int lower, int upper)
{
    std::lock_guard lock(m_mutex);
    m_pos = lower;
    m_calls.push_back(Call{Kind::BeginProgress, text, {}, 0, lower, upper, {}});
}

void CRecordingUiSink::SetProgressPos(int pos)
{
    std::lock_guard lock(m_mutex);
    m_pos = pos;
    m_calls.push_back(Call{Kind::ProgressPos, {}, {}, 0, pos, 0, {}});
}

void CRecordingUiSink::StepProgress(int delta)
{
    std::lock_guard lock(m_mutex);
    // The log gets the step while m_pos gets the sum: a range begun at 10 and stepped by 5 twice
    // logs 5 and 5 and leaves 20. Nothing clamps it to the upper bound.
    m_pos += delta;
    m_calls.push_back(Call{Kind::StepProgress, {}, {}, 0, delta, 0, {}});
}

void CRecordingUiSink::SetProgressText(const std::string& text)
{
    Record(Call{Kind::ProgressText, text, {}, 0, 0, 0, {}});
}

bool CRecordingUiSink::IsProgressCancelled()
{
    std::lock_guard lock(m_mutex);
    m_calls.push_back(Call{Kind::CancelQuery, {}, {}, 0, m_cancelled ? 1 : 0, 0, {}});
    return m_cancelled;
}

void CRecordingUiSink::EndProgress()
{
    Record(Call{Kind::EndProgress, {}, {}, 0, 0, 0, {}});
}

void CRecordingUiSink::PumpWaitingMessages()
{
    // Record has released the mutex by the time messages are dispatched; a handler may call this
    // sink again, and the mutex is not recursive.
    Record(Call{Kind::Pump, {}, {}, 0, 0, 0, {}});
    ::DispatchWaitingMessages();
}

void CRecordingUiSink::SetMessageBoxAnswer(int id)
{
    std::lock_guard lock(m_mutex);
    m_boxAnswer = id;
}

void CRecordingUiSink::SetQuestionAnswer(int index)
{
    std::lock_guard lock(m_mutex);
    m_questionAnswer = index;
}

void CRecordingUiSink::SetCancelled(bool cancelled)
{
    std::lock_guard lock(m_mutex);
    m_cancelled = cancelled;
}

std::vector<CRecordingUiSink::Call> CRecordingUiSink::Calls() const
{
    std::lock_guard lock(m_mutex);
    // A copy, so the caller can walk it while other threads go on recording.
    return m_calls;
}

int CRecordingUiSink::ProgressPos() const
{
    std::lock_guard lock(m_mutex);
    return m_pos;
}

void CRecordingUiSink::Clear()
{
    std::lock_guard lock(m_mutex);
    // Only the log is emptied; the preset answers, the cancel flag and the progress position stay.
    m_calls.clear();
}

void CRecordingUiSink::Record(Call call)
{
    std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(call));
}
