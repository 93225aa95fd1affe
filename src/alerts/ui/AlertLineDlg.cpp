/*
 * Edits a copy of one condition's output block, sound file and four flags, and writes it back on
 * OK. LoadSettings must run before DoModal and keeps a pointer, so the condition has to live until
 * the dialog closes. Data exchange carries the checks and the file name, while the block goes in
 * through FillAlertOutputBlocks and comes out through SelectedAlertBlock. Cancel leaves the
 * condition as it was.
 */
#include "alerts/ui/AlertLineDlg.h"

#include <iterator>

#include "BaseObject/StkBlock.h"
#include "alerts/AlertCondition.h"
#include "alerts/ui/AlertDialogParts.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/AlertRes.h"

BEGIN_MESSAGE_MAP(CAlertLineDlg, CDialog)
    ON_BN_CLICKED(IDC_ALERT_EDIT_OUTPUT, OnOutputCheck)
    ON_BN_CLICKED(IDC_ALERT_EDIT_SOUND, OnSoundCheck)
    ON_BN_CLICKED(IDC_ALERT_EDIT_SOUND_PICK, OnPickSound)
END_MESSAGE_MAP()

namespace {

constexpr int kButtonIds[] = {IDOK, IDCANCEL, IDC_ALERT_EDIT_SOUND_PICK};

}  // namespace

CAlertLineDlg::CAlertLineDlg(CWnd* pParent) : CDialog(IDD_ALERT_LINE, pParent) {}

void CAlertLineDlg::LoadSettings(CAlertCondition& settings)
{
    m_pSettings = &settings;
    m_strSoundFile = settings.m_strSoundFile;
    m_pOutputBlock = settings.m_pOutputBlock;
    m_bSound = settings.HasFlag(ALERT_FLAG_SOUND);
    m_bRepeat = settings.HasFlag(ALERT_FLAG_REPEAT);
    m_bPopUp = settings.HasFlag(ALERT_FLAG_POPUP);
    m_bOutput = settings.HasFlag(ALERT_FLAG_OUTPUT);
}

void CAlertLineDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kButtonIds); ++i) DDX_Control(pDX, kButtonIds[i], m_buttons[i]);
    DDX_Control(pDX, IDC_ALERT_EDIT_OUTPUT_BLOCK, m_outputBox);
    DDX_Text(pDX, IDC_ALERT_EDIT_SOUND_FILE, m_strSoundFile);
    DDX_Check(pDX, IDC_ALERT_EDIT_SOUND, m_bSound);
    DDX_Check(pDX, IDC_ALERT_EDIT_POPUP, m_bPopUp);
    DDX_Check(pDX, IDC_ALERT_EDIT_REPEAT, m_bRepeat);
    DDX_Check(pDX, IDC_ALERT_EDIT_OUTPUT, m_bOutput);
}

BOOL CAlertLineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillAlertOutputBlocks(m_outputBox, m_pOutputBlock);
    // Setting a check from code sends no click, so both handlers are called by hand. They read the
    // check boxes and must follow CDialog::OnInitDialog, which fills them.
    OnOutputCheck();
    OnSoundCheck();
    return TRUE;
}

void CAlertLineDlg::OnOutputCheck()
{
    m_outputBox.EnableWindow(IsDlgButtonChecked(IDC_ALERT_EDIT_OUTPUT) ? TRUE : FALSE);
}

void CAlertLineDlg::OnSoundCheck()
{
    GetDlgItem(IDC_ALERT_EDIT_SOUND_FILE)->EnableWindow(IsDlgButtonChecked(IDC_ALERT_EDIT_SOUND) ? TRUE : FALSE);
}

void CAlertLineDlg::OnPickSound()
{
    // The control needs the new name as well: OnOK reads the text back from it and would otherwise
    // overwrite the picked file with the old one.
    if (PickAlertSoundFile(this, m_strSoundFile)) SetDlgItemText(IDC_ALERT_EDIT_SOUND_FILE, m_strSoundFile.c_str());
}

void CAlertLineDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (m_pSettings != nullptr) {
        CAlertCondition& s = *m_pSettings;
        s.m_pOutputBlock = SelectedAlertBlock(m_outputBox);
        // The name is stored along with the pointer so that the two agree; no block gives an empty
        // name.
        s.m_strOutputBlockName = s.m_pOutputBlock != nullptr ? s.m_pOutputBlock->GetName() : std::string();
        s.m_strSoundFile = m_strSoundFile;
        s.SetFlags((m_bSound ? ALERT_FLAG_SOUND : 0) | (m_bPopUp ? ALERT_FLAG_POPUP : 0) |
                   (m_bRepeat ? ALERT_FLAG_REPEAT : 0) | (m_bOutput ? ALERT_FLAG_OUTPUT : 0));
    }
    EndDialog(IDOK);
}
