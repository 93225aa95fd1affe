/*
 * Moves a note between its three controls and the member m_note, and on OK offers it to the
 * writer, if one is set, before closing.
 */
#include "settings/CustomInfoMineDlg.h"

#include "BaseObject/dialogs/DateExchange.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/EditDefs.h"
#include "res/SettingsDialogRes.h"

CCustomInfoMineDlg::CCustomInfoMineDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_CUSTOM_INFO_MINE, pParentWnd) {}

BOOL CCustomInfoMineDlg::OnInitDialog()
{
    SetDatePickerRange(*this, IDC_NOTE_TIME);
    SendDlgItemMessage(IDC_NOTE_TIME, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>("yyyy/MM/dd HH:mm:ss"));
    SendDlgItemMessage(IDC_NOTE_TITLE, EM_LIMITTEXT, CUserNote::kMaxTitle);
    return COkCancelDlg::OnInitDialog();
}

void CCustomInfoMineDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_DateTime32(pDX, IDC_NOTE_TIME, m_note.m_tTime);
    DDX_Text(pDX, IDC_NOTE_TITLE, m_note.m_strTitle);
    // Stands directly after the title's exchange, because a DDV check applies to the control
    // exchanged just before it.
    DDV_MaxChars(pDX, m_note.m_strTitle, CUserNote::kMaxTitle);
    DDX_Text(pDX, IDC_NOTE_TEXT, m_note.m_strText);
}

void CCustomInfoMineDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // The writer runs after UpdateData, so it sees the edited values.
    if (m_writer && !m_writer(m_note)) return;
    EndDialog(IDOK);
}
