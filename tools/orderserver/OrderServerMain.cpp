// The test order server: speaks the order-server protocol on 127.0.0.1 (a free port, printed
// as "port N" and written to --port-file), with the cipher module of --folder, and plays a
// script (see OrderScript.h). It records what it sees in --record and ends after --seconds or
// once --stop-file exists.
//   lworderserver --folder DIR --push-key KEY --session-key KEY --script FILE --record FILE
//                 --port-file FILE [--stop-file FILE] [--seconds N]
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include "OrderScript.h"
#include "OrderServerCodec.h"
#include "OrderServerRecord.h"
#include "OrderServerSession.h"
#include "platform/base/CodePage.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"

namespace {

constexpr int kDefaultSeconds = 60;

std::map<std::string, std::string> ParseArguments(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    return options;
}

bool WritePort(const std::string& strPath, int nPort)
{
    const std::string temporary = strPath + ".tmp";
    std::ofstream(temporary) << nPort << '\n';
    std::error_code error;
    std::filesystem::rename(temporary, strPath, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv)
{
    auto options = ParseArguments(argc, argv);
    COrderServerCodec codec;
    COrderScript script;
    COrderServerRecord record;
    std::string error;
    if (!codec.Load(options["--folder"], error) || !script.Load(options["--script"], error) ||
        !record.Open(options["--record"])) {
        std::cerr << "lworderserver: " << (error.empty() ? "cannot open the record" : error) << '\n';
        return 64;
    }
    std::atomic<bool> stopping{false};
    const tagORDER_SERVER_SETUP setup{&codec, &script, &record, options["--push-key"],
                                      Utf8ToCp950(options["--session-key"]), &stopping};
    std::atomic<int> connections{0};
    auto server = std::make_unique<CLoopbackTcpServer>([&](CLoopbackConnection& connection) {
        COrderServerSession(connection, setup, ++connections).Run();
    });
    std::cout << "port " << server->Port() << std::endl;
    if (!WritePort(options["--port-file"], server->Port()))
        return 74;
    const int seconds = options.count("--seconds") ? std::atoi(options["--seconds"].c_str()) : kDefaultSeconds;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const std::string stopFile = options["--stop-file"];
    while (std::chrono::steady_clock::now() < end && (stopFile.empty() || !std::filesystem::exists(stopFile)))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stopping = true;
    server.reset();
    return 0;
}
