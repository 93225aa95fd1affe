// CWindowOpeners: how every subsystem opens the program's document windows and tells the views
// what changed. The shell installs the one implementation when its main frame exists; before
// that and after it Get() is null. User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"

class CFormula;
class CStkBlock;
class CView;
class CWnd;

// What a chart window is asked to show.
struct tagCHART_REQUEST {
    StkHandle pStk;                 // empty: keep what the window shows (a new one: the store's first)
    CStkBlock* pBlock = nullptr;    // the block the chart pages through
    int nNewWindow = 0;             // non-zero: a new chart window
    const StkArray* pList = nullptr;  // the list it pages through; null: the block's own
    int nPeriod = -1;               // the period kind to switch to; -1 keeps the window's
    int nMarkDate = 0;              // above 0: the bar of that day (yyyymmdd) is marked
    std::string strMarkText;        // the mark's label
};

class CWindowOpeners {
public:
    static constexpr int kMaxChartWindows = 64;

    virtual ~CWindowOpeners() = default;

    static CWindowOpeners* Get() { return s_pInstalled; }
    static void Install(CWindowOpeners* openers) { s_pInstalled = openers; }

    // Each returns the child frame it opened or activated, null when none.
    virtual CWnd* OpenChartWindow(tagCHART_REQUEST request) = 0;
    // The formula (a copy of it when asked) on the current chart window's active chart.
    virtual CWnd* OpenChartWithIndicator(CFormula* formula, bool copy) = 0;
    virtual CWnd* OpenQuoteList() = 0;
    virtual void ActivateQuoteList() = 0;
    // The company text of the security, paging through the block or list.
    virtual CWnd* OpenF10Window(const StkHandle& stk, CStkBlock* block, const StkArray* list) = 0;
    virtual CWnd* OpenNewsWindow() = 0;
    // The one account book window; none where no shell makes it.
    virtual CWnd* OpenInvestWindow() { return nullptr; }
    // An options board (a new one when asked) showing the security's series when one is given.
    virtual CWnd* OpenOptionsWindow(const StkHandle& stk, bool newWindow) = 0;
    virtual CView* FindQuoteListView() const = 0;
    // A layout file applied (bListOnly: only the quote list's sheet, columns and block, as the
    // list asks for User\default.lyt when it is first shown); FALSE when it did not load.
    virtual BOOL LoadLayoutFile(const std::string& path, bool bListOnly) = 0;

    // Every view follows the security while the synchronised display is on.
    virtual void BroadcastStockSync(const StkHandle& stk) = 0;
    // Chart views reload the security (every one for none), options boards refresh.
    virtual void BroadcastReload(bool formulasChanged, const StkHandle& stk) = 0;
    virtual void BroadcastListReload() = 0;

private:
    static inline CWindowOpeners* s_pInstalled = nullptr;
};
