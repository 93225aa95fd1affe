/*
 * Drives the channel between processes that meet in a shared table of slots, each slot holding a
 * process id and a receive window. A channel takes a slot with MyInit, sends to one slot or with
 * -1 to the others, and gives its window up with MyRelease. Some tests run two channels inside
 * this process, others start the peer program, which echoes payloads and obeys orders to quit or
 * die. Because delivery is asynchronous, the tests wait for a window or a number of payloads
 * before they compare.
 */
#include "quotedriver/ProcessComm.h"

#include <gtest/gtest.h>

#include "LinkTestSupport.h"
#include "RecordingComm.h"
#include "peer/CommPeerProtocol.h"
#include "platform/base/Clock.h"
#include "platform/sys/CopyDataSender.h"
#include "platform/sys/Process.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/SyncApi.h"

namespace {

using Bytes = std::vector<BYTE>;

// Built from this process's id, so test programs running side by side use different tables. The
// peers get the same id as an argument.
const std::string kTable = ProcessTableName(GetCurrentProcessId());
const std::string kLock = ProcessLockName(GetCurrentProcessId());

// Returns a snapshot, so a test that waits for a change has to call it again. If the copy fails,
// the test is marked failed and the table is all zeros.
tagPROCESS_TABLE TableOf(CProcessComm& comm)
{
    tagPROCESS_TABLE table {};
    EXPECT_EQ(comm.CopyProcessInfo(&table, 0), 1);
    return table;
}

// Waits until a slot of the table has a receive window.
bool SlotReceives(CProcessComm& comm, int slot)
{
    return PumpUntil([&] { return TableOf(comm).slots[slot].dwWnd != 0; });
}

// An empty payload is sent as a null pointer with length 0, so this form is covered too.
int Send(CProcessComm& comm, const Bytes& bytes, int target)
{
    return comm.SendData(bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size()), target);
}

// Sizes with the empty payload among them, one large one, and contents that tell them apart.
std::vector<Bytes> NumberedPayloads(int count)
{
    std::vector<Bytes> payloads;
    for (int i = 0; i < count; ++i) {
        // Every seventh payload is empty, starting with the first, and number 13 has 200000 bytes.
        // The others grow by 37 bytes per step: number 1 has 37, number 29 has 1073.
        const std::size_t size = i % 7 == 0 ? 0 : i == 13 ? 200000 : static_cast<std::size_t>(i * 37 % 3000);
        Bytes bytes(size);
        // Byte k is k * 7 + i cut to eight bits, so payload 1 starts 1, 8, 15. A swapped or
        // shifted payload would not compare equal.
        for (std::size_t k = 0; k < size; ++k)
            bytes[k] = static_cast<BYTE>(k * 7 + static_cast<std::size_t>(i));
        payloads.push_back(std::move(bytes));
    }
    return payloads;
}

TEST(ProcessComm, RefusesBadArgumentsAndSendsNothingWhileDown)
{
    CRecordingComm comm;
    const Bytes one {1};
    EXPECT_EQ(Send(comm, one, -1), 0);
    // A slot number outside the table or an empty name is refused.
    EXPECT_EQ(comm.MyInit(kTable, kLock, 32), 0);
    EXPECT_EQ(comm.MyInit(kTable, kLock, -1), 0);
    EXPECT_EQ(comm.MyInit("", kLock, 0), 0);
    EXPECT_EQ(comm.MyInit(kTable, "", 0), 0);
    // The refused calls must not have created the shared table, so opening it fails.
    CSharedMemory probe;
    EXPECT_FALSE(probe.Open(kTable));
    EXPECT_EQ(comm.GetOwnSlot(), -1);

    ASSERT_EQ(comm.MyInit(kTable, kLock, 0), 1);
    // A channel that is up refuses a second start and stays in slot 0.
    EXPECT_EQ(comm.MyInit(kTable, kLock, 1), 0);
    EXPECT_EQ(comm.GetOwnSlot(), 0);
    EXPECT_EQ(comm.SendToOtherProcess("x", 1, -1), 1) << "nobody else receives: dropped, yet reported sent";
    comm.MyRelease();
    EXPECT_EQ(Send(comm, one, -1), 0);
    // Releasing a channel that is already down must do no harm.
    comm.MyRelease();
}

