#include "net/InetFrameReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "net/InetFrame.h"
#include "net/InetMessages.h"
#include "net/tests/InetTestOwner.h"
#include "net/tests/support/InetQuoteServer.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "platform/ui/ProgressDefs.h"

namespace {

std::string Body(WORD wType, std::size_t nSize, char cFill = 'x')
{
    std::string body = CInetQuoteServer::ReplyHead(wType, 7, 1);
    body.resize(std::max(nSize, body.size()), cFill);
    body.resize(nSize);
    return body;
}

std::string Header(const std::string& strLength)
{
    return std::string(4, '\xFD') + strLength + std::string(1, '\0');
}

struct CReaderBed {
    CRecordingOwner owner;
    CClientSocket socket{&owner, FALSE};
    CInetFrameReader& reader = socket.GetReader();

    void Feed(const std::string& bytes)
    {
        reader.OnData(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<int>(bytes.size()));
    }
    std::vector<std::string> Payloads() const
    {
        std::vector<std::string> payloads;
        for (const tagREPLY& r : owner.replies)
            payloads.push_back(r.strPayload);
        return payloads;
    }
};

const std::string kA = Body(0x301, 40);
const std::string kB = Body(0x921, 100, '\xFD');  // marker bytes inside a body are data
const std::string kFrameA = CInetQuoteServer::Frame(kA);
const std::string kFrameB = CInetQuoteServer::Frame(kB);

// Each case: the stream in pieces, how many replies have come after each piece, and the
// payloads delivered in the end.
TEST(InetFrameReader, CutsTheStreamIntoFrames)
{
    struct tagCASE {
        const char* szName;
        std::vector<std::string> pieces;
        std::vector<std::size_t> after;
        std::vector<std::string> payloads;
    };
    const std::string z(1, '\0');
    const tagCASE cases[] = {
        {"whole", {kFrameA}, {1}, {kA}},
        {"split inside the marker", {kFrameA.substr(0, 2), kFrameA.substr(2)}, {0, 1}, {kA}},
        {"split inside the length", {kFrameA.substr(0, 7), kFrameA.substr(7)}, {0, 1}, {kA}},
        {"split inside the body", {kFrameA.substr(0, 20), kFrameA.substr(20, 10), kFrameA.substr(30)}, {0, 0, 1}, {kA}},
        {"two frames in one read", {kFrameA + kFrameB}, {2}, {kA, kB}},
        {"second frame completed later", {kFrameA + kFrameB.substr(0, 50), kFrameB.substr(50)}, {1, 2}, {kA, kB}},
        {"a header with nothing after it waits", {kFrameA.substr(0, 13), kFrameA.substr(13)}, {0, 1}, {kA}},
        {"garbage and marker bytes before the marker", {"garbage\xFD\xFD" + kFrameA}, {1}, {kA}},
        {"garbage split before a marker", {"junk\xFD\xFD\xFD", "\xFD" + kFrameA.substr(4)}, {0, 1}, {kA}},
        {"length 0 skipped", {Header("00000000") + kFrameA}, {1}, {kA}},
        {"100 MiB refused, nothing after it read", {Header("06400000") + "zz" + kFrameA, kFrameB}, {0, 0}, {}},
        {"ffffffff refused, nothing after it read", {Header("ffffffff") + kFrameB}, {0}, {}},
        {"a frame after a refused one is not read", {kFrameA + Header("40000000") + kFrameB}, {1}, {kA}},
        {"a length that is no number is 0", {Header("zzzzzzzz") + "q" + kFrameB}, {1}, {kB}},
        {"upper-case hex", {Header("0000002A") + kA + "!!"}, {1}, {kA + "!!"}},
        {"digits ended by zero bytes", {Header(std::string("28") + std::string(6, '\0')) + kA}, {1}, {kA}},
        {"type 0 is not passed on", {CInetQuoteServer::Frame(Body(0, 40)) + kFrameA}, {1}, {kA}},
    };
    for (const tagCASE& c : cases) {
        CReaderBed bed;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            bed.Feed(c.pieces[i]);
            EXPECT_EQ(bed.owner.replies.size(), c.after[i]) << c.szName << ", piece " << i;
        }
        EXPECT_EQ(bed.Payloads(), c.payloads) << c.szName;
        EXPECT_EQ(bed.reader.GetPayloadCapacity(), CInetFrameReader::kInitialPayload) << c.szName;
    }
}

// Frames up to the protocol's bound are read; a longer one puts the reader out of frame before
// anything is allocated, and it reads nothing more.
TEST(InetFrameReader, AFrameBeyondTheBoundEndsTheReading)
{
    const struct tagCASE {
        const char* szName;
        int nLength;
        bool bRead;
    } cases[] = {
        {"the bound", kInetMaxFrameLength, true},
        {"one byte more", kInetMaxFrameLength + 1, false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.szName);
        CReaderBed bed;
        const std::string body = Body(0x921, static_cast<std::size_t>(c.nLength));
        bed.Feed(CInetQuoteServer::Frame(body).substr(0, 5000));
        EXPECT_EQ(bed.reader.IsOutOfFrame(), !c.bRead);
        EXPECT_EQ(bed.reader.GetPayloadCapacity(), c.bRead ? c.nLength : CInetFrameReader::kInitialPayload);
        bed.Feed(body.substr(5000 - kInetHeaderSize) + kFrameA);
        EXPECT_EQ(bed.Payloads(), c.bRead ? (std::vector<std::string>{body, kA}) : std::vector<std::string>{});
    }
}

