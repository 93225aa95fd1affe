// The formula script edit control offscreen, typed into through messages: the colours after
// typing equal a full colouring, the comment depth after an edit, keys, undo, tips and paste.
#include "formulas/FncScriptEdit.h"

#include <gtest/gtest.h>

#include "platform/ui/ClipboardApi.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace {

// The tests expect blue for known functions and data names, green for comments, red for numbers
// and black for other words.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The keys in these tests pass through the system input queue, so the host must be visible and
// active and the edit must hold the focus; otherwise the typing would go elsewhere.
class FncScriptEditTest : public ::testing::Test {
protected:
    FncScriptEditTest()
    {
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0);
        m_host.SetActiveWindow();  // keys go to the focus of the active window
        MakeEdit(m_edit);
    }
    ~FncScriptEditTest() override { m_host.DestroyWindow(); }

    void MakeEdit(CFncScriptEdit& edit, int left = 0)
    {
        // ASSERT_TRUE works only in a function returning void, which is why the constructor calls
        // this helper. A failure leaves before Init, but it does not stop the constructor.
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN,
                                CRect(left, 0, left + 240, 280), &m_host, 1015));
        edit.Init();
    }
    // Types the text key by key into the edit, which takes the focus; "\n" is Enter.
    static void Type(CFncScriptEdit& edit, const std::string& text)
    {
        edit.SetFocus();
        // The focus change is handled before the first key is sent.
        PumpUiEvents();
        for (char16_t c : CScriptScanner::ToUtf16(text)) {
            if (c == u'\n') {
                Press(VK_RETURN);
                continue;
            }
            // KEYEVENTF_UNICODE carries one UTF-16 unit in the scan code field and leaves the
            // virtual key at 0, so 開 can be typed under any keyboard layout.
            INPUT keys[2] = {{INPUT_KEYBOARD, {0, static_cast<WORD>(c), KEYEVENTF_UNICODE, 0, 0}},
                             {INPUT_KEYBOARD, {0, static_cast<WORD>(c), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, 0, 0}}};
            SendInput(2, keys, sizeof(INPUT));
        }
    }
    static void Press(BYTE vk)
    {
        keybd_event(vk, 0, 0, 0);
        keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    }
    // Colour and boldness of every character.
    static std::vector<std::pair<COLORREF, bool>> Colours(CFncScriptEdit& edit)
    {
        // The format can be read only for a selection, so each character is selected in turn as
        // the range i to i + 1. The caller's selection is put back at the end, as tests go on
        // typing at the caret.
        std::vector<std::pair<COLORREF, bool>> map;
        CHARRANGE saved{};
        edit.GetSel(saved);
        for (LONG i = 0; i < edit.GetTextLength(); ++i) {
            edit.SetSel(i, i + 1);
            CHARFORMAT cf{};
            cf.cbSize = sizeof cf;
            edit.GetSelectionCharFormat(cf);
            map.emplace_back(cf.crTextColor, (cf.dwEffects & CFE_BOLD) != 0);
        }
        edit.SetSel(saved);
        return map;
    }
    // Builds the whole map for one character; the index must lie below the text length, as nothing
    // checks it.
    static COLORREF ColourAt(CFncScriptEdit& edit, LONG i) { return Colours(edit)[static_cast<size_t>(i)].first; }
    static std::string Text(const CFncScriptEdit& edit) { return edit.GetWindowText(); }

    CWnd m_host;
    CFncScriptEdit m_edit;
};

}  // namespace

