// Gives this test program, and the peers it starts, a runtime folder of its own, so that
// parallel test runs never share sockets.
#include <cstdlib>
#include <gtest/gtest.h>

#include "IpcTestSupport.h"
#include "platform/sys/CopyDataSender.h"

namespace {

class CRuntimeFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { setenv("LANWISP_RUNTIME_DIR", m_dir.Path().c_str(), 1); }
    void TearDown() override { CCopyDataSender::CloseAll(); }

private:
    CIpcTempDir m_dir;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new CRuntimeFolderEnvironment);

}  // namespace
