/*
 * Runs a Qt date-time edit behind the Windows picker messages. The public methods pack their
 * arguments into DTM_ messages, and DefWindowProc carries them out on the widget, so callers that
 * send messages directly get the same behaviour. Changes made in the widget come back through
 * UserChanged as DTN_DATETIMECHANGE. The counter m_nProgrammatic is raised while code sets the
 * value or range, which keeps those changes from being reported as the user's.
 */
#include "platform/ui/DateTimeCtrl.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>

#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CNativeCtrl)

namespace {

CDateTimeCtrl* PickerOf(HWND hWnd)
{
    return dynamic_cast<CDateTimeCtrl*>(CWnd::FromHandle(hWnd));
}

// wDayOfWeek is not read, as the date decides it. A zeroed structure has month 0 and gives an
// invalid QDateTime, which DTM_SETSYSTEMTIME refuses.
QDateTime FromSystemTime(const SYSTEMTIME& st)
{
    return QDateTime(QDate(st.wYear, st.wMonth, st.wDay), QTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds));
}

SYSTEMTIME ToSystemTime(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Qt counts Monday as 1 to Sunday as 7, SYSTEMTIME counts Sunday as 0; the remainder turns 7
    // into 0 and leaves the other days alone.
    return SYSTEMTIME{static_cast<WORD>(d.year()), static_cast<WORD>(d.month()), static_cast<WORD>(d.dayOfWeek() % 7),
                      static_cast<WORD>(d.day()), static_cast<WORD>(t.hour()), static_cast<WORD>(t.minute()),
                      static_cast<WORD>(t.second()), static_cast<WORD>(t.msec())};
}

// Windows picture letters to Qt's: the same letters, "tt"/"t" for the half of the day.
QString ToQtFormat(const QString& format)
{
    QString out;
    bool bQuoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text is copied with its quotes, which Qt reads the same way, so a 't' inside
            // it stays a letter.
            bQuoted = !bQuoted;
            out += c;
        } else if (!bQuoted && c == QLatin1Char('t')) {
            // A run of t's becomes a single AP: "h:mm tt" turns into "h:mm AP".
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
                ++i;
            out += QStringLiteral("AP");
        } else {
            out += c;
        }
    }
    return out;
}

