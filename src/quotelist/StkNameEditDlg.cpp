/*
 * Checks a security's code, name and shortcut twice: character limits apply during the data
 * exchange, and byte limits when OK is pressed. OnOK pulls the edits into the members through
 * UpdateData, which runs DoDataExchange, and ends the dialog only when code and name both fit. A
 * change of the name rewrites the shortcut edit directly and leaves the members alone until OK.
 */
#include "quotelist/StkNameEditDlg.h"

#include "foundation/PinyinInitials.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/QuoteListRes.h"

namespace {

// What the edits take while typing.
constexpr int kCodeChars = 20;
constexpr int kNameChars = 19;
constexpr int kShortChars = 7;

// Counts code page 950 bytes, not characters: with a limit of 8, four Chinese characters fit and
// five do not.
bool FitsLength(const std::string& text, int largest)
{
    const size_t bytes = Cp950Length(text);
    return bytes >= 1 && bytes <= static_cast<size_t>(largest);
}

}  // namespace

BEGIN_MESSAGE_MAP(CStkNameEditDlg, COkCancelDlg)
    ON_EN_CHANGE(IDC_STK_EDIT_NAME, OnNameChange)
END_MESSAGE_MAP()

CStkNameEditDlg::CStkNameEditDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_STK_NAME_EDIT, pParentWnd) {}

void CStkNameEditDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STK_EDIT_CODE, m_strCode);
    DDV_MaxChars(pDX, m_strCode, kCodeChars);
    DDX_Text(pDX, IDC_STK_EDIT_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameChars);
    DDX_Text(pDX, IDC_STK_EDIT_SHORT, m_strShortCode);
    DDV_MaxChars(pDX, m_strShortCode, kShortChars);
}

void CStkNameEditDlg::OnNameChange()
{
    std::string name;
    GetDlgItemText(IDC_STK_EDIT_NAME, name);
    char initials[kPinyinCodeSize];
    GetPinyinInitials(name.c_str(), initials);
    // Replaces a shortcut typed by hand, so a user's own shortcut has to be entered after the
    // name.
    SetDlgItemText(IDC_STK_EDIT_SHORT, initials);
}

void CStkNameEditDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (!FitsLength(m_strCode, m_nMaxCodeLength) || !FitsLength(m_strName, m_nMaxNameLength)) {
        // A fitting code means that the name failed; when both fail, the code is refused first.
        RefuseField(FitsLength(m_strCode, m_nMaxCodeLength) ? IDC_STK_EDIT_NAME : IDC_STK_EDIT_CODE,
                    LoadResString(IDS_CODE_NAME_LENGTH));
        return;
    }
    EndDialog(IDOK);
}
