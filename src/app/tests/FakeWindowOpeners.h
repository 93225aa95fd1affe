// Window openers for tests: they record the windows asked for and open none (a test overrides
// what it needs to answer); the quote list view they give is the test's. Installed for the
// object's lifetime.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "app/WindowOpeners.h"

class CFakeWindowOpeners : public CWindowOpeners {
public:
    CFakeWindowOpeners() { Install(this); }
    ~CFakeWindowOpeners() override { Install(nullptr); }
    CFakeWindowOpeners(const CFakeWindowOpeners&) = delete;
    CFakeWindowOpeners& operator=(const CFakeWindowOpeners&) = delete;

    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        charts.push_back(request.pStk ? request.pStk->GetStkLabel() : "");
        requests.push_back(std::move(request));
        return nullptr;
    }
    CWnd* OpenChartWithIndicator(CFormula*, bool) override { return nullptr; }
    CWnd* OpenQuoteList() override { return nullptr; }
    void ActivateQuoteList() override { ++quoteLists; }
    CWnd* OpenF10Window(const StkHandle&, CStkBlock*, const StkArray*) override { return nullptr; }
    CWnd* OpenNewsWindow() override { return nullptr; }
    CWnd* OpenOptionsWindow(const StkHandle& stk, bool newWindow) override
    {
        boards.emplace_back(stk ? stk->GetStkLabel() : "", newWindow);
        return nullptr;
    }
    CView* FindQuoteListView() const override { return quoteListView; }
    BOOL LoadLayoutFile(const std::string&, bool) override { return FALSE; }
    void BroadcastStockSync(const StkHandle& stk) override { synced.push_back(stk); }
    void BroadcastReload(bool, const StkHandle&) override {}
    void BroadcastListReload() override { ++listReloads; }

    std::vector<std::string> charts;                  // the securities' labels
    std::vector<tagCHART_REQUEST> requests;           // and the whole requests
    std::vector<std::pair<std::string, bool>> boards;  // and whether a new board was asked for
    StkArray synced;                                  // the securities the views were asked to follow
    int quoteLists = 0, listReloads = 0;
    CView* quoteListView = nullptr;
};
