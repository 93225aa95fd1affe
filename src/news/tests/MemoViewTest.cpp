// The account book's memo pane as the account book frame makes it (the view registered for its
// slot), on accounts of a temporary User folder; the tree's calls are made directly, the
// questions answered by the recording sink.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/WindowRegistry.h"
#include "invest/InvestVar.h"
#include "invest/Invester.h"
#include "news/MemoView.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiPump.h"
#include "res/NewsRes.h"
#include "res/WidgetDialogRes.h"

namespace {

namespace fs = std::filesystem;

// Written by the Windows program: a bold first line, then a red and centred one.
const std::string kFixture = std::string(LANWISP_TEST_DATA) + "/Memo.IMM";
// Each paragraph ends in CR LF here, the last one too, so text typed at the end of the loaded memo
// lands on a line of its own.
const std::string kFixtureText = "買進 2330\r\n停損\r\n";
const std::string kAlphaQuestion = "[Alpha]的投資備忘錄已改變,是否存檔?";

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file,
// so the pane can load it on the next line. An existing file is replaced.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Two accounts keep their memos in one temporary folder, and the pane hands back the very account
// pointer it was given, so TearDown closes the pane before the members are destroyed.
class MemoViewTest : public ::testing::Test {
protected:
    // The sink goes in before the pane exists, so that boxes raised while it is created are
    // recorded too.
    void SetUp() override
    {
        m_previous = SetUiSink(&m_sink);
        for (CInvester* account : {&m_alpha, &m_beta}) account->SetFolder(m_dir.Path() + "/");
        OpenPane();
    }
    void TearDown() override
    {
        // A test may end with a changed memo, and closing then asks about it; No lets the pane go
        // without writing. The previous sink returns only after that, as the question has to reach
        // m_sink.
        m_sink.SetMessageBoxAnswer(IDNO);
        ClosePane();
        SetUiSink(m_previous);
    }

    // The pane in a frame of its own, as the account book frame makes it.
    void OpenPane()
    {
        CCreateContext context;
        context.m_pNewViewClass = CWindowRegistry::FindView(EViewSlot::memo);
        m_pFrame = new CFrameWnd;
        // A failed ASSERT leaves only this helper. SetUp calls it last, so gtest then skips the
        // test body and still runs TearDown, where ClosePane copes with whatever was made.
        ASSERT_TRUE(m_pFrame->Create(nullptr, "memo", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0,
                                     &context));
        m_pFrame->InitialUpdateFrame(nullptr, TRUE);
        PumpUiEvents();
        m_pView = dynamic_cast<CMemoView*>(m_pFrame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
    }
    // Can be called again after the pane has gone, as TearDown does when a test closed it itself:
    // the null m_pFrame skips the destroying. Events are pumped afterwards so that work posted by
    // the closing gets its turn.
    void ClosePane()
    {
        if (m_pFrame) m_pFrame->DestroyWindow();
        PumpUiEvents();
        m_pFrame = nullptr;
        m_pView = nullptr;
    }

    CRichEditCtrl& Edit() { return m_pView->GetRichEditCtrl(); }
    std::string Text() { return Edit().GetWindowText(); }
    // Replacing an empty selection inserts, so the text is appended: the fixture becomes
    // kFixtureText + " added". The change goes through the edit control and sets its modify flag.
    void Type(const char* text)
    {
        const LONG end = Edit().GetTextLength();
        Edit().SetSel(end, end);
        Edit().ReplaceSel(text, TRUE);
    }
    // What the boxes said since the last call.
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : m_sink.Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        // Emptying the record lets a bare Boxes() call discard the boxes of the preparation. The
        // answer set for later boxes stays.
        m_sink.Clear();
        return texts;
    }
    // The state the frame's menu and toolbar would show for the command.
    CCmdUI Update(UINT nID)
    {
        CCmdUI ui;
        ui.m_nID = nID;
        m_pFrame->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID, 0); }
    CHARFORMAT FormatAt(LONG nChar)
    {
        CHARFORMAT cf{sizeof(CHARFORMAT), 0, 0, 0, 0, 0, 0, 0, {}};
        Edit().SetSel(nChar, nChar + 1);
        Edit().GetSelectionCharFormat(cf);
        return cf;
    }
    WORD AlignmentAt(LONG nChar)
    {
        PARAFORMAT pf{};
        // Rich edit calls tell the version of the structure by its size, so it is filled in first.
        // Alignment belongs to the paragraph, hence an empty selection inside it is enough.
        pf.cbSize = sizeof pf;
        Edit().SetSel(nChar, nChar);
        Edit().GetParaFormat(pf);
        return pf.wAlignment;
    }
    // The fixture's formats: bold "買進", the plain code, red centred "停損".
    void ExpectFixtureFormats()
    {
        EXPECT_EQ(Text(), kFixtureText);
        EXPECT_NE(FormatAt(0).dwEffects & CFE_BOLD, 0u);
        EXPECT_EQ(FormatAt(4).dwEffects & CFE_BOLD, 0u);
        EXPECT_EQ(AlignmentAt(0), PFA_LEFT);
        // The control counts a paragraph break as one position though Text() shows it as two
        // characters: 7 for "買進 2330" plus 1 gives 8. Position 4 above is the second digit of
        // 2330.
        const LONG stop = 8;  // "買進 2330" and the break
        EXPECT_EQ(FormatAt(stop).crTextColor, RGB(255, 0, 0));
        EXPECT_EQ(FormatAt(stop).dwEffects & CFE_BOLD, 0u);
        EXPECT_EQ(AlignmentAt(stop), PFA_CENTER);
    }

