// CPreviewWidget: the print preview window (platform side): the pages a view drew, one at a
// time, with buttons to print, turn pages and close. Tells the view when it closes; deletes
// itself when closed.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "platform/sys/WndHandle.h"
#include "platform/ui/PrintInfo.h"

class QLabel;
class QPushButton;

class CPreviewWidget : public QWidget {
public:
    CPreviewWidget(HWND hWndView, const CPrintInfo& info, std::vector<QImage> pages, QWidget* parent);

    HWND ViewHandle() const { return m_hWndView; }
    int CurrentPage() const { return m_nPage; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    void ShowPage(int nPage);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HWND m_hWndView;
    CPrintInfo m_info;
    std::vector<QImage> m_pages;
    int m_nPage = 0;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pPageText = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
};
