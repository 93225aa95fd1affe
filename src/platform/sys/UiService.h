// The user-interface service for core code: message boxes, questions, progress and message
// pumping, each handed to the installed sink (CUiSink). Without one, a process-wide
// CRecordingUiSink answers at once, so core code never blocks in tests or headless runs.
#pragma once

#include <string>
#include <vector>

#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiSink.h"
#include "platform/sys/WndHandle.h"

class CRecordingUiSink;

// Installs a sink (not owned; it must outlive its use) and returns the previous one; null
// restores the recording sink. Thread-safe.
CUiSink* SetUiSink(CUiSink* sink);
CUiSink* GetUiSink();
// The process-wide recording sink used while no other is installed.
CRecordingUiSink& GetRecordingUiSink();

// ID* of the button chosen. The help id is not used.
int AfxMessageBox(const std::string& text, UINT nType = MB_OK, UINT nIDHelp = 0);
// The owner window is not used: boxes of the sink are modal to the program.
int MessageBox(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
// Index of the button chosen, -1 when dismissed.
int AskQuestion(const std::string& text, const std::vector<std::string>& buttons,
                int defaultButton = 0, const std::string& caption = {});

void BeginProgress(const std::string& text, int lower, int upper);
void SetProgressPos(int pos);
void StepProgress(int delta = 1);
void SetProgressText(const std::string& text);
bool IsProgressCancelled();
void EndProgress();

// Lets the messages waiting for the calling thread through and returns.
void PumpWaitingMessages();
