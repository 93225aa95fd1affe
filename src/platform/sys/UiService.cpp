#include "platform/sys/UiService.h"

#include <atomic>

#include "platform/sys/RecordingUiSink.h"

namespace {

std::atomic<CUiSink*> g_sink{nullptr};

}  // namespace

CRecordingUiSink& GetRecordingUiSink()
{
    static CRecordingUiSink sink;
    return sink;
}

CUiSink* SetUiSink(CUiSink* sink)
{
    CUiSink* previous = g_sink.exchange(sink);
    return previous != nullptr ? previous : &GetRecordingUiSink();
}

CUiSink* GetUiSink()
{
    CUiSink* sink = g_sink.load();
    return sink != nullptr ? sink : &GetRecordingUiSink();
}

int AfxMessageBox(const std::string& text, UINT nType, UINT)
{
    return GetUiSink()->MessageBox(text, {}, nType);
}

int MessageBox(HWND, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    return GetUiSink()->MessageBox(lpText != nullptr ? lpText : "",
                                   lpCaption != nullptr ? lpCaption : "", uType);
}

int AskQuestion(const std::string& text, const std::vector<std::string>& buttons,
                int defaultButton, const std::string& caption)
{
    return GetUiSink()->AskQuestion(text, caption, buttons, defaultButton);
}

void BeginProgress(const std::string& text, int lower, int upper)
{
    GetUiSink()->BeginProgress(text, lower, upper);
}

void SetProgressPos(int pos)
{
    GetUiSink()->SetProgressPos(pos);
}

void StepProgress(int delta)
{
    GetUiSink()->StepProgress(delta);
}

void SetProgressText(const std::string& text)
{
    GetUiSink()->SetProgressText(text);
}

bool IsProgressCancelled()
{
    return GetUiSink()->IsProgressCancelled();
}

void EndProgress()
{
    GetUiSink()->EndProgress();
}

void PumpWaitingMessages()
{
    GetUiSink()->PumpWaitingMessages();
}
