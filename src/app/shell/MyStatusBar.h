// CMyStatusBar: the main frame's status bar. Its first pane is a small live quote board: the
// status text (back-fill, package install or download progress, else the data provider) and,
// for two chosen securities (by default the index securities of the first two markets), name,
// price and change, percentage, volume or amount and a buy/sell strength bar with the
// directions of the last eight ticks. The others show the alert and receive indicators, the
// status text with its progress bar and the clock. It paints itself whole, flat, in the colours
// of the current colour scheme, and keeps its last picture while a print preview is open. The
// two board securities are the frame core's, which it must outlive. User-interface thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "app/shell/StatusPanes.h"
#include "platform/ui/MFCStatusBar.h"

class CMainFrameCore;
class CStk;
class CStkMarket;
struct tagSTK_REPORT;

class CMyStatusBar : public CMFCStatusBar, public CStatusPanes {
public:
    static constexpr int kBoardPane = 0;
    static constexpr int kAlertPane = 1;
    static constexpr int kReceivePane = 2;
    static constexpr int kStatusPane = 3;
    static constexpr int kClockPane = 4;
    static constexpr const char* kProviderText = "【資料提供: Morvane科技】";

    // Takes the board securities of the setting "StatusBarStks".
    explicit CMyStatusBar(CMainFrameCore& core);

    // The bar with its five panes at the bottom of the frame; FALSE when it cannot be made.
    BOOL CreateBar(CWnd* pFrame);

    // An empty handle takes the index security of the market at the slot's position. The board
    // names a market's index security by its market; the driver is asked for its data.
    void SetBoardStock(int slot, StkHandle stk);
    // The setting's labels again, for slots whose security differs (the driver added some).
    void RebindBoardStocks();
    // The slot under the mouse: the left half of pane 0 is slot 0, everything else slot 1.
    int GetBoardSlotAt(CPoint point) const;
    // "TW1A0001;TO..." as the settings keep it.
    std::string GetBoardStocksText() const;
    // Invalidates the pane without its frame, unless a print preview is open.
    void RepaintPane(int index);

    // What the board shows, laid out for a pane rectangle in the board's font: its texts in
    // their colours at their places, and the strength bars with their tick squares.
    struct tagBOARD_TEXT {
        std::string text;
        COLORREF color;
        CRect rect;
    };
    struct tagBOARD_BAR {
        CRect rect;
        COLORREF color;
    };
    struct tagBOARD {
        std::vector<tagBOARD_TEXT> texts;
        std::vector<tagBOARD_BAR> bars;  // strength bars and tick squares
        bool bRecall = false;
    };
    tagBOARD LayoutBoard(CDC& dc, const CRect& pane);
    // The whole bar drawn into the context at its client rectangle's place.
    void DrawBar(CDC& dc);

    // CStatusPanes
    void RepaintBoard() override { RepaintPane(kBoardPane); }
    void ShowAlertImage(int image) override;
    void ShowReceiveState(bool receiving, int image) override;
    void ShowLastChange(const std::string& text, int sign) override;
    void ShowProgress(int position, int total) override;
    void ShowClock(const std::string& text) override;

protected:
    void OnPaint();
    void OnRButtonUp(UINT nFlags, CPoint point);
    LRESULT OnUpdateNow(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    struct tagBOARD_LAYOUT;

    void PaintPane(CDC& dc, int index, const CRect& rect);
    void PaintBoard(CDC& dc, const CRect& rect);
    // One text at the left position, which moves on by the text's width and 5.
    static void AddText(CDC& dc, tagBOARD& board, const std::string& text, COLORREF color, int& left,
                        const CRect& rect);
    void AddStock(CDC& dc, tagBOARD& board, int slot, const tagBOARD_LAYOUT& layout, int& left);
    static void AddStrengthBar(tagBOARD& board, const CStk& stk, const tagSTK_REPORT& quote,
                               const tagBOARD_LAYOUT& layout, int& left);
    const std::string& BoardStatusText() const;
    void SetPaneImage(int index, int image);

    CMainFrameCore& m_core;
    std::array<CStkMarket*, 2> m_boardMarkets{};
    std::array<int, 5> m_paneImages{-1, -1, -1, -1, -1};  // images of the shared image list
};
