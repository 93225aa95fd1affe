/*
 * Creates a QCoreApplication only when the process has none, and owns just that one.
 */
#include "platform/script/ScriptRuntime.h"

#include <QCoreApplication>

CScriptRuntime::CScriptRuntime(int& argc, char** argv)
{
    if (QCoreApplication::instance() == nullptr)
        m_pApp = std::make_unique<QCoreApplication>(argc, argv);
}

CScriptRuntime::~CScriptRuntime() = default;
