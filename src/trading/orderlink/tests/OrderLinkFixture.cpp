/*
 * Builds the closed world the order link tests run in and talks to the order server, a child
 * process, through files in the test's folder. A script goes in before the start, the port and the
 * record come back, and a stop file ends the server. The fixture points process-wide settings at
 * that folder and undoes them in its destructor. Time is split in two: waits run on the real
 * steady clock, while the link's ticks move when a test advances them.
 */
#include "OrderLinkFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "foundation/CipherDll.h"
#include "foundation/FileHelpers.h"
#include "net/Connector.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/ModuleLoader.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"

namespace {

// Above 2^32 (4,294,967,296), so the tests' tick values do not fit in 32 bits.
constexpr ULONGLONG kStartMs = 5'000'000'000;
// Shared by all tests in the process; the fixture's constructor sets it back to the start value.
std::atomic<ULONGLONG> g_nowMs{kStartMs};

ULONGLONG FakeTicks()
{
    return g_nowMs.load();
}

std::string ReadFile(const std::string& path)
{
    // A file that does not exist yet reads as an empty string, which the port loop below turns
    // into 0 and so keeps waiting.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

CTestOrderServer::CTestOrderServer(const std::string& strFolder, const std::string& strName, const std::string& strScript)
    : m_strBase(strFolder + "/" + strName)
{
    // Both files must exist before the process starts; each stream closes at the end of its
    // statement, so the script is complete on disk.
    std::ofstream(m_strBase + ".script") << strScript;
    std::ofstream(m_strBase + ".record").close();
    const std::vector<std::string> argv = {
        LWORDERLINK_SERVER,  "--folder",      strFolder,           "--push-key",  kTestPushKey,
        "--session-key",     kTestSessionKey, "--script",          m_strBase + ".script",
        "--record",          m_strBase + ".record",  "--port-file", m_strBase + ".port",
        "--stop-file",       m_strBase + ".stop",    "--seconds",   "120"};
    if (!m_process.Start(argv))
        ADD_FAILURE() << "the order server did not start: " << m_process.LastError();
    // Polls for the port file for at most 10 seconds of real time, as the tick clock would not
    // move here.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_nPort == 0 && std::chrono::steady_clock::now() < limit) {
        m_nPort = std::atoi(ReadFile(m_strBase + ".port").c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(m_nPort, 0) << "the order server gave no port";
}

CTestOrderServer::~CTestOrderServer()
{
    // The file's existence is the signal to stop; the wait then gives the process up to 10 seconds
    // to end.
    std::ofstream(m_strBase + ".stop").close();
    m_process.Wait(10000);
}

std::vector<std::string> CTestOrderServer::Lines() const
{
    std::vector<std::string> lines;
    std::ifstream in(m_strBase + ".record");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> CTestOrderServer::Lines(const std::string& strWord) const
{
    std::vector<std::string> lines;
    for (const std::string& line : Lines()) {
        // The added blank makes the match a whole word: "connect" does not take in a line that
        // starts with "connected".
        if (line.rfind(strWord + " ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

COrderLinkFixture::COrderLinkFixture() : m_clock(LocalTime(2024, 3, 15, 10, 0, 0))
{
    g_nowMs = kStartMs;
    SetTickSource(FakeTicks);
    SetAppDir(m_folder.Path());
    CModuleLoader::SetInstallFolder(m_folder.Path());
    // The module must lie in the folder before LoadCipherDll looks for it there. In the same way
    // the registry store is opened before the push key is written.
    std::filesystem::copy_file(LWORDERLINK_TEST_CIPHER, m_folder / kCipherModuleName);
    LoadCipherDll(m_folder.Path());
    CRegistryStore::CurrentUser().Open(m_folder.Path());
    SetPushKey(kTestPushKey);
    SetOrderLinkProxy({});
    m_data = std::make_unique<CInstalledObject<CTrustData>>();
    GetRecordingUiSink().Clear();
}

COrderLinkFixture::~COrderLinkFixture()
{
    // Goes first because the end of the trading data deletes the links, which should still find
    // the cipher module, the registry store and the tick source in place.
    m_data.reset();
    FreeCipherDll();
    CRegistryStore::CurrentUser().Close();
    SetAppDir("");
    SetTickSource(nullptr);
    GetRecordingUiSink().Clear();
}

tagSERVER_REQUEST ParseRequest(const std::string& line)
{
    std::istringstream in(line);
    std::string word, connection;
    tagSERVER_REQUEST request;
    in >> word >> connection >> request.nFunction >> request.nSerial >> request.strHead;
    std::getline(in >> std::ws, request.strText);
    return request;
}

bool PumpUntil(const std::function<bool()>& done, unsigned nLimitMs)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(nLimitMs);
    for (;;) {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A timer message from the queue is dropped, whereas Tick sends its message straight
            // to the window and so gets past this test.
            if (msg.message == WM_TIMER && msg.wParam == CConnector::kTimerId)
                continue;
            ::DispatchMessage(&msg);
        }
        // Checked after the queue is drained and before the limit, so even a limit of 0 gives the
        // condition one chance.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(unsigned nMs)
{
    PumpUntil([] { return false; }, nMs);
}

void AdvanceTicks(unsigned nMs)
{
    g_nowMs += nMs;
}

void Tick(COrderSocket& link)
{
    // The clock moves first, so the timer handler already sees the new second.
    g_nowMs += 1000;
    ::SendMessage(link.GetSafeHwnd(), WM_TIMER, CConnector::kTimerId, 0);
}

std::unique_ptr<CTestOrderServer> COrderLinkFixture::StartServer(const std::string& strScript)
{
    // Numbered names keep the files of several servers in one folder apart: server1.script,
    // server2.script.
    return std::make_unique<CTestOrderServer>(m_folder.Path(), "server" + std::to_string(++m_nServers), strScript);
}

void COrderLinkFixture::SetPushKey(const char* pKey)
{
    CRegistryStore& store = CRegistryStore::CurrentUser();
    store.CreateKey(kOrderLinkKey);
    // Null stands for an installation in which the value was never set.
    if (pKey == nullptr)
        store.DeleteValue(kOrderLinkKey, kPushKeyValue);
    else
        store.WriteString(kOrderLinkKey, kPushKeyValue, pKey);
}

void COrderLinkFixture::RemoveCipherModule()
{
    // Unloads as well as deletes, so a later open finds neither a loaded module nor a file to
    // load.
    FreeCipherDll();
    std::filesystem::remove(m_folder / kCipherModuleName);
}

std::string COrderLinkFixture::LogBytes() const
{
    return ReadFile(m_folder / COrderSocket::kLogFileName);
}
