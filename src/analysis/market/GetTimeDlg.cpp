#include "analysis/market/GetTimeDlg.h"

#include <algorithm>
#include <ctime>

#include "platform/ui/DataExchange.h"
#include "res/AnalysisToolsRes.h"

namespace {

struct tagLOCATE_CHOICE {
    SYSTEMTIME date;  // only the date part counts
    SYSTEMTIME time;  // only the time of day counts
    int nPlace = CGetTimeDlg::kRight;
};

SYSTEMTIME Now()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

// Made at the program's loading, so the first opening shows its start.
tagLOCATE_CHOICE& Shared()
{
    static tagLOCATE_CHOICE choice{Now(), Now()};
    return choice;
}
[[maybe_unused]] const tagLOCATE_CHOICE& g_started = Shared();

}  // namespace

CGetTimeDlg::CGetTimeDlg(CWnd* pParent) : COkCancelDlg(IDD_GET_TIME, pParent) {}

void CGetTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_GET_TIME_LEFT, Shared().nPlace);
    DDX_DateTimeCtrl(pDX, IDC_GET_TIME_DATE, Shared().date);
    DDX_DateTimeCtrl(pDX, IDC_GET_TIME_TIME, Shared().time);
}

time32_t CGetTimeDlg::GetTime() const
{
    const SYSTEMTIME& d = Shared().date;
    const SYSTEMTIME& t = Shared().time;
    std::tm tm{};
    tm.tm_year = d.wYear - 1900;
    tm.tm_mon = d.wMonth - 1;
    tm.tm_mday = d.wDay;
    tm.tm_hour = t.wHour;
    tm.tm_min = t.wMinute;
    tm.tm_sec = t.wSecond;
    tm.tm_isdst = -1;  // daylight saving as the zone had it that day
    return MkTime32(&tm);
}

int CGetTimeDlg::GetPlace() { return Shared().nPlace; }

int CGetTimeDlg::FirstVisibleBar(int bar, int visible)
{
    switch (Shared().nPlace) {
    case kLeft: return std::max(0, bar);
    case kMiddle: return std::max(0, bar - visible / 2);
    default: return std::max(0, bar - visible + 1);
    }
}
