#include "app/shell/ShowMyMsgBox.h"

#include "widgets/MyMsgBox.h"

void ShowMyMsgBox(const std::string& title, const std::string& text, CWnd* owner)
{
    auto* box = new CMyMsgBox(owner);
    box->SetMessage(text);
    if (!box->ShowModeless()) {
        delete box;
        return;
    }
    box->SetWindowText(title.c_str());
}
