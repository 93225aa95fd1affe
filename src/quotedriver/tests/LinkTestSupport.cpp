#include "LinkTestSupport.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "platform/sys/CopyDataSender.h"

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

namespace {

// The channel's sockets go to a runtime folder of this test program's own, so that parallel
// runs never meet; the processes it starts inherit the setting.
class CRuntimeFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_folder = std::make_unique<CLinkTempFolder>();
        std::filesystem::permissions(m_folder->Path(), std::filesystem::perms::owner_all);
        setenv("LANWISP_RUNTIME_DIR", m_folder->Path().c_str(), 1);
    }
    void TearDown() override
    {
        CCopyDataSender::CloseAll();
        m_folder.reset();
    }

private:
    std::unique_ptr<CLinkTempFolder> m_folder;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new CRuntimeFolderEnvironment);

}  // namespace
