// The internet quote server's side of its protocol. The first byte picks: 0, the bytes of a
// connection's stream as they come, cut into frames by the frame reader and handed to the
// quote-data conversion; 1, one answer to a request: a 16-bit length, the request as the writer
// queues it (code, sequence, count, items), then the reply (its type in its first two bytes),
// after a security list the server gave at the login.
#include <cstring>

#include "FuzzEntries.h"
#include "net/ClientSocket.h"
#include "net/GetHqData.h"
#include "net/InetFrame.h"
#include "net/InetFrameReader.h"
#include "net/InetReplies.h"
#include "net/RequestItem.h"
#include "net/RequestQueue.h"
#include "net/tests/support/InetQuoteServer.h"

namespace {

template <class T>
void Put(std::string& bytes, std::size_t at, T value)
{
    if (bytes.size() < at + sizeof value) bytes.resize(at + sizeof value);
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The login's security list: two Shenzhen securities, the day's date and hours.
std::string ListReply()
{
    std::string body = CInetQuoteServer::ReplyHead(kInetReplyLoggedIn, 0, 0);
    body.resize(kInetListHeadSize);
    Put<std::int32_t>(body, 32, 20261228);
    Put<std::int32_t>(body, 244, 20261228);
    const WORD hours[] = {570, 690, 780, 900};
    for (int i = 0; i < 4; ++i) Put<WORD>(body, 32 + 132 + 12 + 2 * i, hours[i]);
    for (const char* item : {"\x21" "000001", "\x21" "000002"}) {
        std::string record(28, '\0');
        std::memcpy(record.data() + 1, "Name", 4);
        std::memcpy(record.data() + 9, item, 7);
        Put<std::int32_t>(record, 16, 12340);
        body += record;
    }
    return body;
}

void Reply(CGetHqData& data, const CClientSocket& socket, const std::string& body)
{
    if (body.size() < sizeof(WORD)) return;
    WORD type = 0;
    std::memcpy(&type, body.data(), sizeof type);
    data.OnReply(socket, type, reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size()));
}

void Answer(CGetHqData& data, const CClientSocket& socket, const std::uint8_t* bytes, std::size_t size)
{
    if (size < 2) return;
    std::uint16_t length = 0;
    std::memcpy(&length, bytes, sizeof length);
    const std::size_t request = std::min<std::size_t>(length, size - 2);
    Reply(data, socket, ListReply());
    // The request is the program's own, whole as its writer makes it: a head and one item at least.
    auto item = std::make_unique<CRequestItem>();
    if (request >= static_cast<std::size_t>(kInetRequestSize) && item->Record(bytes + 2, static_cast<int>(request), &socket))
        GetRequestQueue().push_back(std::move(item));
    Reply(data, socket, std::string(reinterpret_cast<const char*>(bytes + 2 + request), size - 2 - request));
}

}  // namespace

int FuzzInetQuotes(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    {
        CGetHqData quotes;
        CClientSocket socket(&quotes, FALSE);
        if (data[0] == 0)
            socket.GetReader().OnData(data + 1, static_cast<int>(size - 1));
        else if (data[0] == 1)
            Answer(quotes, socket, data + 1, size - 1);
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS | CLEAR_QUOTE_REQUEST);
    }
    ForgetUiCalls();
    return 0;
}
