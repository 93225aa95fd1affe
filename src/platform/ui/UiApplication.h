// CUiApplication: the Qt application for a program that shows windows without an application
// object (test programs, tools). Makes one when none exists and ends it when destroyed, after
// letting the loop delete the widgets of destroyed windows. One per process, on the Qt thread;
// argc and argv must outlive it. Offscreen draws without a display (tests), whatever the
// environment asks.
#pragma once

#include <memory>

class QApplication;

class CUiApplication {
public:
    CUiApplication(int& argc, char** argv, bool offscreen = false);
    ~CUiApplication();
    CUiApplication(const CUiApplication&) = delete;
    CUiApplication& operator=(const CUiApplication&) = delete;

private:
    std::unique_ptr<QApplication> m_pApp;  // null when the process had one already
};