TEST(ProcessComm, TwoChannelsExchangeOrderedPayloadsWithTheEmptyOneAmongThem)
{
    CRecordingComm first;
    CRecordingComm second;
    ASSERT_EQ(first.MyInit(kTable, kLock, 0), 1);
    ASSERT_EQ(second.MyInit(kTable, kLock, 1), 1);
    // Thirty payloads include five empty ones and the large one, so order is tested across very
    // different sizes.
    const std::vector<Bytes> payloads = NumberedPayloads(30);
    for (const Bytes& payload : payloads)
        ASSERT_EQ(Send(first, payload, 1), 1);
    ASSERT_TRUE(second.WaitFor(payloads.size()));
    const auto received = second.Received();
    ASSERT_EQ(received.size(), payloads.size());
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        EXPECT_EQ(received[i].nSlot, 0);
        EXPECT_EQ(received[i].bytes, payloads[i]) << i;
    }

    // Every slot but the own one; the own slot never hears its own payload.
    ASSERT_EQ(Send(second, Bytes {9}, -1), 1);
    ASSERT_TRUE(first.WaitFor(1));
    EXPECT_EQ(first.Received().size(), 1u);
    EXPECT_EQ(first.Received()[0].nSlot, 1);
    // Unchanged since the ordered run: the payload sent to every slot did not come back to its
    // sender.
    EXPECT_EQ(second.Received().size(), payloads.size());

    // Slot 40 lies outside the table and is an error; slot 5 exists but is empty, which still
    // counts as sent.
    EXPECT_EQ(first.SendToOtherProcess("x", 1, 40), 0);
    EXPECT_EQ(first.SendToOtherProcess("x", 1, 5), 1);  // nobody receives there
}

TEST(ProcessComm, ReleaseDeliversWhatWasQueuedAndLeavesTheSlotWithoutAWindow)
{
    CRecordingComm first;
    CRecordingComm second;
    ASSERT_EQ(first.MyInit(kTable, kLock, 0), 1);
    ASSERT_EQ(second.MyInit(kTable, kLock, 1), 1);
    const time32_t before = Time32Now();
    ASSERT_EQ(Send(second, Bytes {3, 3, 3}, 0), 1);
    // Released at once, while the payload may still be queued; the release has to wait for it to
    // go out.
    second.MyRelease();
    ASSERT_TRUE(first.WaitFor(1));
    EXPECT_EQ(first.Received()[0].bytes, (Bytes {3, 3, 3}));
    // Only the window is gone: the process id stays in the slot, so a slot with an id may still be
    // one that receives nothing.
    const tagPROCESS_SLOT slot = TableOf(first).slots[1];
    EXPECT_EQ(slot.dwWnd, 0u);
    EXPECT_EQ(slot.dwPid, GetCurrentProcessId());
    EXPECT_GE(slot.nStartTime, before);
}

TEST(ProcessComm, OnlyTheAllowedPeerIsHeardAndSentTo)
{
    CRecordingComm first;
    CRecordingComm second;
    ASSERT_EQ(first.MyInit(kTable, kLock, 0), 1);
    ASSERT_EQ(second.MyInit(kTable, kLock, 1), 1);
    // Sends here are direct: each returns once the receiving window has handled it.
    first.SetAllowedPeer(CProcessComm::kNoPeer);
    // The result is 1 although the receiver drops the payload, so it says nothing about delivery.
    // "a" is stopped by the receiver's setting, "b" by the sender's own, and "c" passes once 0 has
    // lifted the sender's limit.
    ASSERT_EQ(second.SendToOtherProcess("a", 1, 0), 1);
    first.SetAllowedPeer(GetCurrentProcessId());
    second.SetAllowedPeer(CProcessComm::kNoPeer);
    ASSERT_EQ(second.SendToOtherProcess("b", 1, 0), 1);
    second.SetAllowedPeer(0);
    ASSERT_EQ(second.SendToOtherProcess("c", 1, 0), 1);
    ASSERT_TRUE(first.WaitFor(1));
    const auto received = first.Received();
    // As the sends are direct, "a" and "b" would have arrived before "c"; a single entry proves
    // that both were stopped.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].bytes, (Bytes {'c'}));
}

