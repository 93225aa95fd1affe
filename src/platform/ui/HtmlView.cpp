#include "platform/ui/HtmlView.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/sys/Shell.h"
#include "platform/ui/HostedWidget.h"

IMPLEMENT_DYNAMIC(CHtmlView, CNativeCtrl)

namespace {

constexpr size_t kMaxPageBytes = 16u << 20;

// Every resource a page names (style sheets, frames, remote pictures) is refused, so showing a
// page never touches the network; pictures come only from the page's folder, when allowed.
class CLocalPageBrowser : public QTextBrowser {
public:
    QVariant loadResource(int type, const QUrl& url) override
    {
        if (type == QTextDocument::ImageResource && !m_strImageFolder.isEmpty()) {
            const QString file = FolderFile(url);
            QImage image;
            if (!file.isEmpty() && image.load(file)) return image;
        }
        m_refused.insert(url.toString());
        return QVariant();
    }

    // The picture's file when it lies in the image folder, else empty.
    QString FolderFile(const QUrl& url) const
    {
        if (!url.scheme().isEmpty() && !url.isLocalFile()) return QString();
        const QString named = url.isLocalFile() ? url.toLocalFile() : url.path();
        const QString path = QFileInfo(named).isAbsolute() ? named : m_strImageFolder + "/" + named;
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.startsWith(m_strImageFolder + "/") ? canonical : QString();
    }

    QString m_strImageFolder;
    QSet<QString> m_refused;  // the layout asks again for the same resource
};

void OpenWebLink(const QUrl& url)
{
    const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
    if (CShell::IsWebAddress(address)) CShell::Open("open", address.c_str(), nullptr, nullptr);
}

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
    if (m_dwOptions & kWebLinks) QObject::connect(browser, &QTextBrowser::anchorClicked, browser, OpenWebLink);
    return browser;
}

BOOL CHtmlView::Navigate(const std::string& path)
{
    m_strPath = path;
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    std::string bytes;
    const bool read = CFile::ReadAll(path, bytes, kMaxPageBytes);
    if (browser != nullptr) {
        const bool images = read && (m_dwOptions & kFolderImages);
        browser->m_strImageFolder = images ? QFileInfo(QString::fromStdString(MapPath(path))).canonicalPath() : QString();
        browser->setHtml(read ? QString::fromStdString(Cp950ToUtf8(bytes)) : QString());
    }
    return read ? TRUE : FALSE;
}

void CHtmlView::ShowPage(const std::string& page)
{
    m_strPath.clear();
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    if (browser != nullptr) {
        browser->m_strImageFolder.clear();
        browser->setHtml(QString::fromStdString(Cp950ToUtf8(page)));
    }
}

std::string CHtmlView::GetShownText() const
{
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    return browser != nullptr ? browser->toPlainText().toStdString() : std::string();
}

int CHtmlView::GetRefusedLoads() const
{
    auto* browser = dynamic_cast<CHostedBrowser*>(GetWidget());
    return browser != nullptr ? static_cast<int>(browser->m_refused.size()) : 0;
}
