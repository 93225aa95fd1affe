// CHtmlView: a read-only page view over QTextBrowser for pages the program downloaded. It shows
// one local file in the Big5 code page and nothing else: it runs no scripts, loads no images,
// style sheets or frames (local or remote) and follows no links. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/NativeCtrl.h"

class CHtmlView : public CNativeCtrl {
    DECLARE_DYNAMIC(CHtmlView)

public:
    CHtmlView() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Shows the file's page; FALSE (and an empty page) when it cannot be read.
    BOOL Navigate(const std::string& path);
    // Shows a page of the program's own (Big5 bytes) that no file holds.
    void ShowPage(const std::string& page);
    // The file shown last, and the page's text as shown.
    const std::string& GetShownPath() const { return m_strPath; }
    std::string GetShownText() const;
    // Resources the page named and the view refused to load.
    int GetRefusedLoads() const;

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    std::string m_strPath;
};
