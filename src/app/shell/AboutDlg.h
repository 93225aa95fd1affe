// CAboutDlg: the about box (dialog 100, command 57664): the product name, version and build, the
// rights line, the data notice and the home-page line; it closes only through its button or the
// close box (Escape and Enter are swallowed). User-interface thread.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CAboutDlg : public CDialog {
public:
    static constexpr const char* kProduct = "Lanwisp";
    static constexpr const char* kVersion = "5.2";
    static constexpr const char* kBuildStamp = "230612";

    explicit CAboutDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    CMyButton m_btnOk;
    CFont m_productFont;
    CBitmap m_logo;
};
