// The about box, offscreen, through the modal hook.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/AboutDlg.h"
#include "platform/ui/Static.h"
#include "platform/ui/VirtualKeys.h"
#include "res/ShellDialogRes.h"

namespace {

TEST(AboutDlg, ShowsTheProductVersionAndBuildAndClosesOnlyThroughItsButton)
{
    std::string product, version, button;
    // Each flag starts at the opposite of what is expected, so the test fails if the hook never
    // runs.
    bool escapeTaken = false, enterTaken = false, otherTaken = true, logo = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        dialog.GetDlgItemText(IDC_ABOUT_PRODUCT, product);
        dialog.GetDlgItemText(IDC_ABOUT_VERSION, version);
        dialog.GetDlgItemText(IDOK, button);
        auto* picture = dynamic_cast<CStatic*>(dialog.GetDlgItem(IDC_ABOUT_LOGO));
        logo = picture && picture->GetBitmap() != nullptr;
        // Calls the dialog's key filter directly. TRUE means the key is swallowed before dispatch,
        // so Escape and Enter cannot close the box, while an ordinary letter passes through.
        auto taken = [&](WPARAM key) {
            MSG msg{dialog.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
            return dialog.PreTranslateMessage(&msg) != FALSE;
        };
        escapeTaken = taken(VK_ESCAPE);
        enterTaken = taken(VK_RETURN);
        otherTaken = taken('A');
        // Ends the modal loop; without it DoModal would not return.
        dialog.EndDialog(IDOK);
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    // The hook refers to this test's locals, so it must be gone before they are.
    CDialog::SetModalHook({});
    EXPECT_EQ(product, "Lanwisp v5.2");
    EXPECT_EQ(version, "Lanwisp V5.2.230612");
    EXPECT_EQ(button, "關閉");
    EXPECT_TRUE(escapeTaken);
    EXPECT_TRUE(enterTaken);
    EXPECT_FALSE(otherTaken);
    EXPECT_TRUE(logo);
}

}  // namespace
