/*
 * Runs CRichView inside a real frame window and checks its context menu, loading and saving,
 * printing and paragraph commands. Two small subclasses cover its two modes: plain text, which
 * also records the selection when a menu is asked for, and rich text. MakeView builds the frame
 * and returns its view, while Saved and Load pass the contents through an archive on a memory
 * file. Saved bytes serve as a snapshot, so comparing them before and after an action covers
 * formats as well as text in a rich view. TearDown destroys only the frame held in m_pFrame, so a
 * test that opens another has to destroy it itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PrintInfo.h"
#include "platform/sys/CmdUI.h"
#include "res/WidgetDialogRes.h"
#include "widgets/RichView.h"

namespace {

// A news view (plain text) that notes where the caret was when its menu would open.
class CMenuView : public CRichView {
    // The frame creates the view from its runtime class, so each view class here needs dynamic
    // creation.
    DECLARE_DYNCREATE(CMenuView)

public:
    BOOL ShowContextMenu(int, int) override
    {
        // Takes the selection at the moment the menu would open, after the view has dealt with the
        // click. No menu is shown, so SendMessage returns without waiting for a choice.
        GetRichEditCtrl().GetSel(selAtMenu);
        ++menus;
        return TRUE;
    }
    // -1 is no caret position that a click could give, so it marks that no menu was asked for.
    CHARRANGE selAtMenu{-1, -1};
    int menus = 0;
};
IMPLEMENT_DYNCREATE(CMenuView, CRichView)

// A memo view: rich text.
class CMemoView : public CRichView {
    DECLARE_DYNCREATE(CMemoView)

public:
    // Set in the constructor, so the mode is in force before the frame creates the view's window.
    CMemoView() { m_bPlainText = FALSE; }
};
IMPLEMENT_DYNCREATE(CMemoView, CRichView)

// Throws on the second read, as a file that cannot be read to its end.
class CFailingFile : public CMemFile {
public:
    using CMemFile::CMemFile;
    UINT Read(void* buffer, UINT count) override
    {
        // The first read succeeds, so some text has already arrived when the error comes.
        if (++m_nReads > 1) throw CFileException(CFileException::hardIO, 5, "memo.imm");
        return CMemFile::Read(buffer, count);
    }

private:
    int m_nReads = 0;
};

// Returns null if the frame cannot be created or its active view is not a View. pFrame is set
// before either can fail, so the caller can still clean up. The frame is made with new and, as
// frames in MFC do, deletes itself once its window is destroyed.
template <class View>
View* MakeView(CFrameWnd*& pFrame, const CRuntimeClass* pClass)
{
    CCreateContext context;
    context.m_pNewViewClass = pClass;
    pFrame = new CFrameWnd;
    if (!pFrame->Create(nullptr, "text", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0, &context))
        return nullptr;
    // Runs the view's initial update and makes it the active view, which GetActiveView below
    // relies on.
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    PumpUiEvents();
    return dynamic_cast<View*>(pFrame->GetActiveView());
}

std::string Saved(CRichView& view)
{
    CMemFile file;
    {
        // The archive buffers its output; the inner scope closes it, so all bytes are in the file
        // before its length is taken.
        CArchive ar(&file, CArchive::store);
        view.Stream(ar, FALSE);
    }
    const ULONGLONG n = file.GetLength();
    std::string bytes(size_t(n), 0);
    // Writing left the position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(n));
    return bytes;
}

// Takes a copy of the bytes because the memory file needs a writable buffer. The copy outlives
// both the file and the archive, which are destroyed first.
void Load(CRichView& view, std::string bytes)
{
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    view.Stream(ar, FALSE);
}

class RichViewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test can end before the frame exists or after its window is gone, so both are checked.
        if (m_pFrame && ::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
        PumpUiEvents();
    }
    CFrameWnd* m_pFrame = nullptr;
};

}  // namespace

TEST_F(RichViewTest, ARightClickMovesTheCaretUnlessItFallsInASelection)
{
    CMenuView* pView = MakeView<CMenuView>(m_pFrame, RUNTIME_CLASS(CMenuView));
    ASSERT_NE(pView, nullptr);
    CRichEditCtrl& edit = pView->GetRichEditCtrl();
    edit.SetWindowText("0123456789 abcdefghij");
    auto clickAt = [&](int nChar) {
        // PosFromChar gives the character's top left corner; the offset moves the point inside it.
        // WM_CONTEXTMENU carries screen coordinates, hence the conversion.
        CPoint point = edit.PosFromChar(UINT(nChar)) + CPoint(1, 3);
        edit.ClientToScreen(&point);
        pView->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    };
    edit.SetSel(0, 0);
    clickAt(5);
    EXPECT_EQ(pView->selAtMenu.cpMin, 5);
    EXPECT_EQ(pView->selAtMenu.cpMax, 5);
    // Character 6 lies outside 12 to 14, yet the selection is expected to survive: a right click
    // moves a bare caret but does not collapse selected text.
    edit.SetSel(12, 14);  // two characters
    clickAt(6);
    EXPECT_EQ(pView->selAtMenu.cpMin, 12);
    EXPECT_EQ(pView->selAtMenu.cpMax, 14);
    EXPECT_EQ(pView->menus, 2);
}

TEST_F(RichViewTest, AMemoKeepsRichTextAndANewsViewPlainText)
{
    CMemoView* pMemo = MakeView<CMemoView>(m_pFrame, RUNTIME_CLASS(CMemoView));
    ASSERT_NE(pMemo, nullptr);
    CRichEditCtrl& memo = pMemo->GetRichEditCtrl();
    memo.SetWindowText("買進 2330");
    // The mask names the only attribute to change; bold is then set for the first two characters
    // alone.
    CHARFORMAT bold{sizeof(CHARFORMAT), CFM_BOLD, CFE_BOLD, 0, 0, 0, 0, 0, {}};
    memo.SetSel(0, 2);
    memo.SetSelectionCharFormat(bold);
    const std::string rtf = Saved(*pMemo);
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    // Emptied first, so the text and the bold read below can only come from the loaded bytes.
    memo.SetWindowText("");
    Load(*pMemo, rtf);
    EXPECT_EQ(memo.GetWindowText(), "買進 2330");
    CHARFORMAT read{sizeof(CHARFORMAT), 0, 0, 0, 0, 0, 0, 0, {}};
    memo.SetSel(0, 1);
    memo.GetSelectionCharFormat(read);
    EXPECT_NE(read.dwEffects & CFE_BOLD, 0u);

    // A second frame, because m_pFrame already holds the memo's and TearDown has to find that one.
    CFrameWnd* pNewsFrame = nullptr;
    CMenuView* pNews = MakeView<CMenuView>(pNewsFrame, RUNTIME_CLASS(CMenuView));
    ASSERT_NE(pNews, nullptr);
    // Two bytes for each of the three characters, two for the line end and four digits: 12 bytes,
    // which must come back unchanged from Saved.
    const std::string cp950 = "\xA5\x78\xBF\x6E\xB9\x71\r\n2330";  // 台積電, then the code
    Load(*pNews, cp950);
    EXPECT_EQ(pNews->GetRichEditCtrl().GetWindowText(), "台積電\r\n2330");
    EXPECT_EQ(Saved(*pNews), cp950);
    pNewsFrame->DestroyWindow();
}

TEST_F(RichViewTest, AFileThatCannotBeReadKeepsWhatWasReadAndSaysSo)
{
    CMenuView* pView = MakeView<CMenuView>(m_pFrame, RUNTIME_CLASS(CMenuView));
    ASSERT_NE(pView, nullptr);
    // TAIL starts at offset 5000, beyond what the one successful read is expected to bring in.
    std::string text(5000, 'a');
    text += "TAIL";
    CFailingFile file(reinterpret_cast<BYTE*>(text.data()), UINT(text.size()));
    CArchive ar(&file, CArchive::load);
    // The exception has to reach the caller, and the text read before it, at least 4096
    // characters, has to stay in the control.
    EXPECT_THROW(pView->Stream(ar, FALSE), CFileException);
    const std::string kept = pView->GetRichEditCtrl().GetWindowText();
    EXPECT_GE(kept.size(), 4096u);
    EXPECT_EQ(kept.find("TAIL"), std::string::npos);
}

TEST_F(RichViewTest, PrintingAMemoLeavesItsTextAndFormatsAsTheyWere)
{
    CMemoView* pMemo = MakeView<CMemoView>(m_pFrame, RUNTIME_CLASS(CMemoView));
    ASSERT_NE(pMemo, nullptr);
    CRichEditCtrl& memo = pMemo->GetRichEditCtrl();
    std::string text;
    for (int i = 0; i < 120; ++i) text += "第" + std::to_string(i) + "筆 交易備註\r\n";
    memo.SetWindowText(text.c_str());
    CHARFORMAT red{sizeof(CHARFORMAT), CFM_COLOR | CFM_ITALIC, CFE_ITALIC, 0, 0, RGB(200, 0, 0), 0, 0, {}};
    // Only part of the text gets the red italics, so printing that reset or spread a format would
    // change the saved RTF.
    memo.SetSel(10, 40);
    memo.SetSelectionCharFormat(red);
    memo.SetSel(3, 3);
    // Cleared after the edits above, so a set flag at the end could only come from saving or
    // printing.
    memo.SetModify(FALSE);
    const std::string before = Saved(*pMemo);
    CTempDir dir;
    ASSERT_TRUE(pMemo->PrintToFile((dir / "memo.pdf").c_str()));
    EXPECT_EQ(Saved(*pMemo), before);
    EXPECT_FALSE(memo.GetModify());
    LONG start = 0, end = 0;
    memo.GetSel(start, end);
    EXPECT_EQ(start, 3);
}

TEST_F(RichViewTest, ThePreviewShowsTheMarginsAsDottedLinesAndPaperDoesNot)
{
    CMenuView* pView = MakeView<CMenuView>(m_pFrame, RUNTIME_CLASS(CMenuView));
    ASSERT_NE(pView, nullptr);
    pView->GetRichEditCtrl().SetWindowText("一行文字");
    constexpr int kWidth = 794;  // A4 at 96 dots an inch
    constexpr int kHeight = 1123;
    // The right margin (1000 twips) and the bottom one (100) in pixels, outside any text.
    const int right = kWidth - 67;
    const int bottom = kHeight - 7;
    for (const BOOL preview : {TRUE, FALSE}) {
        SCOPED_TRACE(preview ? "preview" : "paper");
        wtest::CPicture page(kWidth, kHeight);
        // White paper first, so the dark pixels counted below are those the view draws.
        page.dc().FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        CPrintInfo info;
        info.m_bPreview = preview;
        info.m_rectDraw = CRect(0, 0, kWidth, kHeight);
        pView->OnBeginPrinting(&page.dc(), &info);
        pView->OnPrint(&page.dc(), &info);
        // Strips one pixel wide, exactly on the margin lines.
        const int onRight = page.CountIf(wtest::IsDark, CRect(right, 0, right + 1, kHeight));
        const int onBottom = page.CountIf(wtest::IsDark, CRect(0, bottom, kWidth, bottom + 1));
        // The space between the right margin line and the paper's edge has to stay empty in both
        // modes, so neither text nor a misplaced line may reach it.
        const int between = page.CountIf(wtest::IsDark, CRect(right + 2, 34, kWidth, bottom));
        if (preview) {
            // Between 280 and 842 dark pixels of 1123: a solid line would exceed the upper limit
            // and a few stray dots would miss the lower one.
            EXPECT_GT(onRight, kHeight / 4);
            EXPECT_LT(onRight, kHeight * 3 / 4);  // dotted
            EXPECT_GT(onBottom, kWidth / 4);
        } else {
            EXPECT_EQ(onRight, 0);
            EXPECT_EQ(onBottom, 0);
        }
        EXPECT_EQ(between, 0);
        EXPECT_GT(page.CountIf(wtest::IsDark, CRect(67, 33, 300, 60)), 0);  // the text, in black
        page.Keep(preview ? "rich-preview" : "rich-paper");
    }
}

TEST_F(RichViewTest, TheAlignmentCommandsSetTheCaretsParagraphAndMarkTheirOwn)
{
    CMemoView* pMemo = MakeView<CMemoView>(m_pFrame, RUNTIME_CLASS(CMemoView));
    ASSERT_NE(pMemo, nullptr);
    CRichEditCtrl& memo = pMemo->GetRichEditCtrl();
    memo.SetWindowText("一\r\n二\r\n三");
    // Moves the caret to the paragraph it asks about, so callers have to set the selection again
    // before anything that depends on it.
    auto alignmentAt = [&](LONG nChar) {
        PARAFORMAT pf{};
        pf.cbSize = sizeof pf;
        memo.SetSel(nChar, nChar);
        memo.GetParaFormat(pf);
        return pf.wAlignment;
    };
    // Asks for a command's state along the frame's own command route, so the answer also shows
    // that the request reaches the view.
    auto update = [&](UINT nID) {
        CCmdUI ui;
        ui.m_nID = nID;
        m_pFrame->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    };
    struct {
        UINT command;
        // Left comes last because paragraphs start out left-aligned; after right, setting it is a
        // visible change.
        WORD alignment;
    } const commands[] = {{ID_PARA_CENTER, PFA_CENTER}, {ID_PARA_RIGHT, PFA_RIGHT}, {ID_PARA_LEFT, PFA_LEFT}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        // The control counts a line end as one character, so the three paragraphs start at 0, 2
        // and 4.
        memo.SetSel(2, 2);  // in the second paragraph
        memo.SetModify(FALSE);
        m_pFrame->SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(alignmentAt(2), c.alignment);
        EXPECT_EQ(alignmentAt(0), PFA_LEFT);
        EXPECT_EQ(alignmentAt(4), PFA_LEFT);
        EXPECT_TRUE(memo.GetModify());
        // The alignment checks left the caret in the third paragraph, whose left alignment would
        // otherwise decide the marks.
        memo.SetSel(2, 2);
        for (const auto& other : commands) {
            const CCmdUI ui = update(other.command);
            EXPECT_TRUE(ui.m_bEnabled);
            // Of the three commands only the one just applied may carry the mark.
            EXPECT_EQ(ui.m_bRadio, other.command == c.command);
        }
    }
    // A read-only memo must offer none of the alignment commands.
    memo.SetReadOnly(TRUE);
    for (const auto& c : commands) EXPECT_FALSE(update(c.command).m_bEnabled);
}