// The receive window's socket itself refuses every process but the allowed peer, before it
// keeps a byte of the payload; the refusal reaches the sender.
TEST(ProcessComm, TheReceiveSocketTakesOnlyTheAllowedPeer)
{
    CRecordingComm comm;
    CRecordingComm sender;  // owns the slot the payload claims
    // Set before the window exists, so there is no moment at which it would take a payload from
    // anyone.
    comm.SetAllowedPeer(CProcessComm::kNoPeer);
    ASSERT_EQ(comm.MyInit(kTable, kLock, 0), 1);
    ASSERT_EQ(sender.MyInit(kTable, kLock, 1), 1);
    tagPROCESS_TABLE table {};
    ASSERT_EQ(comm.CopyProcessInfo(&table, 0), 1);
    const HWND receiver = HWNDFromId(table.slots[0].dwWnd);
    std::vector<BYTE> bytes(1000, 7);
    // The leading 1 is the slot the payload claims to come from, the one the sender channel holds.
    const COPYDATASTRUCT cds {1, static_cast<DWORD>(bytes.size()), bytes.data()};
    EXPECT_FALSE(CCopyDataSender::Send(GetCurrentProcessId(), receiver, 0, cds, 20000));
    // Both channels live in this process, so its own id is the peer to allow. The same send then
    // succeeds, which shows that the setting alone caused the refusal.
    comm.SetAllowedPeer(GetCurrentProcessId());
    EXPECT_TRUE(CCopyDataSender::Send(GetCurrentProcessId(), receiver, 0, cds, 20000));
    ASSERT_TRUE(comm.WaitFor(1));
    EXPECT_EQ(comm.Received().size(), 1u);
    sender.MyRelease();
    comm.MyRelease();
}

TEST(ProcessComm, AnotherProcessExchangesOrderedPayloadsAndLeaves)
{
    CRecordingComm comm;
    ASSERT_EQ(comm.MyInit(kTable, kLock, 0), 1);
    CProcess peer;
    ASSERT_TRUE(peer.Start({PeerPath(), "echo", std::to_string(GetCurrentProcessId()), "1"}));
    // The id is known only after the start, and the channel must allow it before the first echo
    // can be heard.
    comm.SetAllowedPeer(peer.GetPid());
    ASSERT_TRUE(SlotReceives(comm, 1));
    EXPECT_EQ(TableOf(comm).slots[1].dwPid, peer.GetPid());
    const std::vector<Bytes> payloads = NumberedPayloads(60);
    for (const Bytes& payload : payloads)
        ASSERT_EQ(Send(comm, payload, 1), 1);
    ASSERT_TRUE(comm.WaitFor(payloads.size()));
    const auto received = comm.Received();
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        EXPECT_EQ(received[i].nSlot, 1);
        EXPECT_EQ(received[i].bytes, payloads[i]) << i;
    }
    // The order travels as an ordinary payload, sent once all echoes are back so that none is lost
    // when the peer leaves.
    ASSERT_EQ(comm.SendData(kPeerQuit, kPeerOrderBytes, 1), 1);
    ASSERT_TRUE(peer.Wait(20000));
    EXPECT_EQ(peer.GetExitCode(), 0u);
    // A peer that leaves in order clears its window, unlike the one that dies in the next test.
    EXPECT_EQ(TableOf(comm).slots[1].dwWnd, 0u);
}

