// What the quote-list tests share: securities built in memory, a row source over an array of
// them, a window with a quote list control, a folder for pictures; the settings and option
// scopes of the chart tests.
#pragma once

#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/SpListCtrl.h"
#include "quotelist/SpListRowSource.h"
#include "chart/tests/ChartTestSupport.h"  // the program's settings, COptionScope

// A security with a code, a name, two price decimals and a previous close of 10.
inline StkHandle MakeStk(const std::string& code, const std::string& name = "")
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(name.empty() ? code : name);
    stk->SetOwnDecimals(2);
    stk->GetReport().fPrevClose = 10;
    return stk;
}

// A security that traded at the price: volume 100 and the change against the close of 10.
inline StkHandle MakeTradedStk(const std::string& code, float last)
{
    StkHandle stk = MakeStk(code);
    tagSTK_REPORT& r = stk->GetReport();
    r.fLast = last;
    r.fVolume = 100;
    r.fChange = last - r.fPrevClose;
    r.fChangeRate = r.fChange / r.fPrevClose * 100;
    return stk;
}

inline std::vector<std::string> Codes(const StkArray& stks)
{
    std::vector<std::string> codes;
    for (const StkHandle& stk : stks) codes.push_back(stk->GetCode());
    return codes;
}

class CTestRowSource : public CSpListRowSource {
public:
    StkArray& GetRowStks() override { return stks; }
    bool IsHistoryPeriod() const override { return history; }

    StkArray stks;
    bool history = false;
};

// A window holding a quote list control 1701 (report view, owner data) with its own header and
// the row source.
class CQuoteListHost {
public:
    explicit CQuoteListHost(int width = 800, int height = 400)
    {
        host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, width, height), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, CRect(0, 0, width, height),
                    &host, 1701);
        list.SubclassHeader();
        list.SetRowSource(&rows);
        host.ShowWindow(SW_SHOW);
    }
    ~CQuoteListHost() { host.DestroyWindow(); }
    CQuoteListHost(const CQuoteListHost&) = delete;
    CQuoteListHost& operator=(const CQuoteListHost&) = delete;

    // The column ids the list shows, left to right.
    std::vector<int> ShownIds() const
    {
        std::vector<int> ids;
        for (int p = 0; p < list.GetColumnCount(); ++p) ids.push_back(list.GetColumnId(p));
        return ids;
    }
    void SetRows(StkArray stks)
    {
        rows.stks = std::move(stks);
        list.SetItemCountEx(static_cast<int>(rows.stks.size()));
    }

    CTestRowSource rows;
    CWnd host;
    CSpListCtrl list;
};

// Pictures of a test run, kept when LWQUOTE_KEEP_GRABS is set (their paths are printed).
inline void SavePicture(const QImage& image, const std::string& name)
{
    static QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("LWQUOTE_KEEP_GRABS"));
    const std::string path = CImageGrab::SavePng(image, dir.path().toStdString(), name);
    if (!qEnvironmentVariableIsEmpty("LWQUOTE_KEEP_GRABS")) std::printf("picture: %s\n", path.c_str());
}
