// The company text window's place in the program: its two views in the company text frame.
// With them registered, the shell's "F10基本資料" (32863), layouts and the status window's
// company events open the window, and the F10 data gathering reads the profile texts. The
// program keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "datamanager/TxtDataManageEntry.h"
#include "news/CompanyProfile.h"
#include "news/StkTxtTabView.h"
#include "news/StkTxtView.h"

extern "C" const bool lanwisp_stktxt_window_registration = [] {
    CWindowRegistry::RegisterView(EViewSlot::stkTxtTab, RUNTIME_CLASS(CStkTxtTabView));
    CWindowRegistry::RegisterView(EViewSlot::stkTxt, RUNTIME_CLASS(CStkTxtView));
    SetCompanyTextBuilder([](const StkHandle& stk, std::string& text) { return BuildCompanyProfile(stk, text) != FALSE; });
    return true;
}();
