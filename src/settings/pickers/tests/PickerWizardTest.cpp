// Typing in the security and block pickers: the characters go to the keyboard wizard (a
// scripted one of the test's) with the picker's kind and digits allowed; its choice is the
// pick and closes the picker with OK.
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/KeyboardWizard.h"
#include "PickerDriver.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

using settest::RunModal;
using settest::TreeOf;

struct tagASKED {
    UINT ch;
    int kinds;
    BOOL digits;
};

class PickerWizardTest : public ::testing::Test {
protected:
    PickerWizardTest()
    {
        // 'x' is still being typed; '1' chooses; '+' is left to the picker.
        m_previous = SetKeyboardWizard(
            [this](CWnd&, UINT ch, UINT, UINT, int kinds, BOOL digits, tagKBD_WIZARD_CHOICE& choice) {
                asked.push_back({ch, kinds, digits});
                if (ch == '+') return false;
                if (ch == '1') {
                    choice.nKind = kinds;
                    choice.stk = chosenStk;
                    choice.pBlock = chosenBlock;
                }
                return true;
            });
    }
    ~PickerWizardTest() override { SetKeyboardWizard(m_previous); }

    // Types the characters into the picker's tree, as the user would with the tree focused.
    static void Type(CDialog& dialog, const char* text)
    {
        for (const char* p = text; *p; ++p) {
            MSG msg{TreeOf(dialog).GetSafeHwnd(), WM_CHAR, static_cast<WPARAM>(*p), 0x00020001, 0, {}};
            dialog.PreTranslateMessage(&msg);
        }
    }

    CBlockStore store;
    StkHandle chosenStk = store.Block("上市", "股票")->GetStks().back();
    CStkBlock* chosenBlock = store.Block("觀察", "傳產");
    std::vector<tagASKED> asked;
    KeyboardWizardFn m_previous;
};

TEST_F(PickerWizardTest, TheSecurityPickerTakesTheChosenSecurity)
{
    CSeleStkDlg dlg;
    bool stillOpen = false;
    EXPECT_EQ(RunModal(dlg, [&](CDialog& d) {
                  Type(d, "x+");
                  stillOpen = d.IsWindowVisible() != FALSE;
                  Type(d, "1");
              }),
              IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dlg.GetSelectedStock(), chosenStk);
    ASSERT_EQ(asked.size(), 3u);
    for (const tagASKED& a : asked) {
        EXPECT_EQ(a.kinds, KBD_STK) << a.ch;
        EXPECT_TRUE(a.digits) << a.ch;
    }
}

TEST_F(PickerWizardTest, TheBlockPickerTakesTheChosenBlockAndCloses)
{
    CSeleStkBlkDlg dlg;
    EXPECT_EQ(RunModal(dlg, [&](CDialog& d) { Type(d, "x1"); }), IDOK);
    EXPECT_EQ(dlg.GetSelectedBlock(), chosenBlock);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.back().kinds, KBD_BLOCK);
    EXPECT_TRUE(asked.back().digits);
}

}  // namespace