    CTempDir m_dir;
    CRecordingUiSink m_sink;
    CUiSink* m_previous = nullptr;
    CInvester m_alpha{"Alpha"};
    CInvester m_beta{"Beta"};
    CFrameWnd* m_pFrame = nullptr;
    CMemoView* m_pView = nullptr;
};

}  // namespace

TEST_F(MemoViewTest, TheViewOfTheMemoSlotRecordsItselfForTheTreeWhileItLives)
{
    EXPECT_EQ(CWindowRegistry::FindView(EViewSlot::memo), RUNTIME_CLASS(CMemoView));
    EXPECT_EQ(CInvestVar::Get().m_pMemoView, m_pView);
    EXPECT_EQ(m_pView->GetAccount(), nullptr);
    EXPECT_NE(Edit().GetStyle() & ES_READONLY, 0u);  // no account: nothing to type into
    ClosePane();
    EXPECT_EQ(CInvestVar::Get().m_pMemoView, nullptr);
}

TEST_F(MemoViewTest, AMemoOfTheWindowsProgramKeepsItsTextAndFormatsThroughASave)
{
    WriteBytes(m_alpha.GetMemoPath(), ReadBytes(kFixture));
    EXPECT_TRUE(m_pView->SetAccount(&m_alpha));
    ExpectFixtureFormats();
    EXPECT_FALSE(Edit().GetModify());
    EXPECT_TRUE(m_pView->Save());
    const std::string saved = ReadBytes(m_alpha.GetMemoPath());
    // In RTF \pard resets the paragraph and \qc centres it, so the alignment is in the file and
    // not only in the control.
    EXPECT_NE(saved.find("\\pard\\qc "), std::string::npos);
    // Saving goes by way of a .tmp file beside the memo; none may be left behind after success.
    EXPECT_FALSE(fs::exists(m_alpha.GetMemoPath() + ".tmp"));

    // Beta has no memo file: that loads as an empty pane without a box, and drops the formats held
    // for alpha, so the next load must take them from the file.
    EXPECT_TRUE(m_pView->SetAccount(&m_beta));
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(m_pView->SetAccount(&m_alpha));
    ExpectFixtureFormats();
    EXPECT_TRUE(m_pView->Save());
    // Loading and saving again gives the same bytes, so repeated saves do not let the file drift.
    EXPECT_EQ(ReadBytes(m_alpha.GetMemoPath()), saved);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MemoViewTest, AChangedMemoIsOfferedForSavingWhateverIsChosenNext)
{
    WriteBytes(m_beta.GetMemoPath(), "{\\rtf1 Beta's}");
    struct {
        const char* name;
        CInvester* next;  // the tree passes the account for a holding of it too
        int answer;
        std::string shown;
    } const cases[] = {
        {"another account, yes", &m_beta, IDYES, "Beta's"},
        {"another account, no", &m_beta, IDNO, "Beta's"},
        {"the same account or a holding of it, yes", &m_alpha, IDYES, kFixtureText + " added"},
        {"the same account or a holding of it, no", &m_alpha, IDNO, kFixtureText},
        {"the root, yes", nullptr, IDYES, ""},
        {"the root, no", nullptr, IDNO, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(m_alpha.GetMemoPath(), ReadBytes(kFixture));
        ASSERT_TRUE(m_pView->SetAccount(&m_alpha));
        Type(" added");
        Boxes();
        m_sink.SetMessageBoxAnswer(c.answer);
        // Choosing alpha again also reloads from the file: after Yes that is the text just saved
        // with the addition, after No the old text without it.
        EXPECT_TRUE(m_pView->SetAccount(c.next));
        EXPECT_EQ(Boxes(), std::vector<std::string>{kAlphaQuestion});
        EXPECT_EQ(Text(), c.shown);
        EXPECT_EQ(m_pView->GetAccount(), c.next);
        EXPECT_FALSE(Edit().GetModify());
        EXPECT_EQ((Edit().GetStyle() & ES_READONLY) != 0, c.next == nullptr);
        if (c.answer == IDNO) {
            EXPECT_EQ(ReadBytes(m_alpha.GetMemoPath()), ReadBytes(kFixture));
        }
        // Leaves no account shown, so the next case loads the alpha file it has newly written.
        m_pView->SetAccount(nullptr);
    }
    // Yes kept the addition in the file.
    WriteBytes(m_alpha.GetMemoPath(), ReadBytes(kFixture));
    m_pView->SetAccount(&m_alpha);
    Type(" added");
    m_sink.SetMessageBoxAnswer(IDYES);
    m_pView->SetAccount(nullptr);
    m_pView->SetAccount(&m_alpha);
    EXPECT_EQ(Text(), kFixtureText + " added");
}

TEST_F(MemoViewTest, AnUnchangedMemoGoesWithoutAQuestion)
{
    WriteBytes(m_alpha.GetMemoPath(), ReadBytes(kFixture));
    m_pView->SetAccount(&m_alpha);
    m_pView->SetAccount(&m_beta);
    m_pView->SetAccount(&m_alpha);
    m_pView->SetAccount(nullptr);
    ClosePane();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MemoViewTest, TheSaveCommandIsOnlyForAChangeSinceTheLastLoadOrSave)
{
    EXPECT_FALSE(Update(ID_SAVE_MEMO).m_bEnabled);  // no account
    m_pView->SetAccount(&m_alpha);
    ASSERT_FALSE(fs::exists(m_alpha.GetMemoPath()));
    EXPECT_FALSE(Update(ID_SAVE_MEMO).m_bEnabled);
    Type("第一筆");
    EXPECT_TRUE(Update(ID_SAVE_MEMO).m_bEnabled);
    Command(ID_SAVE_MEMO);
    EXPECT_TRUE(fs::exists(m_alpha.GetMemoPath()));
    EXPECT_FALSE(Update(ID_SAVE_MEMO).m_bEnabled);

    // A new format, as a new alignment, is a change too.
    CHARFORMAT bold{sizeof(CHARFORMAT), CFM_BOLD, CFE_BOLD, 0, 0, 0, 0, 0, {}};
    Edit().SetSel(0, 1);
    Edit().SetSelectionCharFormat(bold);
    EXPECT_TRUE(Update(ID_SAVE_MEMO).m_bEnabled);
    Command(ID_SAVE_MEMO);
    EXPECT_FALSE(Update(ID_SAVE_MEMO).m_bEnabled);
    // Acts on the selection left by SetSel(0, 1) above, which Update and Command do not move.
    Command(ID_PARA_RIGHT);
    EXPECT_TRUE(Update(ID_SAVE_MEMO).m_bEnabled);
    Command(ID_SAVE_MEMO);

    m_pView->SetAccount(nullptr);
    EXPECT_FALSE(Update(ID_SAVE_MEMO).m_bEnabled);
    m_pView->SetAccount(&m_alpha);
    EXPECT_EQ(Text(), "第一筆");
    EXPECT_NE(FormatAt(0).dwEffects & CFE_BOLD, 0u);
    EXPECT_EQ(AlignmentAt(0), PFA_RIGHT);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MemoViewTest, AMemoThatCannotBeWrittenStaysChangedAndTheOldFileWhole)
{
    WriteBytes(m_alpha.GetMemoPath(), ReadBytes(kFixture));
    m_pView->SetAccount(&m_alpha);
    Type(" added");
    // A read-only folder stops only other users than the super-user; a folder where the
    // temporary file would go stops both.
    const bool bReadOnlyFolder = ::geteuid() != 0;
    if (bReadOnlyFolder) ::chmod(m_dir.Path().c_str(), 0555);
    else fs::create_directory(m_alpha.GetMemoPath() + ".tmp");
    const std::string failure = "寫檔案失敗: " + m_alpha.GetMemoPath() + "\"";

    EXPECT_FALSE(m_pView->Save());
    EXPECT_EQ(Boxes(), std::vector<std::string>{failure});
    // The flag survives the failed save, which keeps the command enabled for another try and the
    // question for a later switch.
    EXPECT_TRUE(Edit().GetModify());
    EXPECT_TRUE(Update(ID_SAVE_MEMO).m_bEnabled);

    // Yes to the question while the file cannot be written keeps the memo and its account.
    m_sink.SetMessageBoxAnswer(IDYES);
    // The save that Yes asks for fails, so the switch is refused: the question comes first, then
    // the failure, and alpha stays with the typed text.
    EXPECT_FALSE(m_pView->SetAccount(&m_beta));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kAlphaQuestion, failure}));
    EXPECT_EQ(m_pView->GetAccount(), &m_alpha);
    EXPECT_EQ(Text(), kFixtureText + " added");
    EXPECT_TRUE(Edit().GetModify());

    // The obstacle is removed before any more saving, and the file is compared before the next
    // SetAccount, whose remembered Yes writes the addition.
    if (bReadOnlyFolder) ::chmod(m_dir.Path().c_str(), 0755);
    else fs::remove(m_alpha.GetMemoPath() + ".tmp");
    EXPECT_EQ(ReadBytes(m_alpha.GetMemoPath()), ReadBytes(kFixture));
    EXPECT_TRUE(m_pView->SetAccount(&m_beta));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kAlphaQuestion});
    m_pView->SetAccount(&m_alpha);
    EXPECT_EQ(Text(), kFixtureText + " added");
}

