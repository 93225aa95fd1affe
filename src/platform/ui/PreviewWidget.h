// CPreviewWidget: the print preview window (platform side): the pages a view drew, one at a
// time, with buttons to print, turn pages and close. It is a window of its own, or stands in
// the client area of a frame's main window, whose own client comes back when it closes. Tells
// the view when it closes; deletes itself when closed.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "platform/sys/WndHandle.h"
#include "platform/ui/PrintInfo.h"

class QLabel;
class QMainWindow;
class QPushButton;

class CPreviewWidget : public QWidget {
public:
    // With host, the preview takes the host's client area (its central widget) until it closes.
    CPreviewWidget(HWND hWndView, const CPrintInfo& info, std::vector<QImage> pages, QWidget* parent,
                   QMainWindow* host = nullptr);

    HWND ViewHandle() const { return m_hWndView; }
    int CurrentPage() const { return m_nPage; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    void ShowPage(int nPage);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HWND m_hWndView;
    QPointer<QMainWindow> m_pHost;
    QPointer<QWidget> m_pHostClient;  // the host's client while the preview stands in for it
    CPrintInfo m_info;
    std::vector<QImage> m_pages;
    int m_nPage = 0;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pPageText = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
};
