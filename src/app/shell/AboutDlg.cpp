#include "app/shell/AboutDlg.h"

#include <string>

#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/Static.h"
#include "platform/ui/VirtualKeys.h"
#include "res/ShellDialogRes.h"
#include "res/WidgetPictures.h"

namespace {

constexpr const char* kRights = "Copyright (C) Lanwisp 開發團隊. 保留所有權利.";
constexpr const char* kNotice =
    "本軟體所提供之行情資料來自本公司，其來源為臺灣證券交易所、證券櫃檯買賣中心及臺灣期貨交易所。"
    "使用者須遵守各交易所有關行情資料使用之規定。所有資料及分析結果僅供參考，不作為投資決策之依據。";

}  // namespace

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_VERSION, (std::string(kProduct) + " V" + kVersion + "." + kBuildStamp).c_str());
    CRect client;
    GetClientRect(&client);
    if (CWnd* product = GetDlgItem(IDC_ABOUT_PRODUCT)) {
        product->SetWindowText((std::string(kProduct) + " v" + kVersion).c_str());
        LOGFONT font{};
        if (CFont* dialogFont = GetFont()) dialogFont->GetLogFont(&font);
        font.lfHeight = font.lfHeight * 4 / 3;
        font.lfWeight = FW_BOLD;
        m_productFont.CreateFontIndirect(&font);
        product->SetFont(&m_productFont);
        product->MoveWindow(78, 24, client.Width() - 90, 24);
    }
    if (CWnd* version = GetDlgItem(IDC_ABOUT_VERSION)) version->MoveWindow(78, 54, 200, 15);
    auto place = [this](UINT id, const char* text, int x, int y) {
        CWnd* control = GetDlgItem(id);
        if (!control) return;
        control->SetWindowText(text);
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (x >= 0) control->MoveWindow(x, y, rect.Width(), rect.Height());
    };
    place(IDC_ABOUT_RIGHTS, kRights, 78, 78);
    place(IDC_ABOUT_NOTICE, kNotice, -1, 0);
    place(IDC_ABOUT_HOME, "產品首頁: ", 78, 102);
    if (auto* logo = dynamic_cast<CStatic*>(GetDlgItem(IDC_ABOUT_LOGO)); logo && AfxLoadBitmap(&m_logo, IDB_ABOUT_LOGO))
        logo->SetBitmap(&m_logo);
    m_btnOk.SetImage(IDB_BUTTON_OK);
    m_btnOk.SetWindowText("關閉");
    return TRUE;
}

BOOL CAboutDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
