/*
 * Moves the ticker's settings between the dialog's controls and its public members, checking the
 * limits on the way; the saved options are not touched here.
 */
#include "quotelist/ticker/ScrollOptionDlg.h"

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputApi.h"
#include "res/TickerRes.h"

BEGIN_MESSAGE_MAP(CScrollOptionDlg, CDialog)
    ON_BN_CLICKED(IDC_SCROLL_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CScrollOptionDlg::CScrollOptionDlg(CWnd* pParent) : CDialog(IDD_SCROLL_OPTION, pParent) {}

// Serves both directions, filling the controls and reading them back. The radio groups give the
// position of the chosen button, counted from 0, so the button order has to match the values of
// CScrollCtrl's content and direction enums.
void CScrollOptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCROLL_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Text(pDX, IDC_SCROLL_ELAPSE, m_nElapse);
    DDV_MinMaxInt(pDX, m_nElapse, kMinElapse, kMaxElapse);
    DDX_Radio(pDX, IDC_SCROLL_KIND_NEWS, m_nMsgType);
    DDX_Radio(pDX, IDC_SCROLL_HORIZONTAL, m_nScrollType);
    DDX_Text(pDX, IDC_SCROLL_LENGTH, m_nLength);
    DDV_MinMaxInt(pDX, m_nLength, kMinLength, GetSystemMetrics(SM_CXSCREEN));
    DDX_Text(pDX, IDC_SCROLL_HEIGHT, m_nHeight);
    DDV_MinMaxInt(pDX, m_nHeight, kMinHeight, kMaxHeight);
    DDX_Text(pDX, IDC_SCROLL_NEWS_SUB, m_strSubTypeNews);
    DDV_MaxChars(pDX, m_strSubTypeNews, kSubFolderChars);
    DDX_Text(pDX, IDC_SCROLL_FILE, m_strFileName);
}

void CScrollOptionDlg::OnBrowse()
{
    CFileDialog dlg(TRUE, "*.TXT", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "文字檔案(*.TXT)|*.TXT||", this);
    // Only the edit field changes; m_strFileName takes the path when the fields are read back on
    // OK.
    if (dlg.DoModal() == IDOK) SetDlgItemText(IDC_SCROLL_FILE, dlg.GetPathName().c_str());
}
