// The company text window's place in the program: its two views in the company text frame.
// With them registered, the shell's "F10基本資料" (32863), layouts and the status window's
// company events open the window, and the F10 data gathering reads the profile texts. The
// program keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "datamanager/TxtDataManageEntry.h"
#include "news/CompanyProfile.h"
#include "news/StkTxtTabView.h"
#include "news/StkTxtView.h"
#include "settings/SystemOptions.h"

namespace {

tagCOMPANY_TEXT_VIEW ViewEntries()
{
    tagCOMPANY_TEXT_VIEW entries;
    entries.shownText = [](std::string& text) {
        CStkTxtView* view = CStkTxtView::Get();
        if (view != nullptr) text = view->m_strFullText;
        return view != nullptr;
    };
    entries.select = [](size_t at, size_t bytes) {
        if (CStkTxtView* view = CStkTxtView::Get())
            view->GetRichEditCtrl().SetSel(CTxtView::Utf16Units(view->m_strFullText, at),
                                           CTxtView::Utf16Units(view->m_strFullText, at + bytes));
    };
    entries.showNext = [] {
        if (CStkTxtView* view = CStkTxtView::Get()) view->GoTo(view->GetCurIndex() + 1);
    };
    return entries;
}

tagTXT_VIEW_LOOK TextViewLook()
{
    const tagTEXT_VIEW_OPTIONS& shown = g_Options.TextView;
    return tagTXT_VIEW_LOOK{shown.crBack, shown.crText, shown.strFontFace, shown.nFontHeight};
}

}  // namespace

extern "C" const bool lanwisp_stktxt_window_registration = [] {
    CWindowRegistry::RegisterView(EViewSlot::stkTxtTab, RUNTIME_CLASS(CStkTxtTabView));
    CWindowRegistry::RegisterView(EViewSlot::stkTxt, RUNTIME_CLASS(CStkTxtView));
    SetCompanyTextBuilder([](const StkHandle& stk, std::string& text) { return BuildCompanyProfile(stk, text) != FALSE; });
    SetCompanyTextView(ViewEntries());
    // Every text view (the news view's too) takes its colours and font from the options.
    CTxtView::SetLookSource(TextViewLook);
    return true;
}();
