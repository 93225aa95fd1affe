// CDateTimeCtrl: the date-time picker over QDateTimeEdit, with a calendar to drop down (or arrows
// with DTS_UPDOWN), in the short or long date form or the time form (DTS_TIMEFORMAT), or a
// format of the program's (SetFormat, in the Windows picture letters). The user's changes send
// DTN_DATETIMECHANGE; the program's send nothing. Times are local. The "no date" check box
// (DTS_SHOWNONE) is not offered: the picker always holds a date. User-interface thread only.
#pragma once

#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/NativeCtrl.h"

using LPSYSTEMTIME = SYSTEMTIME*;

class CDateTimeCtrl : public CNativeCtrl {
    DECLARE_DYNAMIC(CDateTimeCtrl)

public:
    CDateTimeCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // GDT_VALID with the time.
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    BOOL SetTime(const SYSTEMTIME* pTimeNew);
    // Seconds since 1970 (local).
    BOOL SetTime(long long tTime);
    DWORD GetTime(long long& tTime) const;
    // GDTR_MIN | GDTR_MAX of what pMinRange and pMaxRange give.
    BOOL SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange);
    DWORD GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const;
    // Windows picture letters (yyyy, MM, dd, HH, mm, ss, tt, quoted text); null for the style's.
    BOOL SetFormat(LPCTSTR pstrFormat);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side.
    void UserChanged();
    void TakeContents(const CDateTimeCtrl& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    UINT CtlColorMessage() const override;

private:
    int m_nProgrammatic = 0;
};
