// CScrollCtrl: the ticker's strip. Each tick draws the next item into an off-screen strip when
// the last one has scrolled far enough, shifts the strip 6 pixels left (horizontal) or 3 up
// (vertical) and copies its visible part through a back buffer to the window. The items are
// the day's news titles, the securities of the self-selected block with their quotes, the
// lines of a text file, or the three largest risers and fallers of the quote list's block.
// The items last drawn are kept in 100 slots (newest last) for double clicks, which open the
// chart, the text file or the news item. Mouse input goes on to the parent window (the ticker
// window drags, pauses and shows its menu). User-interface thread only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Wnd.h"
#include "quotelist/SortedStkListCtrl.h"

class CFont;

class CScrollCtrl : public CWnd {
public:
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr int kSlots = 100;
    static constexpr int kHorizontalStep = 6;
    static constexpr int kVerticalStep = 3;
    // Contents and directions, as "MsgType" and "ScrollType" keep them.
    enum : int { kNews = 0, kStocks = 1, kFile = 2, kMovers = 3 };
    enum : int { kHorizontal = 0, kVertical = 1 };

    using ChartOpener = std::function<void(const StkHandle& stk)>;

    CScrollCtrl();
    ~CScrollCtrl() override;

    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID);
    // Also makes the next tick rebuild the buffers and restart at the first item.
    void SetTickerFont(CFont* pFont);
    void SetOptions(int nMsgType, int nScrollType, int nElapse);

    void Start();
    void Stop();
    void Pause();
    void Resume();
    void Prepare();
    void Tick();
    // point in this window's client coordinates.
    void OnDblClickItem(CPoint point);

    bool IsRunning() const { return m_bRunning; }
    bool IsReady() const { return m_bReady; }
    int GetElapse() const { return m_nElapse; }
    const std::vector<std::string>& GetLines() const { return m_aLines; }
    // The items drawn, newest last: slots 0 and 1 while scrolling sideways, 0 to the visible rows
    // (at most kSlots - 1) while scrolling up.
    const std::array<StkHandle, kSlots>& GetSlotStks() const { return m_aSlotStks; }
    const std::array<std::string, kSlots>& GetSlotTexts() const { return m_aSlotTexts; }

    // The program's chart opener (the ticker opens charts without a block); none opens nothing.
    static void SetChartOpener(ChartOpener opener);
    // The news folder found once for every ticker of the run; cleared, the next ticker looks
    // again.
    static const std::string& GetNewsFolder();
    static void ClearNewsFolder();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnFontChange(WPARAM wParam, LPARAM lParam);
    void OnClose();

private:
    DECLARE_MESSAGE_MAP()

    void LoadLines();
    void BuildBuffers();
    void FreeBuffers();
    void DrawNextItem();
    void DrawVerticalItem(const CRect& client);
    void DrawHorizontalItem(const CRect& client);
    // The size of the line drawn (icon 33 at iconX, the text at textX).
    CSize DrawLineItem(int iconX, int textX, int y);
    CSize DrawStockItem(int x, int y, const StkArray& stks);
    void ScrollStep();
    void CopyBackBuffer();
    const std::string& NextLine();
    StkArray SelfSelectedStks() const;
    StkArray TopMovers();
    int VisibleRows() const;
    template <class T>
    void PushSlot(std::array<T, kSlots>& slots, const T& item) const;
    bool IsVertical() const { return m_nScrollType == kVertical; }

    int m_nMsgType = kNews;
    int m_nScrollType = kHorizontal;
    int m_nElapse = 30;
    std::vector<std::string> m_aLines;
    int m_nIndex = 0;
    std::string m_strLastText;
    CSortedStkListCtrl m_sorter;
    CFont* m_pFont = nullptr;
    int m_nCharWidth = 0;
    int m_nCharHeight = 0;
    int m_nStep = 0;
    CRect m_rcBuffers;  // the client area the buffers were built for
    CSize m_szStrip;
    CDC m_stripDC;
    CBitmap m_stripBitmap;
    CBitmap* m_pOldStrip = nullptr;
    CDC m_backDC;
    CBitmap m_backBitmap;
    CBitmap* m_pOldBack = nullptr;
    std::array<StkHandle, kSlots> m_aSlotStks;
    std::array<std::string, kSlots> m_aSlotTexts;
    int m_nRemain = 0;
    int m_nLastExtent = 0;
    bool m_bReady = false;
    bool m_bRunning = false;
    bool m_bNewsLooked = false;
};
