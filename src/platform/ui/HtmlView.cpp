#include "platform/ui/HtmlView.h"

#include <QTextBrowser>
#include <QUrl>

#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/ui/HostedWidget.h"

IMPLEMENT_DYNAMIC(CHtmlView, CNativeCtrl)

namespace {

constexpr size_t kMaxPageBytes = 16u << 20;

// Every resource a page names (images, style sheets, frames) is refused, so showing a page
// never touches the network or another file.
class CLocalPageBrowser : public QTextBrowser {
public:
    QVariant loadResource(int, const QUrl&) override
    {
        ++m_nRefused;
        return QVariant();
    }
    int m_nRefused = 0;
};

using CHostedBrowser = CHostedWidget<CLocalPageBrowser>;

}  // namespace

BOOL CHtmlView::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LanwispHtmlView", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CHtmlView::MakeWidget(const CREATESTRUCT&)
{
    auto* browser = new CHostedBrowser(m_hWnd);
    browser->setReadOnly(true);
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setUndoRedoEnabled(false);
    return browser;
}

BOOL CHtmlView::Navigate(const std::string& path)
{
    m_strPath = path;
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    std::string bytes;
    const bool read = CFile::ReadAll(path, bytes, kMaxPageBytes);
    if (browser != nullptr)
        browser->setHtml(read ? QString::fromStdString(Cp950ToUtf8(bytes)) : QString());
    return read ? TRUE : FALSE;
}

void CHtmlView::ShowPage(const std::string& page)
{
    m_strPath.clear();
    if (auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget()))
        browser->setHtml(QString::fromStdString(Cp950ToUtf8(page)));
}

std::string CHtmlView::GetShownText() const
{
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    return browser != nullptr ? browser->toPlainText().toStdString() : std::string();
}

int CHtmlView::GetRefusedLoads() const
{
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    return browser != nullptr ? browser->m_nRefused : 0;
}
