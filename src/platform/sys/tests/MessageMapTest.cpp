/*
 * Checks how windows built on CMsgWnd choose a handler and how their handles begin and end. Two
 * window classes, one derived from the other, have overlapping message maps, and each of their
 * handlers writes a label into `last`; a test sends a message or command and reads back which
 * entry ran. Update entries are driven through CCmdUI::DoUpdate rather than by a message. The
 * remaining tests follow creation, refusal in WM_CREATE, destruction, handle ids and deletion from
 * PostNcDestroy.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/sys/CmdUI.h"
#include "platform/sys/MsgWnd.h"

namespace {

constexpr UINT WM_TEST_A = WM_APP + 1;
constexpr UINT WM_TEST_B = WM_APP + 2;

class CBaseMapWnd : public CMsgWnd {
public:
    std::string last;

protected:
    LRESULT OnA(WPARAM, LPARAM) { last = "base A"; return 1; }
    LRESULT OnB(WPARAM, LPARAM) { last = "base B"; return 11; }
    void OnCmd100() { last = "base 100"; }
    void OnRange200(UINT nID) { last = "base range " + std::to_string(nID); }
    void OnUpdate100(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); last = "update 100"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseMapWnd, CMsgWnd)
    ON_MESSAGE(WM_TEST_A, OnA)
    ON_MESSAGE(WM_TEST_B, OnB)
    ON_COMMAND(100, OnCmd100)
    ON_COMMAND_RANGE(200, 210, OnRange200)
    ON_UPDATE_COMMAND_UI(100, OnUpdate100)
END_MESSAGE_MAP()

class CDerivedMapWnd : public CBaseMapWnd {
protected:
    LRESULT OnDerivedA(WPARAM, LPARAM) { last = "derived A"; return 2; }
    void OnCmd205() { last = "derived 205"; }
    void OnRange300(UINT nID) { last = "derived range " + std::to_string(nID); }
    void OnCmd305() { last = "derived 305"; }
    void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); last = "update range"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedMapWnd, CBaseMapWnd)
    ON_MESSAGE(WM_TEST_A, OnDerivedA)
    ON_COMMAND(205, OnCmd205)
    ON_COMMAND_RANGE(300, 310, OnRange300)
    ON_COMMAND(305, OnCmd305)  // never reached: the range above matches first
    ON_UPDATE_COMMAND_UI_RANGE(300, 310, OnUpdateRange)
END_MESSAGE_MAP()

class CRefuseWnd : public CMsgWnd {
public:
    int destroyed = 0;

protected:
    // The window name decides: -1 from WM_CREATE makes CreateEx fail, 0 lets it go on. The name
    // must not be null, because a std::string is built from it.
    int OnCreate(LPCREATESTRUCT cs) { return std::string(cs->lpszName) == "refuse" ? -1 : 0; }
    void OnDestroy() { ++destroyed; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRefuseWnd, CMsgWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// Deletes itself once its handle is gone.
class CSelfDeletingWnd : public CMsgWnd {
public:
    explicit CSelfDeletingWnd(bool* deleted) : m_deleted(deleted) {}
    // Writes through the caller's pointer, so that bool must outlive the window. It is the one
    // trace left once the object is gone.
    ~CSelfDeletingWnd() override { *m_deleted = true; }

protected:
    // Valid only for objects made with new, and no member may be touched afterwards.
    void PostNcDestroy() override { delete this; }

private:
    bool* m_deleted;
};

class MessageMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Map", 0, 0, 0, 0, 0, nullptr, 0)); }
    // The id goes into the low word and 0 into the high word. The result is 1 when a command
    // handler ran and 0 when none matched.
    LRESULT Command(UINT id) { return wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    CDerivedMapWnd wnd;
};

}  // namespace

TEST_F(MessageMap, DerivedEntriesWinAndTheChainReachesTheBase)
{
    EXPECT_EQ(wnd.SendMessage(WM_TEST_A), 2);
    EXPECT_EQ(wnd.last, "derived A");
    EXPECT_EQ(wnd.SendMessage(WM_TEST_B), 11);
    EXPECT_EQ(wnd.last, "base B");
    EXPECT_EQ(wnd.SendMessage(WM_APP + 9), 0);  // nobody: the default gives 0
}

TEST_F(MessageMap, CommandsGoToTheFirstMatchingEntry)
{
    const struct {
        UINT id;
        LRESULT handled;
        const char* handler;
    } cases[] = {
        {100, 1, "base 100"},
        {200, 1, "base range 200"},
        {210, 1, "base range 210"},
        {205, 1, "derived 205"},  // the derived map is searched before the base's range
        {305, 1, "derived range 305"},  // the range comes before the single entry
        {300, 1, "derived range 300"},
        {211, 0, ""},
        {99, 0, ""},
    };
    for (const auto& c : cases) {
        // An unhandled command writes nothing, so without this the row for 211 would still show
        // the label left by 300.
        wnd.last.clear();
        EXPECT_EQ(Command(c.id), c.handled) << c.id;
        EXPECT_EQ(wnd.last, c.handler) << c.id;
    }
}

TEST_F(MessageMap, UpdateEntriesFillTheCommandUi)
{
    CCmdUI update100;
    update100.m_nID = 100;
    // The result tells whether an update handler ran. The second argument decides what happens to
    // an item that has no handler at all.
    EXPECT_TRUE(update100.DoUpdate(&wnd, TRUE));
    EXPECT_EQ(update100.m_nCheck, 1);
    EXPECT_EQ(wnd.last, "update 100");

    CCmdUI update307;
    update307.m_nID = 307;
    EXPECT_TRUE(update307.DoUpdate(&wnd, TRUE));
    EXPECT_FALSE(update307.m_bEnabled);

    CCmdUI commandOnly;  // a command handler but no update handler: stays enabled
    commandOnly.m_nID = 203;
    wnd.last.clear();
    EXPECT_FALSE(commandOnly.DoUpdate(&wnd, TRUE));
    EXPECT_TRUE(commandOnly.m_bEnabled);
    EXPECT_EQ(wnd.last, "");  // probing did not run the command

    CCmdUI nothing;
    nothing.m_nID = 999;
    // 999 has neither an update nor a command handler: TRUE disables the item, while FALSE below
    // leaves it enabled.
    EXPECT_FALSE(nothing.DoUpdate(&wnd, TRUE));
    EXPECT_FALSE(nothing.m_bEnabled);
    CCmdUI nothingKept;
    nothingKept.m_nID = 999;
    EXPECT_FALSE(nothingKept.DoUpdate(&wnd, FALSE));
    EXPECT_TRUE(nothingKept.m_bEnabled);
}

TEST_F(MessageMap, CloseDestroysByDefault)
{
    // Copied first, because the object's own handle is null once WM_CLOSE has destroyed the
    // window.
    const HWND hWnd = wnd.m_hWnd;
    wnd.SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(MessageMapWindow, CreateAndDestroy)
{
    CRefuseWnd refused;
    EXPECT_FALSE(refused.CreateEx(0, nullptr, "refuse", 0, 0, 0, 0, 0, nullptr, 0));
    EXPECT_EQ(refused.m_hWnd, nullptr);
    // A refused window has already received WM_CREATE, so it gets its WM_DESTROY too, exactly
    // once.
    EXPECT_EQ(refused.destroyed, 1);

    CRefuseWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "accept", 0, 0, 0, 0, 0, nullptr, 0));
    // An object that already has a window cannot create another; the first one stays attached, as
    // the lookup below shows.
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "again", 0, 0, 0, 0, 0, nullptr, 0));
    EXPECT_EQ(CMsgWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    // Starts as &wnd so that the null seen later must come from the lookup: the owner's thread
    // finds the object, another thread does not.
    CMsgWnd* fromOther = &wnd;
    std::thread([&] { fromOther = CMsgWnd::FromHandlePermanent(wnd.m_hWnd); }).join();
    EXPECT_EQ(fromOther, nullptr);
    bool destroyedFromOther = true;
    // Only the owning thread can destroy the window. The refused attempt leaves it intact, so the
    // owner's call still succeeds and `destroyed` ends at 1.
    std::thread([&] { destroyedFromOther = wnd.DestroyWindow(); }).join();
    EXPECT_FALSE(destroyedFromOther);
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.destroyed, 1);
    EXPECT_FALSE(wnd.DestroyWindow());
}

TEST(MessageMapWindow, HandlesAreThirtyTwoBitIdsThatAreNotReused)
{
    CMsgWnd first;
    ASSERT_TRUE(first.CreateEx(0, nullptr, "1", 0, 0, 0, 0, 0, nullptr, 0));
    const HWND stale = first.m_hWnd;
    const DWORD id = HWNDToId(stale);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(HWNDFromId(id), stale);
    first.DestroyWindow();

    CMsgWnd second;
    ASSERT_TRUE(second.CreateEx(0, nullptr, "2", 0, 0, 0, 0, 0, nullptr, 0));
    // The second window is created after the first is gone, so a recycled handle would show up
    // here.
    EXPECT_NE(second.m_hWnd, stale);
    EXPECT_FALSE(::IsWindow(stale));
    EXPECT_FALSE(::IsWindow(HWNDFromId(0xFFFFFF00)));
    EXPECT_FALSE(::IsWindow(nullptr));
    EXPECT_FALSE(::PostMessage(stale, WM_TEST_A, 0, 0));
}

TEST(MessageMapWindow, SelfDeletingWindowGoesAfterItsHandle)
{
    bool deleted = false;
    auto* wnd = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, "self", 0, 0, 0, 0, 0, nullptr, 0));
    // Kept in a local because `wnd` dangles as soon as WM_CLOSE has been handled.
    const HWND hWnd = wnd->m_hWnd;
    ::SendMessage(hWnd, WM_CLOSE);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(hWnd));
}
