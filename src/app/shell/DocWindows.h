// CDocWindows: the program's document windows on the shared document: it opens and activates
// them through the document templates (at most 64 charts, one quote list, company text and
// news window), sends the broadcasts to their views, runs the window commands (close all,
// narrow mode, cascade, tile) and captures and applies window layouts. Every opening switches
// the main frame's redrawing off and repaints once. Made by the application when the main
// frame exists; installed as the program's CWindowOpeners. User-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/WindowOpeners.h"
#include "platform/sys/CmdTarget.h"

class CCmdUI;
class CLayout;
class CLayoutItem;
class CMDIChildWnd;
class CMDIFrameWnd;
class CMainFrameCore;
class CMultiDocTemplate;
class CStkChartViewBase;
class CStkData;
class CStkDoc;
class CSTKDRV;
struct tagDRV_MIXED_LIST;

// The templates the windows are made from; a missing one opens nothing of its kind.
struct tagDOC_TEMPLATES {
    CMultiDocTemplate* pList = nullptr;
    CMultiDocTemplate* pChart = nullptr;
    CMultiDocTemplate* pStkTxt = nullptr;
    CMultiDocTemplate* pNews = nullptr;
    CMultiDocTemplate* pOptions = nullptr;
    CMultiDocTemplate* pInvest = nullptr;
};

class CDocWindows : public CCmdTarget, public CWindowOpeners {
public:
    static constexpr UINT kOpenQuoteListCommand = 33011;
    static constexpr UINT kCloseAllCommand = 32899;
    static constexpr UINT kNarrowModeCommand = 32961;
    static constexpr UINT kSaveLayoutCommand = 32945;
    static constexpr UINT kLoadLayoutCommand = 32947;
    static constexpr UINT kMenuItemRemovedByFirstChart = 8;  // "資訊" of the chart window's menu

    // The core's plug-in notice goes before every reload broadcast (none without a core).
    CDocWindows(CStkData& store, CSTKDRV& link, CMDIFrameWnd& frame, CStkDoc& doc, const tagDOC_TEMPLATES& templates,
                CMainFrameCore* core);
    ~CDocWindows() override;
    CDocWindows(const CDocWindows&) = delete;
    CDocWindows& operator=(const CDocWindows&) = delete;

    CWnd* OpenChartWindow(tagCHART_REQUEST request) override;
    CWnd* OpenChartWithIndicator(CFormula* formula, bool copy) override;
    CWnd* OpenQuoteList() override;
    void ActivateQuoteList() override;
    CWnd* OpenF10Window(const StkHandle& stk, CStkBlock* block, const StkArray* list) override;
    CWnd* OpenNewsWindow() override;
    CWnd* OpenInvestWindow() override;
    CWnd* OpenOptionsWindow(const StkHandle& stk, bool newWindow) override;
    CView* FindQuoteListView() const override;
    void BroadcastStockSync(const StkHandle& stk) override;
    void BroadcastReload(bool formulasChanged, const StkHandle& stk) override;
    void BroadcastListReload() override;

    // The child made the active one with the main frame's redrawing off, then one repaint.
    void ActivateChildFrame(CWnd* pFrame);
    bool IsNarrowMode() const { return m_bNarrowMode; }
    int CountChartViews() const;

    // Window layouts: the open windows into a file; a file read into the scratch layout and
    // applied; a layout applied (bListOnly: only the quote list's content).
    BOOL SaveLayout(const std::string& path);
    BOOL LoadLayoutFile(const std::string& path, bool bListOnly) override;
    void ApplyLayout(CLayout& layout, bool bListOnly);
    // The last exit's layout, User\default.lyt: applied (start-up) and written (the close).
    void RestoreLastLayout();
    void SaveLastLayout();
    // The history request kind of a restored chart's period (and multiple of period 13).
    static int HistoryKindOf(int period, int multiple);
    // Where a restored layout's history request goes instead of the driver link (tests).
    void SetHistoryRequester(std::function<void(const tagDRV_MIXED_LIST&)> requester)
    {
        m_requestHistory = std::move(requester);
    }

    // Every other child frame than the quote list's (and the investment book's) closed.
    void OnCloseAll();
    void OnNarrowMode();
    void OnUpdateNarrowMode(CCmdUI* pCmdUI);
    void OnWindowCascade();
    void OnWindowTileHorz();
    void OnWindowTileVert();
    void OnSaveLayout();
    void OnLoadLayoutFile();
    void OnLayoutMenu(UINT id);
    void OnOpenQuoteList();

protected:
    DECLARE_MESSAGE_MAP()

private:
    struct tagSERVED {
        CWnd* pFrame = nullptr;          // the first view's frame: the one activated
        CStkChartViewBase* pLast = nullptr;
    };
    tagSERVED ServeChartViews(const tagCHART_REQUEST& request);
    CWnd* MakeChartWindow(const tagCHART_REQUEST& request);
    void FinishChartOpening(CWnd* frame);
    CMDIChildWnd* MakeFrame(CMultiDocTemplate* docTemplate);
    void ApplyNarrowCaption(CWnd& frame) const;
    bool StartOutsideF10Viewer(const StkHandle& stk) const;
    void SendNarrowMode(bool narrow);
    void Arrange(void (*arrange)(CMDIFrameWnd&));
    CWnd* OpenLayoutItem(const CLayoutItem& item, std::vector<const CLayoutItem*>& charts);
    CWnd* OpenLayoutChart(const CLayoutItem& item);
    void PlaceLayoutWindow(CWnd& frame, const CLayoutItem& item, bool firstMaximized) const;
    void RequestLayoutHistory(const std::vector<const CLayoutItem*>& charts);
    void BeginRedraw();
    void EndRedraw();

    void NotifyPlugins() const;

    CStkData& m_store;
    CSTKDRV& m_link;
    CMDIFrameWnd& m_frame;
    CStkDoc& m_doc;
    tagDOC_TEMPLATES m_templates;
    CMainFrameCore* m_pCore;
    bool m_bNarrowMode = false;
    bool m_bFirstChartDone = false;
    bool m_bOptionRatesLoaded = false;  // the first options board of the run reads them
    int m_nRedrawDepth = 0;
    std::function<void(const tagDRV_MIXED_LIST&)> m_requestHistory;
};
