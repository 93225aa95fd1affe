// Gives this test program, and the peers it starts, a runtime folder of its own, so that
// parallel test runs never share sockets.
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "IpcTestSupport.h"
#include "platform/sys/CopyDataSender.h"

namespace {

class CRuntimeFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<CIpcTempDir>();
        setenv("LANWISP_RUNTIME_DIR", m_dir->Path().c_str(), 1);
    }
    // Test programs never destroy their environments, so the folder goes here.
    void TearDown() override
    {
        CCopyDataSender::CloseAll();
        m_dir.reset();
    }

private:
    std::unique_ptr<CIpcTempDir> m_dir;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new CRuntimeFolderEnvironment);

}  // namespace