QString StyleFormat(DWORD style)
{
    // Compared with the full mask because the Windows value of DTS_TIMEFORMAT includes the
    // DTS_UPDOWN bit; a non-zero test would take a date picker with arrows for a time picker.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        return QStringLiteral("HH:mm:ss");
    if ((style & DTS_LONGDATEFORMAT) != 0)
        return QStringLiteral("yyyy'年'M'月'd'日' dddd");
    return QStringLiteral("yyyy/M/d");
}

}  // namespace

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysDateTimePick32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CDateTimeCtrl::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    auto* edit = new CHostedWidget<QDateTimeEdit>(m_hWnd, QDateTime::currentDateTime());
    const bool bTime = (style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
    // The drop-down calendar is for dates without the up-down style; a time picker has no use for
    // it.
    edit->setCalendarPopup(!bTime && (style & DTS_UPDOWN) == 0);
    // Weekday and month names in the program's language, whatever the machine's locale.
    edit->setLocale(QLocale(QLocale::Chinese, QLocale::Taiwan));
    edit->setDisplayFormat(StyleFormat(style));
    edit->setFocusPolicy((style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The lambda keeps the handle instead of this and looks the picker up at each signal, so a
    // signal without a matching picker does nothing. Connecting after the set-up above keeps the
    // first format and locale from raising a notification.
    const HWND hWnd = m_hWnd;
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, [hWnd](const QDateTime&) {
        if (CDateTimeCtrl* pPicker = PickerOf(hWnd))
            pPicker->UserChanged();
    });
    RelayInnerWidget(edit->findChild<QLineEdit*>());
    return edit;
}

UINT CDateTimeCtrl::CtlColorMessage() const
{
    return WM_CTLCOLOREDIT;
}

void CDateTimeCtrl::UserChanged()
{
    if (m_nProgrammatic > 0)
        return;
    NMDATETIMECHANGE change{};
    change.dwFlags = GDT_VALID;
    // Read through the same message that callers use, so the notification carries what GetTime
    // would return.
    GetTime(&change.st);
    AfxSendNotify(this, &change.nmhdr, DTN_DATETIMECHANGE);
}

LRESULT CDateTimeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget());
    if (edit == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case DTM_GETSYSTEMTIME:
        if (lParam != 0)
            *reinterpret_cast<SYSTEMTIME*>(lParam) = ToSystemTime(edit->dateTime());
        // The widget holds a date at all times, so the answer is GDT_VALID even when lParam is
        // null and nothing is copied.
        return GDT_VALID;
    case DTM_SETSYSTEMTIME: {
        // The picker has no empty state: SetTime with a null pointer sends GDT_NONE and gets
        // FALSE, with the value unchanged.
        if (wParam != GDT_VALID || lParam == 0)
            return FALSE;
        const QDateTime dt = FromSystemTime(*reinterpret_cast<const SYSTEMTIME*>(lParam));
        if (!dt.isValid())
            return FALSE;
        // setDateTime emits dateTimeChanged before it returns, so the counter must be up around
        // the call.
        ++m_nProgrammatic;
        edit->setDateTime(dt);
        --m_nProgrammatic;
        return TRUE;
    }
    case DTM_SETRANGE: {
        const auto* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
        // A narrower range can make Qt move the current value into it, which would otherwise be
        // reported as a user change.
        ++m_nProgrammatic;
        if ((wParam & GDTR_MIN) != 0 && range != nullptr)
            edit->setMinimumDateTime(FromSystemTime(range[0]));
        if ((wParam & GDTR_MAX) != 0 && range != nullptr)
            edit->setMaximumDateTime(FromSystemTime(range[1]));
        --m_nProgrammatic;
        return TRUE;
    }
    case DTM_GETRANGE: {
        auto* range = reinterpret_cast<SYSTEMTIME*>(lParam);
        if (range != nullptr) {
            range[0] = ToSystemTime(edit->minimumDateTime());
            range[1] = ToSystemTime(edit->maximumDateTime());
        }
        return GDTR_MIN | GDTR_MAX;
    }
    case DTM_SETFORMAT: {
        const auto* format = reinterpret_cast<LPCTSTR>(lParam);
        // A null format goes back to the one the window style asks for, which is already in Qt's
        // letters and needs no translation.
        edit->setDisplayFormat(format != nullptr ? ToQtFormat(QString::fromUtf8(format)) : StyleFormat(State().dwStyle));
        return TRUE;
    }
    case WM_GETDLGCODE:
        // Tells the dialog to leave arrow keys and characters to the picker, which uses them to
        // change its fields.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew)
{
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, pTimeNew != nullptr ? GDT_VALID : GDT_NONE,
                                         reinterpret_cast<LPARAM>(pTimeNew)));
}

BOOL CDateTimeCtrl::SetTime(long long tTime)
{
    // Converts to local time, and the GetTime overload below reads the fields as local time again,
    // so the seconds survive the round trip.
    const SYSTEMTIME st = ToSystemTime(QDateTime::fromSecsSinceEpoch(tTime));
    return SetTime(&st);
}

DWORD CDateTimeCtrl::GetTime(long long& tTime) const
{
    SYSTEMTIME st{};
    const DWORD result = GetTime(&st);
    tTime = FromSystemTime(st).toSecsSinceEpoch();
    return result;
}

BOOL CDateTimeCtrl::SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange)
{
    // A limit passed as null stays zeroed here, and its missing flag tells the handler not to read
    // it.
    SYSTEMTIME range[2]{};
    WPARAM flags = 0;
    if (pMinRange != nullptr) {
        range[0] = *pMinRange;
        flags |= GDTR_MIN;
    }
    if (pMaxRange != nullptr) {
        range[1] = *pMaxRange;
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

DWORD CDateTimeCtrl::GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const
{
    SYSTEMTIME range[2]{};
    const auto result = static_cast<DWORD>(::SendMessage(m_hWnd, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    if (pMinRange != nullptr) *pMinRange = range[0];
    if (pMaxRange != nullptr) *pMaxRange = range[1];
    return result;
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat)
{
    return static_cast<BOOL>(SendMessage(DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(pstrFormat)));
}

void CDateTimeCtrl::TakeContents(const CDateTimeCtrl& from)
{
    SYSTEMTIME range[2]{};
    from.GetRange(&range[0], &range[1]);
    // The range goes first: Qt would force a value outside this picker's old range to its nearest
    // limit. The display format is not copied.
    SetRange(&range[0], &range[1]);
    SYSTEMTIME now{};
    from.GetTime(&now);
    SetTime(&now);
}
