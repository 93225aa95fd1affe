/*
 * Moves values between dialog members and controls, in the direction given by m_bSaveAndValidate.
 * Each DDX_ function prepares its control through the CDataExchange, which remembers it, and then
 * reads or writes it by window text or messages. A DDV_ check names no control, so it must
 * directly follow the DDX_ call whose value it tests: Fail puts the focus on the control prepared
 * last. The first failure sets a flag that the later calls test before doing anything, so the user
 * gets one message for each attempt.
 */
#include "platform/ui/DataExchange.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/SliderDefs.h"
#include "platform/ui/Wnd.h"

namespace {

// The layer's standard messages of a failed exchange.
constexpr const char* kEnterInteger = "請輸入整數。";
constexpr const char* kEnterUnsigned = "請輸入正整數。";
constexpr const char* kEnterNumber = "請輸入數字。";
// The limits arrive as text, not as numbers, so whole and real ranges can share CheckRange and
// each caller decides how its limits are written.
constexpr const char* kIntegerRange = "請輸入介於 %s 和 %s 之間的整數。";
constexpr const char* kNumberRange = "請輸入介於 %s 和 %s 之間的數字。";
constexpr const char* kTooLong = "最多只能輸入 %d 個字元。";

std::string Format(const char* pattern, const std::string& a, const std::string& b)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a.c_str(), b.c_str());
    return text;
}

// A handle without a window reads as empty text, which the number parsers then refuse.
std::string TextOf(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd != nullptr ? pWnd->GetWindowText() : std::string();
}

void SetText(HWND hWnd, const std::string& text)
{
    if (CWnd* pWnd = CWnd::FromHandle(hWnd))
        pWnd->SetWindowText(text.c_str());
}

// Strips spaces and tabs at both ends. Without it a trailing blank would stop the parsers before
// the end of the text, and "42 " would be refused.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Whole-text integer parse; false for anything else (or out of the 64-bit range).
bool ParseInteger(const std::string& text, bool bSigned, long long* pValue)
{
    const std::string s = Trimmed(text);
    // The sign is tested here because strtoll would accept it; for unsigned fields even "-0" is
    // refused.
    if (s.empty() || (!bSigned && s[0] == '-'))
        return false;
    // strtoll reports overflow through errno and does not clear it on success, so a value left
    // from an earlier call would look like a failure.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(s.c_str(), &end, 10);
    // The whole text must be used up: for "12a" end stops at the 'a', and the result is false with
    // *pValue untouched.
    if (errno != 0 || end == s.c_str() || *end != '\0')
        return false;
    *pValue = value;
    return true;
}