TEST(InetFrameReader, ByteByByteAndLargeChunksLoseNothing)
{
    CReaderBed bed;
    for (char ch : kFrameA + kFrameB)
        bed.Feed(std::string(1, ch));
    EXPECT_EQ(bed.Payloads(), (std::vector<std::string>{kA, kB}));

    // 3 KiB at once, more than the accumulation buffer holds: frames of 1000 bytes.
    CReaderBed big;
    std::string stream;
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i) {
        bodies.push_back(Body(static_cast<WORD>(0x500 + i), 1020, static_cast<char>('a' + i)));
        stream += CInetQuoteServer::Frame(bodies.back());
    }
    ASSERT_GT(stream.size(), 3072u);
    big.Feed(stream);
    EXPECT_EQ(big.Payloads(), bodies);
    EXPECT_EQ(big.reader.GetBuffered(), 0);

    // A frame beyond the initial payload buffer makes it grow once, to the frame's length.
    CReaderBed large;
    const std::string body = Body(0x931, 50000, 'L');
    std::string frame = CInetQuoteServer::Frame(body);
    for (std::size_t at = 0; at < frame.size(); at += 1024)
        large.Feed(frame.substr(at, 1024));
    EXPECT_EQ(large.Payloads(), std::vector<std::string>{body});
    EXPECT_EQ(large.reader.GetPayloadCapacity(), 50000);
    EXPECT_EQ(0, std::memcmp(large.reader.GetFrameHead(), body.data(), CInetFrameReader::kFrameHeadSize));
}

// Any bytes a server sends: frames of every size mixed with garbage, marker runs and wild
// lengths (now and then one beyond the bound), in chunks of any size. The reader never holds
// more than a header between frames, never grows its payload beyond the bound, and once out of
// frame takes nothing more.
TEST(InetFrameReader, SurvivesArbitraryStreams)
{
    std::mt19937 random(20261228);
    for (int round = 0; round < 200; ++round) {
        CReaderBed bed;
        std::string stream;
        while (stream.size() < 20000) {
            switch (random() % 4) {
            case 0: stream += CInetQuoteServer::Frame(Body(static_cast<WORD>(random()), random() % 3000)); break;
            case 1: stream += std::string(random() % 9, '\xFD'); break;
            case 2: {
                char length[16];
                const unsigned wild = random() % 64 == 0 ? static_cast<unsigned>(random()) : random() % 40000;
                std::snprintf(length, sizeof length, "%08x", wild);
                stream += Header(length);
                break;
            }
            default:
                for (unsigned n = random() % 64; n > 0; --n)
                    stream += static_cast<char>(random());
            }
        }
        for (std::size_t at = 0; at < stream.size();) {
            const std::size_t chunk = std::min<std::size_t>(1 + random() % 1024, stream.size() - at);
            const std::size_t replies = bed.owner.replies.size();
            const bool outOfFrame = bed.reader.IsOutOfFrame();
            bed.Feed(stream.substr(at, chunk));
            at += chunk;
            if (outOfFrame)
                ASSERT_EQ(bed.owner.replies.size(), replies);
            if (bed.reader.GetState() == CInetFrameReader::kSeekingHeader)
                ASSERT_LE(bed.reader.GetBuffered(), 13);
            else
                ASSERT_EQ(bed.reader.GetBuffered(), 0);
        }
        EXPECT_LE(bed.reader.GetPayloadCapacity(), kInetMaxFrameLength);
        for (const tagREPLY& r : bed.owner.replies)
            EXPECT_NE(r.nType, 0);
    }
}

TEST(InetFrameReader, LoginAnswerIsPostedAndProgressFollowsTheBody)
{
    CReaderBed bed;
    CRecordingWnd notify;
    CRecordingWnd progress;
    bed.reader.SetNotifyWnd(notify.GetSafeHwnd());
    bed.reader.SetProgress(progress.GetSafeHwnd());
    const std::string login = CInetQuoteServer::Frame(CInetQuoteServer::ReplyHead(0x102, 0, 0));
    bed.Feed(login + kFrameA.substr(0, 30));
    bed.Feed(kFrameA.substr(30));
    PumpMessagesUntil([&] { return notify.Count(WM_INET_LOGGED_IN) == 1; }, 2000);
    EXPECT_EQ(notify.Count(WM_INET_LOGGED_IN), 1u);
    ASSERT_EQ(bed.owner.replies.size(), 2u);
    EXPECT_EQ(bed.owner.replies[0].nType, 0x102);
    EXPECT_EQ(bed.owner.replies[1].nType, 0x301);

    std::vector<std::pair<UINT, LPARAM>> seen;
    for (const tagMESSAGE& m : progress.messages)
        seen.emplace_back(m.nMessage, m.nMessage == PBM_SETRANGE ? m.lParam : static_cast<LPARAM>(m.wParam));
    const std::vector<std::pair<UINT, LPARAM>> expected = {
        {PBM_SETRANGE, MAKELPARAM(0, 30)}, {PBM_SETPOS, 30},
        {PBM_SETRANGE, MAKELPARAM(0, 40)}, {PBM_SETPOS, 17}, {PBM_SETPOS, 40}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
