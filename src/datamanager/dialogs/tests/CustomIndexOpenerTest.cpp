/*
 * Checks the way from the program's two edit commands to the custom index dialog. A new index is
 * asked for through CCustomIndexEditor, an existing one through the editCustomIndex function of
 * CQuoteListTools. A test stores the command in m_run and calls Opened, which runs it with a modal
 * hook set, so the dialog is handled inside the command. The number of dialogs shown and the
 * command's result are then compared with the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/CustomIndexEditor.h"
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "EditorFixture.h"
#include "datamanager/dialogs/CustomIndexOpener.h"
#include "quotelist/QuoteListTools.h"

namespace {

class CustomIndexOpenerTest : public EditorFixture {
protected:
    // Every modal dialog the opener shows, answered by answer.
    int Opened(const std::function<void(CCustomIndexDlg&)>& answer)
    {
        int opened = 0;
        // Dialogs of other classes are counted too but get no answer, so an unexpected one shows
        // up in the returned number.
        CDialog::SetModalHook([&](CDialog& shown) {
            ++opened;
            if (auto* dlg = dynamic_cast<CCustomIndexDlg*>(&shown)) answer(*dlg);
        });
        m_run();
        // The hook refers to locals of this call, so it must be gone before they are.
        CDialog::SetModalHook({});
        return opened;
    }
    // Must be set before Opened is called, because calling an empty std::function throws.
    std::function<void()> m_run;
};

// The test body installs neither entry; both must already lead to an editor.
TEST_F(CustomIndexOpenerTest, TheProgramFindsTheEditorForBothCommands)
{
    EXPECT_NE(dynamic_cast<CCustomIndexOpener*>(CCustomIndexEditor::Get()), nullptr);
    EXPECT_TRUE(static_cast<bool>(CQuoteListTools::Get().editCustomIndex));
}

TEST_F(CustomIndexOpenerTest, ANewIndexIsKeptOnlyAfterOk)
{
    // Starts as true, so the false after the cancel has to come from the command.
    bool kept = true;
    m_run = [&] { kept = CCustomIndexEditor::Get()->EditNewIndex(); };
    EXPECT_EQ(Opened([](CCustomIndexDlg& d) { d.EndDialog(IDCANCEL); }), 1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(m_store->GetCustomIndexCount(), 1);
    // The proposed name again contains AA02, the first free code: the cancelled attempt has not
    // used it up.
    Opened([&](CCustomIndexDlg& d) {
        EXPECT_EQ(dlgtest::Text(d, IDC_CIDX_NAME), "新指數AA02");
        d.GetModel().AddStks({Stk("TW2002")});
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(kept);
    EXPECT_EQ(m_store->GetCustomIndexCount(), 2);
}

// An index with an account number is refused with a message before a dialog opens. One that
// follows a block is first given the block's current members, and that stays even though the
// dialog is not confirmed.
TEST_F(CustomIndexOpenerTest, AnAccountIndexIsRefusedAndAFollowingIndexSynchronisedFirst)
{
    CCustomIndex* account = AddIndex("II01", {"TW2002"});
    account->m_nAccountIndex = 1;
    bool changed = true;
    m_run = [&] { changed = CQuoteListTools::Get().editCustomIndex(*account); };
    EXPECT_EQ(Opened([](CCustomIndexDlg&) {}), 0);
    EXPECT_FALSE(changed);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"不能修改投資指數，請到投資管理中更新"});

    // Following is switched on directly in the index without touching its members, so it still
    // holds its old two when the command starts.
    m_pIndex->m_bFollowBlock = true;
    m_pIndex->m_strBlockName = m_pBlock->GetName();
    m_pIndex->m_pBlock = m_pBlock;
    int draftMembers = 0;
    m_run = [&] { changed = CQuoteListTools::Get().editCustomIndex(*m_pIndex); };
    // The draft is counted while the dialog is up. Three members there show that the synchronising
    // came before the dialog copied the index.
    EXPECT_EQ(Opened([&](CCustomIndexDlg& d) { draftMembers = d.GetModel().GetMemberCount(); }), 1);
    EXPECT_FALSE(changed);
    EXPECT_EQ(m_pIndex->GetSize(), 3);  // the block's three stocks, not the index it holds
    EXPECT_EQ(draftMembers, 3);
}

}  // namespace
