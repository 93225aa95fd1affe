// The Win32 message calls over the per-thread queues (CThreadQueue). A window's messages and
// timers reach it on the thread that created it. A message for a window that does not exist
// (any more) is refused, and one still queued when its window goes is dropped.
#pragma once

#include "platform/sys/WinMessages.h"

using TIMERPROC = void (*)(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD time);

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// Any thread. A null window posts to the calling thread's own queue. FALSE when the window
// does not exist or its thread has ended.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// On the window's thread a direct call. From another thread it waits until the window's thread
// has handled the message, and meanwhile handles what other threads send to the caller's own
// windows. 0 when the window does not exist or goes before answering.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// FALSE when that thread has no message queue (it never used windows or messages).
BOOL PostThreadMessage(DWORD idThread, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);

// The calling thread's queue. GetMessage waits and returns FALSE for WM_QUIT; PeekMessage
// returns at once. Both first handle the messages other threads sent. hWnd: null for any,
// (HWND)-1 for thread messages only; first = last = 0 for every number.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Hands a retrieved message to its window's WindowProc; 0 for thread messages and for windows
// that are gone.
LRESULT DispatchMessage(const MSG* lpMsg);
// Dispatches whatever waits in the calling thread's queue and returns. When it meets WM_QUIT it
// posts a quit with code 0 again (for the loop outside) and returns FALSE.
BOOL DispatchWaitingMessages();

BOOL IsWindow(HWND hWnd);

// Starts or replaces the window's timer nIDEvent: WM_TIMER with wParam nIDEvent every nElapse
// ms (at least USER_TIMER_MINIMUM) on the window's thread, while nothing else waits. Returns
// nIDEvent, or 0 when the window does not exist; timer procedures are not supported (0).
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpTimerFunc = nullptr);
BOOL KillTimer(HWND hWnd, UINT_PTR nIDEvent);
// The period of the window's running timer in ms; 0 when it is not running (diagnostics, tests).
UINT GetTimerElapse(HWND hWnd, UINT_PTR nIDEvent);
