/*
 * Checks that reads asked for a huge length return just the bytes that arrived, using a local
 * server that writes ten bytes and then ends the stream.
 */
#include "platform/sys/tests/support/LoopbackConnection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sys/tests/support/LoopbackTcpServer.h"

namespace {

// A length no memory holds, as a peer's header may claim: a read costs only the bytes that came.
constexpr std::size_t kClaimed = std::size_t{1} << 40;

TEST(LoopbackConnection, AReadTakesRoomOnlyForTheBytesThatCame)
{
    const struct tagCASE {
        const char* name;
        std::function<std::string(CLoopbackConnection&)> read;
    } cases[] = {
        {"ReadSome", [](CLoopbackConnection& c) { return c.ReadSome(kClaimed); }},
        {"ReadExact, the stream ending first", [](CLoopbackConnection& c) {
             // ReadExact reports failure when the stream ends early, yet still hands over what it
             // had read.
             std::string bytes;
             EXPECT_FALSE(c.ReadExact(kClaimed, bytes));
             return bytes;
         }},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopbackTcpServer server([](CLoopbackConnection& connection) { connection.Write("ten bytes!"); });
        const auto client = CLoopbackConnection::ConnectTo(server.Port());
        ASSERT_NE(client, nullptr);
        std::string bytes;
        // Taking room for all of kClaimed up front, 2^40 bytes, would be likely to throw here.
        EXPECT_NO_THROW(bytes = c.read(*client));
        EXPECT_EQ(bytes, "ten bytes!");
    }
}

}  // namespace
