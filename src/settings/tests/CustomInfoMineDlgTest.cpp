/*
 * Runs the note dialog against a fixed wall clock and checks the time, title and text it shows and
 * gives back. The caller's values go in before RunModal, the callback edits the controls, and the
 * note is read from GetNote or handed to a store callback on OK. That callback's answer decides
 * whether the window closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "platform/base/Clock.h"
#include "platform/ui/DateTimeDefs.h"
#include "res/SettingsDialogRes.h"
#include "settings/CustomInfoMineDlg.h"

namespace {

using settest::Click;
using settest::RunModal;
using settest::Text;

constexpr time32_t kNow = 1710466200;  // 2024-03-15 09:30:00 in Taipei

LONGLONG FixedNow()
{
    // The clock source works in milliseconds. The cast comes before the multiplication because the
    // product, about 1.7e12, does not fit in 32 bits.
    return static_cast<LONGLONG>(kNow) * 1000;
}

SYSTEMTIME PickerTime(CDialog& d)
{
    SYSTEMTIME st{};
    d.SendDlgItemMessage(IDC_NOTE_TIME, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    return st;
}

class CustomInfoMineDlgTest : public ::testing::Test {
protected:
    void SetUp() override { SetWallClockSource(FixedNow); }
    // The clock source is shared by the whole program, so it is put back for the tests that
    // follow.
    void TearDown() override { SetWallClockSource(nullptr); }
};

TEST_F(CustomInfoMineDlgTest, StartsNowAndGivesTheEditedNote)
{
    CCustomInfoMineDlg dlg;
    SYSTEMTIME shown{};
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        shown = PickerTime(d);
        // SYSTEMTIME has the day of the week between month and day: 5 is Friday, then the 15th at
        // 13:25.
        SYSTEMTIME later{2024, 3, 5, 15, 13, 25, 0, 0};
        d.SendDlgItemMessage(IDC_NOTE_TIME, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&later));
        d.SetDlgItemText(IDC_NOTE_TITLE, "法說會");
        d.SetDlgItemText(IDC_NOTE_TEXT, "第一行\r\n第二行");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown.wYear * 10000 + shown.wMonth * 100 + shown.wDay, 20240315);
    EXPECT_EQ(shown.wHour * 100 + shown.wMinute, 930);
    // 09:30 plus four hours is 13:30, less five minutes is the 13:25 set above.
    EXPECT_EQ(dlg.GetNote().m_tTime, kNow + 4 * 3600 - 5 * 60);
    EXPECT_EQ(dlg.GetNote().m_strTitle, "法說會");
    EXPECT_EQ(dlg.GetNote().m_strText, "第一行\r\n第二行");
}

TEST_F(CustomInfoMineDlgTest, ShowsWhatTheCallerGives)
{
    CCustomInfoMineDlg dlg;
    // One day of 86400 seconds earlier, so the picker must show the 14th.
    dlg.SetTime(kNow - 86400);
    dlg.SetTitle("舊標題");
    dlg.SetText("舊內容");
    std::vector<std::string> shown;
    RunModal(dlg, [&](CDialog& d) {
        EXPECT_EQ(PickerTime(d).wDay, 14);
        shown = {Text(d, IDC_NOTE_TITLE), Text(d, IDC_NOTE_TEXT)};
        Click(d, IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"舊標題", "舊內容"}));
    EXPECT_EQ(dlg.GetNote().m_tTime, kNow - 86400);
}

TEST_F(CustomInfoMineDlgTest, TheStoreWritesTheNoteAndARefusalKeepsItOpen)
{
    const auto stk = std::make_shared<CStk>();
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        std::vector<std::string> written;
        CCustomInfoMineDlg dlg;
        dlg.SetStock(stk);
        dlg.SetStore([&](const CUserNote& note) {
            EXPECT_EQ(note.m_pStk, stk);
            written.push_back(note.m_strTitle + "|" + note.m_strText);
            return kept;
        });
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_NOTE_TITLE, "標題");
            d.SetDlgItemText(IDC_NOTE_TEXT, "內容");
            Click(d, IDOK);
        });
        // A store that returns false keeps the window open after OK, and RunModal then reports
        // IDCANCEL.
        EXPECT_EQ(result, kept ? IDOK : IDCANCEL);
        EXPECT_EQ(written, std::vector<std::string>{"標題|內容"});
    }
}

TEST_F(CustomInfoMineDlgTest, ATitleLongerThanTheRecordIsRefused)
{
    CCustomInfoMineDlg dlg;
    bool called = false;
    // The assignment notes the call and also returns true, so a refusal cannot come from the
    // store.
    dlg.SetStore([&](const CUserNote&) { return called = true; });
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        // One character over the limit of 68. The length is checked before the store is asked, so
        // called stays false.
        d.SetDlgItemText(IDC_NOTE_TITLE, std::string(69, 'x').c_str());
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(called);
    EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{"最多只能輸入 68 個字元。"});
}

}  // namespace
