// CHtmlView: a read-only page view over QTextBrowser for pages the program downloaded. It shows
// one local file in the Big5 code page and nothing else: it runs no scripts, loads no images,
// style sheets or frames (local or remote) and follows no links. Two options widen that for
// pages the program shows as pages: pictures from the page's own folder, and http/https links
// handed to the desktop's opener. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/NativeCtrl.h"

class CHtmlView : public CNativeCtrl {
    DECLARE_DYNAMIC(CHtmlView)

public:
    enum : DWORD {
        kFolderImages = 1,  // pictures in the shown file's folder (or below it)
        kWebLinks = 2,      // a click on an http/https link goes to CShell
    };

    CHtmlView() = default;
    // Set before Create.
    void SetPageOptions(DWORD options) { m_dwOptions = options; }

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Shows the file's page; FALSE (and an empty page) when it cannot be read.
    BOOL Navigate(const std::string& path);
    // Shows a page of the program's own (Big5 bytes) that no file holds.
    void ShowPage(const std::string& page);
    // The file shown last, and the page's text as shown.
    const std::string& GetShownPath() const { return m_strPath; }
    std::string GetShownText() const;
    // The distinct resources the page named and the view refused to load.
    int GetRefusedLoads() const;

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    std::string m_strPath;
    DWORD m_dwOptions = 0;
};
