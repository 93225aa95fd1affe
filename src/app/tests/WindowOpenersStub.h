// Window openers for tests: installed while alive, they record every chart window asked for and
// open nothing; a test overrides what it needs to answer.
#pragma once

#include <string>
#include <vector>

#include "app/WindowOpeners.h"

class CWindowOpenersStub : public CWindowOpeners {
public:
    CWindowOpenersStub() { Install(this); }
    ~CWindowOpenersStub() override { Install(nullptr); }
    CWindowOpenersStub(const CWindowOpenersStub&) = delete;
    CWindowOpenersStub& operator=(const CWindowOpenersStub&) = delete;

    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        m_requests.push_back(std::move(request));
        return nullptr;
    }
    CWnd* OpenChartWithIndicator(CFormula*, bool) override { return nullptr; }
    CWnd* OpenQuoteList() override { return nullptr; }
    void ActivateQuoteList() override {}
    CWnd* OpenF10Window(const StkHandle&, CStkBlock*, const StkArray*) override { return nullptr; }
    CWnd* OpenNewsWindow() override { return nullptr; }
    CWnd* OpenOptionsWindow(const StkHandle&, bool) override { return nullptr; }
    CView* FindQuoteListView() const override { return nullptr; }
    BOOL LoadLayoutFile(const std::string&, bool) override { return FALSE; }
    void BroadcastStockSync(const StkHandle&) override {}
    void BroadcastReload(bool, const StkHandle&) override {}
    void BroadcastListReload() override {}

    std::vector<tagCHART_REQUEST> m_requests;
};