TEST_F(FncScriptEditTest, TypingColoursAsAFullColouringOfTheFinalText)
{
    // The braces are typed into finished text, so an edit has to recolour what follows it. After
    // "{ " at 6, position 14 lies between the comma and the 9, and the comment becomes "{
    // N(5,1,}".
    Type(m_edit, "INPUT:N(5,1,9,1);\nM:ma(close,N);\nX:=MA5+12.5e2;");
    m_edit.SetSel(6, 6);
    Type(m_edit, "{ ");
    m_edit.SetSel(14, 14);
    Type(m_edit, "}");
    m_edit.SetSel(m_edit.GetTextLength(), m_edit.GetTextLength());
    // The tail adds the other token kinds: both quote styles, a quote left open at the line end, a
    // script block, a line comment and a Chinese name.
    Type(m_edit, "\n\"s\" 'q' \"t\n<%a%> // x\nT:開盤價;");
    CFncScriptEdit fresh;
    MakeEdit(fresh, 250);
    // The second edit gets the same final text in one call, which gives the full colouring to
    // compare with.
    fresh.SetWindowText(Text(m_edit).c_str());
    const auto typed = Colours(m_edit);
    const auto whole = Colours(fresh);
    // Equal sizes are asserted first, since the loop indexes both maps by the same position.
    ASSERT_EQ(typed.size(), whole.size());
    for (size_t i = 0; i < typed.size(); ++i)
        EXPECT_EQ(typed[i], whole[i]) << i << " in " << Text(m_edit);
    ASSERT_EQ(m_edit.GetMarkers().size(), fresh.GetMarkers().size());
    for (size_t i = 0; i < fresh.GetMarkers().size(); ++i)
        EXPECT_EQ(m_edit.GetMarkers()[i].nPosition, fresh.GetMarkers()[i].nPosition);
    EXPECT_EQ(m_edit.m_bChanged, 1);
}

TEST_F(FncScriptEditTest, WordsNumbersAndAnEmptyText)
{
    m_edit.SetWindowText("");
    EXPECT_TRUE(m_edit.GetMarkers().empty());
    m_edit.SetWindowText("ma(close,5)+開盤價+MA5+X{note}");
    // Positions count UTF-16 units, not bytes: 開盤價 fills 12 to 14, the plus is 15, so MA5 starts
    // at 16 and X at 20.
    const std::vector<std::pair<COLORREF, bool>> c = Colours(m_edit);
    EXPECT_EQ(c[0].first, kBlue);   // ma
    EXPECT_EQ(c[3].first, kBlue);   // close
    EXPECT_EQ(c[9].first, kRed);    // 5
    EXPECT_EQ(c[12].first, kBlue);  // 開盤價
    EXPECT_EQ(c[16].first, kBlack); // MA5, one word
    EXPECT_EQ(c[20].first, kBlack); // X{note}: one word, no comment
    EXPECT_TRUE(m_edit.GetMarkers().empty());
    for (const auto& [colour, bold] : c)
        EXPECT_FALSE(bold);
    m_edit.SetWindowText("<%a\r\nb%>C");
    // The line break counts as one character although it was set as two: b is at 4, the closing
    // mark at 5 and 6, and C at 7.
    EXPECT_EQ(ColourAt(m_edit, 4), RGB(0, 64, 128));  // one script block over the lines
    EXPECT_EQ(ColourAt(m_edit, 7), kBlue);
}

TEST_F(FncScriptEditTest, AnOpenBraceColoursTheRestUntilItsCloseIsTyped)
{
    m_edit.SetWindowText("A:C;\nB:MA(C,5);\nD:O;");
    // With each break counted once the text has 20 characters, so the O before the last semicolon
    // is at 18. Each brace typed before it moves it on by one.
    const LONG lastO = m_edit.GetTextLength() - 2;
    EXPECT_EQ(ColourAt(m_edit, lastO), kBlue);
    m_edit.SetSel(2, 2);
    Type(m_edit, "{");
    EXPECT_EQ(ColourAt(m_edit, lastO + 1), kGreen);
    EXPECT_EQ(ColourAt(m_edit, 7), kGreen);  // B on the next line
    // Position 5 is the end of the first line, now "A:{C;". The close brace lands there, the break
    // moves to 6, B to 7 and MA to 9.
    m_edit.SetSel(5, 5);
    Type(m_edit, "}");
    EXPECT_EQ(ColourAt(m_edit, 5), kGreen);  // the close brace itself
    EXPECT_EQ(ColourAt(m_edit, 9), kBlue);   // MA after it
    EXPECT_EQ(ColourAt(m_edit, lastO + 2), kBlue);
}

