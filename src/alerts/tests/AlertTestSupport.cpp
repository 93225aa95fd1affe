/*
 * Installs a CFncRunner under kAlertRunner while a CTestAlertRunner lives, and hands out that same
 * runner through Get.
 */
#include "alerts/tests/AlertTestSupport.h"

#include "Wfl/FncRunner.h"

struct CTestAlertRunner::tagINSTALLED {
    CInstalledObject<CFncRunner, kAlertRunner> runner{1};
};

CTestAlertRunner::CTestAlertRunner() : m_installed(std::make_unique<tagINSTALLED>())
{
}

// Defaulted here because unique_ptr needs the complete tagINSTALLED to delete it.
CTestAlertRunner::~CTestAlertRunner() = default;

CFncRunner& CTestAlertRunner::Get() const
{
    return *m_installed->runner.operator->();
}
