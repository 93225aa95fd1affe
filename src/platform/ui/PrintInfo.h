// CPrintInfo: the state of one print job or preview: the pages to print, the page being printed
// and its drawing rectangle, and where the pages go (a PDF file, asked for when not given).
#pragma once

#include <string>

#include "platform/base/Rect.h"

class CPrintInfo {
public:
    // A page count not known in advance: printing goes on while m_bContinuePrinting stays set.
    static constexpr UINT kUnknownPages = 0xFFFF;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CRect m_rectDraw;        // the page's printable area, logical coordinates
    LPVOID m_lpUserData = nullptr;
    std::string m_strOutputPath;  // the PDF file the pages go to

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kUnknownPages;
};