TEST_F(FncScriptEditTest, TabCtrlTabAndCtrlEnter)
{
    m_edit.SetWindowText("A");
    m_edit.SetSel(1, 1);
    m_edit.SetFocus();
    PumpUiEvents();
    Press(VK_TAB);
    EXPECT_EQ(Text(m_edit), "A\t");
    // Ctrl stays down over both key presses. The key state outlives the test, so it must be
    // released again below.
    keybd_event(VK_CONTROL, 0, 0, 0);
    Press(VK_RETURN);
    EXPECT_EQ(Text(m_edit), "A\t");  // Ctrl+Enter inserts nothing
    Press(VK_TAB);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    // By asking for Tab in its dialog code, the control keeps a dialog from using that key to move
    // the focus.
    EXPECT_NE(m_edit.SendMessage(WM_GETDLGCODE) & DLGC_WANTTAB, 0u);

    // Ctrl+Tab is the rich edit's own handling: what a plain one does with it.
    CRichEditCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(250, 0, 490, 100), &m_host, 1016));
    plain.SetWindowText("A\t");
    plain.SetSel(2, 2);
    plain.SetFocus();
    PumpUiEvents();
    keybd_event(VK_CONTROL, 0, 0, 0);
    // Both edits held "A" and a tab with the caret behind it when this key came, so their texts
    // can be compared directly.
    Press(VK_TAB);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(Text(m_edit), plain.GetWindowText());
}

TEST_F(FncScriptEditTest, UndoTakesBackTheTypingNeverAColourAndNotTheSetText)
{
    m_edit.SetWindowText("A:C;");
    // Setting the text leaves nothing to undo, so the loop below must end at "A:C;" and not at an
    // empty edit.
    EXPECT_FALSE(m_edit.CanUndo());
    m_edit.SetSel(4, 4);
    Type(m_edit, "MA");
    EXPECT_EQ(ColourAt(m_edit, 4), kBlue);
    ASSERT_TRUE(m_edit.CanUndo());
    // The text is remembered before each step. A colour change recorded as an undo step of its own
    // would leave the text equal and fail the check.
    for (std::string before = Text(m_edit); m_edit.CanUndo(); before = Text(m_edit)) {
        m_edit.Undo();
        EXPECT_NE(Text(m_edit), before);  // every step takes back typing
    }
    EXPECT_EQ(Text(m_edit), "A:C;");
    EXPECT_EQ(ColourAt(m_edit, 2), kBlue);  // the set text keeps its colours
}

TEST_F(FncScriptEditTest, TipsOnlyWhileNoButtonIsHeld)
{
    m_edit.SetWindowText("股:=MA(C,5);");
    // Character 4 is the A of MA, as 股 counts as one character; the offset moves the point from
    // the corner into the glyph.
    const CPoint overMa = m_edit.PosFromChar(4) + CPoint(2, 4);
    m_edit.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(overMa.x, overMa.y));
    EXPECT_EQ(m_edit.GetTipText(), "");
    // SendMessage does not move the real pointer, so it is placed on the same spot, in screen
    // coordinates, before the tip is due.
    CPoint screen = overMa;
    m_edit.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    m_edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overMa.x, overMa.y));
    // Finding the text at position 0 with rfind is a test for the start: name, Chinese name, then
    // the call form on a new line.
    EXPECT_EQ(m_edit.GetTipText().rfind("MA 簡單移動平均\r\nMA(X,N)", 0), 0u) << m_edit.GetTipText();
    EXPECT_TRUE(wtest::WaitUntil([] { return CMyTipWnd::GetCurrentTip() != nullptr; }));  // after the rest
    // A move with a button held removes the tip at once, so no waiting is needed here.
    m_edit.SendMessage(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(overMa.x, overMa.y));
    EXPECT_EQ(CMyTipWnd::GetCurrentTip(), nullptr);
    // Turns a character index into a UTF-8 byte offset: b is character 2 but byte 3, and 股 takes
    // three bytes. An index at or past the end gives -1.
    EXPECT_EQ(CFncScriptEdit::TipByteOffset("a\r\nb", 2), 3);  // the break counts once
    EXPECT_EQ(CFncScriptEdit::TipByteOffset("股MA", 1), 3);
    EXPECT_EQ(CFncScriptEdit::TipByteOffset("ab", 2), -1);
}

TEST_F(FncScriptEditTest, PasteIsPlainAndRecolouredAndFocusLeavesTheClipboard)
{
    ASSERT_TRUE(SetClipboardText("MA(C,5)"));
    m_edit.SetWindowText("X:");
    m_edit.SetFocus();
    // Taking the focus must leave the clipboard text as it was, or the paste below would insert
    // something else.
    EXPECT_EQ(GetClipboardText(), "MA(C,5)");
    m_edit.SetSel(2, 2);
    m_edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(m_edit), "X:MA(C,5)");
    // The pasted part is coloured like typed text: M is at 2 and the number 5 at 7.
    EXPECT_EQ(ColourAt(m_edit, 2), kBlue);
    EXPECT_EQ(ColourAt(m_edit, 7), kRed);
}
