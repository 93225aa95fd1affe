// CScrollOptionDlg: the ticker's settings "跑馬燈設定": the interval (50 to 500 ms), the content,
// the direction, the window's length (100 to the screen width) and height (20 to 200), the news
// sub-folder (at most 60 characters) and the text file, which "選擇" picks. The caller fills the
// members and, after OK, writes them where they belong. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CScrollOptionDlg : public CDialog {
public:
    static constexpr int kMinElapse = 50;
    static constexpr int kMaxElapse = 500;
    static constexpr int kMinLength = 100;
    static constexpr int kMinHeight = 20;
    static constexpr int kMaxHeight = 200;
    static constexpr int kSubFolderChars = 60;

    explicit CScrollOptionDlg(CWnd* pParent);

    int m_nElapse = 200;
    int m_nMsgType = 0;
    int m_nScrollType = 0;
    int m_nLength = 0;
    int m_nHeight = 0;
    std::string m_strSubTypeNews;
    std::string m_strFileName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();

private:
    DECLARE_MESSAGE_MAP()

    CMyButton m_btnBrowse;
    CMyButton m_btnOk;
    CMyButton m_btnCancel;
};