TEST_F(MemoViewTest, APlainTextMemoLoadsAsItsText)
{
    WriteBytes(m_alpha.GetMemoPath(), "\xA5\x78\xBF\x6E\xB9\x71\r\n\xB0\xB1\xB7\x6C 600");  // 台積電, 停損 600
    m_pView->SetAccount(&m_alpha);
    EXPECT_EQ(Text(), "台積電\r\n停損 600");
    EXPECT_FALSE(Edit().GetModify());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MemoViewTest, AMemoThatCannotBeReadLeavesThePaneEmptyAndIsNotSavedOver)
{
    fs::create_directory(m_alpha.GetMemoPath());
    m_pView->SetAccount(&m_alpha);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"讀檔案失敗: " + m_alpha.GetMemoPath() + "\""});
    // The account is shown but nothing counts as changed, so neither the command nor the switch to
    // beta writes to the path that could not be read.
    EXPECT_FALSE(Update(ID_SAVE_MEMO).m_bEnabled);
    m_pView->SetAccount(&m_beta);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(fs::is_directory(m_alpha.GetMemoPath()));
}

TEST_F(MemoViewTest, ClosingThePaneAsksAboutAChangedMemo)
{
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        // SetUp made the pane for the first pass; the second needs a new one because ClosePane
        // cleared the pointers.
        if (!m_pFrame) OpenPane();
        WriteBytes(m_alpha.GetMemoPath(), ReadBytes(kFixture));
        m_pView->SetAccount(&m_alpha);
        Type(" added");
        m_sink.SetMessageBoxAnswer(answer);
        ClosePane();
        EXPECT_EQ(Boxes(), std::vector<std::string>{kAlphaQuestion});
        EXPECT_EQ(ReadBytes(m_alpha.GetMemoPath()).find("added") != std::string::npos, answer == IDYES);
    }
}
