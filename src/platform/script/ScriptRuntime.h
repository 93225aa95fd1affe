// CScriptRuntime: the Qt application object the script engine needs, for programs that have
// none of their own (core tests, tools). Makes one when none exists and ends it when destroyed.
// One per process, made on its main thread; argc and argv must outlive it.
#pragma once

#include <memory>

class QCoreApplication;

class CScriptRuntime {
public:
    CScriptRuntime(int& argc, char** argv);
    ~CScriptRuntime();
    CScriptRuntime(const CScriptRuntime&) = delete;
    CScriptRuntime& operator=(const CScriptRuntime&) = delete;

private:
    std::unique_ptr<QCoreApplication> m_pApp;  // null when the process had one already
};