// Same rules as ParseInteger, with strtod: empty text, left-over characters or a range error give
// false and leave *pValue alone.
bool ParseReal(const std::string& text, double* pValue)
{
    const std::string s = Trimmed(text);
    if (s.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (errno != 0 || end == s.c_str() || *end != '\0')
        return false;
    *pValue = value;
    return true;
}

// Common body of the whole-number DDX_Text overloads. T sets the accepted range and bSigned
// chooses the sign rule and the message. A refused text leaves value as it was.
template <typename T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, bool bSigned)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        SetText(hWnd, std::to_string(value));
        return;
    }
    long long parsed = 0;
    // The limits of T are tested before the cast below, which would otherwise wrap without notice:
    // 70000 typed for a short would be stored as 4464. For a BYTE, 300 is refused because it
    // exceeds 255.
    if (!ParseInteger(TextOf(hWnd), bSigned, &parsed) || parsed < static_cast<long long>(std::numeric_limits<T>::min()) ||
        parsed > static_cast<long long>(std::numeric_limits<T>::max())) {
        AfxMessageBox(bSigned ? kEnterInteger : kEnterUnsigned, MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = static_cast<T>(parsed);
}

std::string RealText(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// Common body of the float and double overloads; digits matters only when the control is filled.
template <typename T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        SetText(hWnd, RealText(value, digits));
        return;
    }
    double parsed = 0;
    if (!ParseReal(TextOf(hWnd), &parsed)) {
        AfxMessageBox(kEnterNumber, MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = static_cast<T>(parsed);
}

// Common body of the DDV_MinMax checks. Both limits are inclusive: with 1 to 10, both 1 and 10
// pass and 11 is refused. The value has already been stored in the member by then, so a refusal
// stops the exchange but does not restore the old value.
template <typename T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const std::string& lo, const std::string& hi,
                const char* pattern)
{
    // The condition is written for values inside the range, so a NaN, which compares false with
    // both limits, is refused too.
    if (!pDX->m_bSaveAndValidate || pDX->Failed() || (value >= minVal && value <= maxVal))
        return;
    AfxMessageBox(Format(pattern, lo, hi), MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Whole numbers show their limits as they stand.
template <class T>
void CheckIntegerRange(CDataExchange* pDX, T value, T minVal, T maxVal)
{
    // std::to_string promotes short and BYTE to int, so a BYTE limit appears as digits and not as
    // a character.
    CheckRange(pDX, value, minVal, maxVal, std::to_string(minVal), std::to_string(maxVal), kIntegerRange);
}

// The radio buttons of the group that starts at hFirst, in order.
std::vector<CWnd*> RadioGroupFrom(HWND hFirst)
{
    std::vector<CWnd*> group;
    for (CWnd* pWnd = CWnd::FromHandle(hFirst); pWnd != nullptr; pWnd = pWnd->GetWindow(GW_HWNDNEXT)) {
        // The first button normally carries WS_GROUP itself, so the style ends the walk only after
        // one radio button has been found; the next control with WS_GROUP then belongs to another
        // group.
        if (!group.empty() && (pWnd->GetStyle() & WS_GROUP) != 0)
            break;
        // The control is asked what it is, so labels or edits between the buttons are passed over
        // and take no index: radio, label, radio gives indexes 0 and 1.
        const UINT code = static_cast<UINT>(pWnd->SendMessage(WM_GETDLGCODE));
        if ((code & DLGC_RADIOBUTTON) != 0)
            group.push_back(pWnd);
    }
    return group;
}

// Common body of both combo string functions; findMessage decides how the text is matched against
// the list when the control is filled. CB_FINDSTRING accepts an item that begins with the text,
// CB_FINDSTRINGEXACT needs the whole item.
void ExchangeComboString(CDataExchange* pDX, int nIDC, std::string& value, UINT findMessage)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    CWnd* pCombo = CWnd::FromHandle(hWnd);
    // A drop-down list has no edit part, so its text must come from the selected item. The other
    // styles let the user type, and their window text is the value.
    const bool bList = (pCombo->GetStyle() & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        const auto index = static_cast<int>(::SendMessage(hWnd, CB_GETCURSEL, 0, 0));
        if (bList && index >= 0) {
            const auto length = ::SendMessage(hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
            // One byte more than the length, for the terminator that CB_GETLBTEXT writes. A
            // negative length counts as 0 so that the size_t cast does not make it huge. The
            // resize below then cuts the string at the terminator.
            std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
            ::SendMessage(hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
            text.resize(std::strlen(text.c_str()));
            value = text;
        } else {
            // Without a selection a drop-down list gives an empty string.
            value = bList ? std::string() : pCombo->GetWindowText();
        }
        return;
    }
    // The start index -1 makes the search begin at the top of the list. A text that is not found
    // goes into the edit part if there is one; a drop-down list keeps the selection it had.
    const LRESULT found = ::SendMessage(hWnd, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    if (found != CB_ERR)
        ::SendMessage(hWnd, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    else if (!bList)
        pCombo->SetWindowText(value.c_str());
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* pCtrl = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (pCtrl == nullptr) {
        // The flag is set directly instead of through Fail, which would move the focus to the
        // control of an earlier call. This happens in both directions, so a wrong id also ends the
        // filling of a dialog.
        m_bFailed = true;
        return nullptr;
    }
    m_idLastControl = nIDC;
    m_bEditLastControl = false;
    return pCtrl->GetSafeHwnd();
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    const HWND hWnd = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag on success. A missing control leaves it false.
    m_bEditLastControl = hWnd != nullptr;
    return hWnd;
}

// Gives DDV_MaxChars its control while the dialog is being filled; a DDX_ call for another kind of
// control in between makes it null.
CWnd* CDataExchange::LastEditCtrl() const
{
    if (!m_bEditLastControl || m_pDlgWnd == nullptr)
        return nullptr;
    return m_pDlgWnd->GetDlgItem(m_idLastControl);
}

void CDataExchange::Fail()
{
    m_bFailed = true;
    // Focus moves only when saving, since a failure while filling is not the user's input. An id
    // of 0 means that no control has been prepared yet.
    if (!m_bSaveAndValidate || m_pDlgWnd == nullptr || m_idLastControl == 0)
        return;
    CWnd* pCtrl = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (pCtrl == nullptr)
        return;
    pCtrl->SetFocus();
    // The range 0 to -1 selects the whole text, so that typing replaces the refused value.
    if (m_bEditLastControl)
        pCtrl->SendMessage(EM_SETSEL, 0, -1);
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = TextOf(hWnd);
    else
        SetText(hWnd, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value) { ExchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, FLT_DIG); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG); }

// The check state is passed through as a number, so the third state survives the exchange and
// value is not limited to 0 and 1.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(hWnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(hWnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    const std::vector<CWnd*> group = RadioGroupFrom(hWnd);
    // Starting at -1 means a group without a checked button is reported as none. When filling, -1
    // matches no index, so the loop clears all the buttons.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (size_t i = 0; i < group.size(); ++i) {
        if (pDX->m_bSaveAndValidate) {
            if (group[i]->SendMessage(BM_GETCHECK) == BST_CHECKED)
                value = static_cast<int>(i);
        } else {
            group[i]->SendMessage(BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // CB_GETCURSEL answers -1 without a selection, and sending -1 back with CB_SETCURSEL clears
    // it, so "none" survives both ways.
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value)
{
    ExchangeComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, std::string& value)
{
    ExchangeComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, std::string& value)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        const auto index = static_cast<int>(::SendMessage(hWnd, LB_GETCURSEL, 0, 0));
        // Cleared before the index is tested, so a list without a selection gives an empty string
        // and not the old value.
        value.clear();
        if (index < 0)
            return;
        const auto length = ::SendMessage(hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        ::SendMessage(hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(std::strlen(text.c_str()));
        value = text;
        return;
    }
    ::SendMessage(hWnd, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // When filling, the TRUE sent with TBM_SETPOS asks the slider to redraw at the new position.
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(hWnd, TBM_GETPOS, 0, 0));
    else
        ::SendMessage(hWnd, TBM_SETPOS, TRUE, value);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, SYSTEMTIME& value)
{
    if (pDX->Failed())
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // The message writes straight into the member, with no parsing step that could refuse the
    // value.
    if (pDX->m_bSaveAndValidate)
        ::SendMessage(hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value));
    else
        ::SendMessage(hWnd, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value));
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Attaches in whichever direction the exchange runs first. Later exchanges find a handle in
    // rControl and return, so the window is not subclassed twice. It must come before code that
    // uses rControl as a live window.
    if (pDX->Failed() || rControl.GetSafeHwnd() != nullptr)
        return;
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd != nullptr && !rControl.SubclassWindow(hWnd))
        pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal)
{
    // The limits are written with the same number of digits as DDX_Text uses for the field, so
    // message and control agree.
    CheckRange(pDX, value, minVal, maxVal, RealText(minVal, FLT_DIG), RealText(maxVal, FLT_DIG), kNumberRange);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, RealText(minVal, DBL_DIG), RealText(maxVal, DBL_DIG), kNumberRange);
}

// Filling sets a typing limit on the edit and saving measures the text. Both need the DDX_Text of
// the same field just before, and a negative nChars counts as 0.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars)
{
    if (pDX->Failed())
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The edit refuses more as it is typed.
        if (CWnd* pEdit = pDX->LastEditCtrl())
            pEdit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(std::max(nChars, 0)));
        return;
    }
    // The length is in code page 950 bytes, where a Chinese character takes two: "中文ab" counts as
    // 6 and is refused with a limit of 5.
    if (Cp950Length(value) <= static_cast<size_t>(std::max(nChars, 0)))
        return;
    char text[128];
    std::snprintf(text, sizeof text, kTooLong, nChars);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}