TEST(ProcessComm, PeersThatJoinLeaveOrDieAreReportedOnce)
{
    CRecordingComm comm;
    ASSERT_EQ(comm.MyInit(kTable, kLock, 0), 1);
    // The channel's threads start on their own time: a loaded machine may need a few passes.
    EXPECT_TRUE(PumpUntil([&] {
        comm.WatchPeers();
        return comm.m_nAllRunning == 1;
    }));
    // The channel's own slot is not reported as a change.
    EXPECT_TRUE(comm.m_changes.empty());

    CProcess leaving;
    CProcess dying;
    ASSERT_TRUE(leaving.Start({PeerPath(), "echo", std::to_string(GetCurrentProcessId()), "1"}));
    ASSERT_TRUE(dying.Start({PeerPath(), "echo", std::to_string(GetCurrentProcessId()), "3"}));
    // Waiting for both windows first lets one pass find both peers, so the expected order is by
    // slot and not by which started faster.
    ASSERT_TRUE(SlotReceives(comm, 1) && SlotReceives(comm, 3));
    comm.WatchPeers();
    EXPECT_EQ(comm.m_changes, (std::vector<int> {1, 3}));
    comm.WatchPeers();
    EXPECT_EQ(comm.m_changes.size(), 2u);

    // One process id can be allowed at a time, so the setting has to follow the peer that gets the
    // next order.
    comm.SetAllowedPeer(leaving.GetPid());
    ASSERT_EQ(comm.SendData(kPeerQuit, kPeerOrderBytes, 1), 1);
    ASSERT_TRUE(leaving.Wait(20000));
    comm.SetAllowedPeer(dying.GetPid());
    ASSERT_EQ(comm.SendData(kPeerDie, kPeerOrderBytes, 3), 1);
    ASSERT_TRUE(dying.Wait(20000));
    // The dying peer left its record behind; a slot of a process that is gone reads as free.
    EXPECT_EQ(TableOf(comm).slots[3].dwPid, dying.GetPid());
    EXPECT_NE(TableOf(comm).slots[3].dwWnd, 0u);
    comm.WatchPeers();
    // Leaving and dying are reported alike, with the slot number alone, so each slot now stands in
    // the list twice: once for coming and once for going.
    EXPECT_EQ(comm.m_changes, (std::vector<int> {1, 3, 1, 3}));
    comm.WatchPeers();
    EXPECT_EQ(comm.m_changes.size(), 4u);
    EXPECT_EQ(comm.m_nAllRunning, 1);
    // Slot 1 can be taken again, since its process has left.
    EXPECT_EQ(CProcessComm::FindFreeSlot(TableOf(comm), 1), 1);
}

TEST(ProcessComm, APayloadClaimingASlotItsSenderDoesNotOwnIsDropped)
{
    CRecordingComm comm;
    ASSERT_EQ(comm.MyInit(kTable, kLock, 0), 1);
    CProcess echo;
    ASSERT_TRUE(echo.Start({PeerPath(), "echo", std::to_string(GetCurrentProcessId()), "1"}));
    // The echo peer has to hold slot 1 before the loop, or the claim to "1" would not name another
    // process's slot.
    ASSERT_TRUE(SlotReceives(comm, 1));
    // Slot 1 belongs to the echo peer and slot 5 to nobody; neither is the forger's own.
    for (const char* claimed : {"1", "5"}) {
        CProcess forger;
        ASSERT_TRUE(forger.Start({PeerPath(), "forge", std::to_string(GetCurrentProcessId()), "0", claimed}));
        ASSERT_TRUE(forger.Wait(20000));
        EXPECT_EQ(forger.GetExitCode(), 0u) << "the forged payload was answered";
    }
    // A genuine payload goes out and comes back last. With just this one received, the two claimed
    // ones were dropped and not merely late.
    ASSERT_EQ(Send(comm, Bytes {7}, 1), 1);
    ASSERT_TRUE(comm.WaitFor(1));
    const auto received = comm.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].bytes, (Bytes {7}));
    ASSERT_EQ(comm.SendData(kPeerQuit, kPeerOrderBytes, 1), 1);
    ASSERT_TRUE(echo.Wait(20000));
}

}  // namespace
