/*
 * Shows page images one at a time under a row of buttons, in a window of its own or as the central
 * widget of a host window. The constructor builds the controls, shows the first page and, with a
 * host, takes the place of its client, which it hides and remembers. Print and Close both go
 * through close(), so closeEvent is the one place that brings the client back and tells the view
 * that the preview has ended. The view is kept as a handle and looked up when needed, not held as
 * a pointer.
 */
#include "platform/ui/PreviewWidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "platform/res/LoadString.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/View.h"

namespace {

// The short text of a command: its string after "\n".
QString ButtonText(UINT nID)
{
    const std::string text = LoadString(nID);
    // A string without a newline is used whole.
    const size_t newline = text.find('\n');
    return QString::fromStdString(newline == std::string::npos ? text : text.substr(newline + 1));
}

}  // namespace

// With a host the parent is not used, since setCentralWidget gives the widget its parent later;
// without one this is a top-level window.
CPreviewWidget::CPreviewWidget(HWND hWndView, const CPrintInfo& info, std::vector<QImage> pages, QWidget* parent,
                               QMainWindow* host)
    : QWidget(host != nullptr ? nullptr : parent, host != nullptr ? Qt::Widget : Qt::Window), m_hWndView(hWndView),
      m_pHost(host), m_info(info), m_pages(std::move(pages))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* print = new QPushButton(ButtonText(AFX_ID_PREVIEW_PRINT), this);
    m_pPrev = new QPushButton(ButtonText(AFX_ID_PREVIEW_PREV), this);
    m_pNext = new QPushButton(ButtonText(AFX_ID_PREVIEW_NEXT), this);
    auto* closeButton = new QPushButton(ButtonText(AFX_ID_PREVIEW_CLOSE), this);
    m_pPageText = new QLabel(this);
    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(print), static_cast<QWidget*>(m_pPrev), static_cast<QWidget*>(m_pNext),
                       static_cast<QWidget*>(closeButton), static_cast<QWidget*>(m_pPageText)})
        bar->addWidget(w);
    bar->addStretch(1);
    m_pPicture = new QLabel;
    m_pPicture->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_pPicture);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    const HWND hView = m_hWndView;
    // The preview closes first, so the view gets OnEndPrintPreview before OnFilePrint starts the
    // printing. The handle is captured by value, so nothing is read from this widget after
    // close().
    connect(print, &QPushButton::clicked, this, [this, hView] {
        close();
        if (auto* pView = dynamic_cast<CView*>(CWnd::FromHandle(hView)))
            pView->OnFilePrint();
    });
    connect(m_pPrev, &QPushButton::clicked, this, [this] { ShowPage(m_nPage - 1); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { ShowPage(m_nPage + 1); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    ShowPage(0);
    if (host == nullptr) {
        resize(900, 1000);
        return;
    }
    // The client is taken out rather than replaced, because setCentralWidget would delete the
    // widget it finds in place.
    m_pHostClient = host->takeCentralWidget();
    if (m_pHostClient != nullptr) m_pHostClient->hide();
    host->setCentralWidget(this);
}

void CPreviewWidget::ShowPage(int nPage)
{
    if (m_pages.empty())
        return;
    // The empty case has returned above, as clamp needs an upper bound not below the lower. With 3
    // pages, a request for 3 shows index 2 and one for -1 shows index 0.
    m_nPage = std::clamp(nPage, 0, PageCount() - 1);
    m_pPicture->setPixmap(QPixmap::fromImage(m_pages[static_cast<size_t>(m_nPage)]));
    char text[128];
    // The loaded string is the format; it gets the page counted from 1 and the total, so index 0
    // of 3 pages passes 1 and 3.
    std::snprintf(text, sizeof(text), LoadString(AFX_IDS_PREVIEW_PAGE).c_str(), m_nPage + 1, PageCount());
    m_pPageText->setText(QString::fromUtf8(text));
    m_pPrev->setEnabled(m_nPage > 0);
    m_pNext->setEnabled(m_nPage + 1 < PageCount());
}

void CPreviewWidget::closeEvent(QCloseEvent* event)
{
    // The host is left alone when it is already gone or another widget has taken the central
    // place.
    if (m_pHost != nullptr && m_pHost->centralWidget() == this) {
        // Taking this widget out first keeps setCentralWidget from deleting it; its deletion is
        // left to WA_DeleteOnClose.
        m_pHost->takeCentralWidget();
        if (m_pHostClient != nullptr) {
            m_pHost->setCentralWidget(m_pHostClient);
            m_pHostClient->show();
        }
    }
    if (auto* pView = dynamic_cast<CView*>(CWnd::FromHandle(m_hWndView)))
        pView->OnEndPrintPreview(nullptr, &m_info, POINT{0, 0}, nullptr);
    event->accept();
}
