/*
 * Converts between 32-bit times and the picker's local date fields through std::tm, both for the
 * dialog exchange and for the fixed picker range.
 */
#include "BaseObject/dialogs/DateExchange.h"

#include <ctime>

#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/Dialog.h"

namespace {

SYSTEMTIME ToSystemTime(time32_t t)
{
    std::tm tm{};
    // A time that cannot be converted shows as 1970-01-02; the third field, 5, is the weekday
    // (Friday).
    if (!LocalTime32(t, &tm)) return SYSTEMTIME{1970, 1, 5, 2, 0, 0, 0, 0};
    return SYSTEMTIME{static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1),
                      static_cast<WORD>(tm.tm_wday), static_cast<WORD>(tm.tm_mday), static_cast<WORD>(tm.tm_hour),
                      static_cast<WORD>(tm.tm_min), static_cast<WORD>(tm.tm_sec), 0};
}

time32_t FromSystemTime(const SYSTEMTIME& st)
{
    std::tm tm{};
    tm.tm_year = st.wYear - 1900;
    tm.tm_mon = st.wMonth - 1;
    tm.tm_mday = st.wDay;
    tm.tm_hour = st.wHour;
    tm.tm_min = st.wMinute;
    tm.tm_sec = st.wSecond;
    // Lets the C library decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

}  // namespace

void DDX_DateTime32(CDataExchange* pDX, int nIDC, time32_t& value)
{
    SYSTEMTIME st = ToSystemTime(value);
    DDX_DateTimeCtrl(pDX, nIDC, st);
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    const time32_t t = FromSystemTime(st);
    // A failed conversion or a moment before 1970 fails the exchange, and the caller's value stays
    // as it was.
    if (t < 0) {
        pDX->Fail();
        return;
    }
    value = t;
}

void SetDatePickerRange(CDialog& dialog, int nIDC)
{
    const SYSTEMTIME range[2] = {{1970, 1, 5, 2, 0, 0, 0, 0}, {2038, 1, 5, 1, 0, 0, 0, 0}};
    dialog.SendDlgItemMessage(nIDC, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
}
