/*
 * Runs a dialog for a start and an end time: the exchange carries flags and times between members
 * and controls, and the check handlers refresh one flag each before EnablePickers applies both.
 */
#include "chartview/replay/TimeRangeDlg.h"

#include "BaseObject/dialogs/DateExchange.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/ReplayDialogRes.h"

BEGIN_MESSAGE_MAP(CTimeRangeDlg, CDialog)
    ON_BN_CLICKED(IDC_TR_START_ON, OnStartOn)
    ON_BN_CLICKED(IDC_TR_END_ON, OnEndOn)
END_MESSAGE_MAP()

CTimeRangeDlg::CTimeRangeDlg(CWnd* pParent)
    : CDialog(IDD_TIME_RANGE, pParent), m_tStart(Time32Now() - kDefaultSpan), m_tEnd(Time32Now())
{
}

BOOL CTimeRangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDatePickerRange(*this, IDC_TR_START);
    SetDatePickerRange(*this, IDC_TR_END);
    // The hidden checks still take part in the exchange, so the flags set before DoModal keep
    // deciding whether a picker is enabled.
    for (int id : {IDC_TR_START_ON, IDC_TR_END_ON})
        if (CWnd* check = GetDlgItem(id)) check->ShowWindow(SW_HIDE);
    EnablePickers();
    return TRUE;
}

void CTimeRangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TR_START_ON, m_bStartOn);
    DDX_Check(pDX, IDC_TR_END_ON, m_bEndOn);
    DDX_Check(pDX, IDC_TR_LOCK, m_bLock);
    DDX_DateTime32(pDX, IDC_TR_START, m_tStart);
    DDX_DateTime32(pDX, IDC_TR_END, m_tEnd);
}

void CTimeRangeDlg::OnStartOn()
{
    // Reads this one check alone; a full UpdateData would also take the lock and both times from
    // the controls.
    m_bStartOn = IsDlgButtonChecked(IDC_TR_START_ON) == BST_CHECKED;
    EnablePickers();
}

void CTimeRangeDlg::OnEndOn()
{
    m_bEndOn = IsDlgButtonChecked(IDC_TR_END_ON) == BST_CHECKED;
    EnablePickers();
}

void CTimeRangeDlg::EnablePickers()
{
    if (CWnd* start = GetDlgItem(IDC_TR_START)) start->EnableWindow(m_bStartOn);
    if (CWnd* end = GetDlgItem(IDC_TR_END)) end->EnableWindow(m_bEndOn);
}
