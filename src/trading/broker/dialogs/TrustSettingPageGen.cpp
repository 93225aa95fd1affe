/*
 * Edits a private copy of the order settings. The constructor reloads the live settings from the
 * store and copies them, DoDataExchange moves values between that copy and the controls, and
 * OnApply puts the copy in force and saves it. The combo and browse handlers change the copy and
 * mark the page modified. The price-step list takes no part in this: it is refilled from the
 * constructor's table whenever the page becomes active.
 */
#include "trading/broker/dialogs/TrustSettingPageGen.h"

#include <utility>

#include "platform/sys/MessageMap.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonDialogDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TrustSettingRes.h"

IMPLEMENT_DYNAMIC(CTrustSettingPageGen, CPropertyPage)

namespace {

constexpr const char* kSoundFilter = "聲音檔案(*.WAV)|*.WAV|MP3檔案(*.mp3)|*.mp3|所有檔案(*.*)|*.*||";

}  // namespace

BEGIN_MESSAGE_MAP(CTrustSettingPageGen, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_TSG_ALERT_CLIENT, OnSelchangeAlertClient)
    ON_BN_CLICKED(IDC_TSG_BROWSE_ALERT_SOUND, OnBrowseAlertSound)
    ON_BN_CLICKED(IDC_TSG_BROWSE_CJ_SOUND, OnBrowseCjSound)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTrustSettingPageGen::CTrustSettingPageGen(CTrustOrderSettings& live, CRegInterface& store,
                                           std::vector<tagPRICE_STEP> steps)
    : CPropertyPage(IDD_TRUST_SETTING_GEN), m_live(live), m_store(store), m_steps(std::move(steps))
{
    // The store may have been changed since the start: what it holds now is edited.
    m_live.Load(m_store);
    // Copied after the load, so the page starts from the stored values. In the other order a later
    // Apply would write stale ones back.
    m_edited = m_live;
}

void CTrustSettingPageGen::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TSG_PRICE_STEPS, m_lstSteps);
    DDX_Check(pDX, IDC_TSG_SEND_WITHOUT_CONFIRM, m_edited.SendWithoutConfirm);
    DDX_Check(pDX, IDC_TSG_FNC_SEND_WITHOUT_CONFIRM, m_edited.FncSendWithoutConfirm);
    DDX_Check(pDX, IDC_TSG_AUTO_DEL_PRE_WT, m_edited.AutoDelPreWt);
    DDX_Check(pDX, IDC_TSG_AUTO_RESET_WT_BAR, m_edited.AutoResetWtBar);
    DDX_Check(pDX, IDC_TSG_AUTO_PRICE, m_edited.AutoPrice);
    DDX_CBIndex(pDX, IDC_TSG_ALERT_CLIENT, m_edited.AlertClient);
    DDX_Text(pDX, IDC_TSG_ONE_KEY_LOTS, m_edited.OneKeyWtsl);
    // Has to follow the DDX_Text of the same field, whose fresh value it checks. With 0 or 10000
    // lots UpdateData fails, and OnApply stops before the live settings are touched.
    DDV_MinMaxInt(pDX, m_edited.OneKeyWtsl, 1, kMaxOneKeyLots);
    DDX_Text(pDX, IDC_TSG_ALERT_SOUND, m_edited.AlertSound);
    DDX_Text(pDX, IDC_TSG_CJ_SOUND, m_edited.CjSound);
    DDX_Check(pDX, IDC_TSG_ACCEL_OVERRIDE, m_edited.AccelerlatorOverride);
}

BOOL CTrustSettingPageGen::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches m_lstSteps; the column calls
    // below need that control.
    CPropertyPage::OnInitDialog();
    m_lstSteps.InsertColumn(0, "合約代碼前置", LVCFMT_LEFT, 120);
    m_lstSteps.InsertColumn(1, "價位[元]", LVCFMT_LEFT, 120);
    m_lstSteps.LoadColumnSettings();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TSG_ALERT_CLIENT))) {
        for (const char* slot : {"1", "2", "3"})
            combo->AddString(slot);
        // Set after the entries exist, since an empty combo has nothing to select. The setting is
        // the zero-based index: 0 shows "1" and 2 shows "3".
        combo->SetCurSel(m_edited.AlertClient);
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CTrustSettingPageGen::OnSetActive()
{
    ShowPriceSteps();
    return CPropertyPage::OnSetActive();
}

void CTrustSettingPageGen::ShowPriceSteps()
{
    // The page can be activated many times; without this the rows would be added again at every
    // return to it.
    m_lstSteps.DeleteAllItems();
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const int row = m_lstSteps.InsertItem(static_cast<int>(i), m_steps[i].pre.c_str());
        m_lstSteps.SetItemText(row, 1, std::to_string(m_steps[i].unit).c_str());
    }
}

void CTrustSettingPageGen::OnSelchangeAlertClient()
{
    // Held by the page until OK or Apply; only the combo is read, so a half-typed lots value
    // is not refused here.
    if (const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(IDC_TSG_ALERT_CLIENT)))
        m_edited.AlertClient = combo->GetCurSel();
    SetModified();
}

// path is a field of m_edited, so the choice stays in the copy until Apply. A cancelled file
// dialog changes neither the field nor the edit.
void CTrustSettingPageGen::BrowseSound(std::string& path, int nEdit)
{
    CFileDialog dialog(TRUE, "*.WAV", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSoundFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    path = dialog.GetPathName();
    // The edit must follow the field: the next UpdateData(TRUE) reads the edit back and would
    // otherwise restore the old path.
    SetDlgItemText(nEdit, path.c_str());
    SetModified();
}

void CTrustSettingPageGen::OnBrowseAlertSound()
{
    UpdateData(TRUE);
    BrowseSound(m_edited.AlertSound, IDC_TSG_ALERT_SOUND);
}

void CTrustSettingPageGen::OnBrowseCjSound()
{
    UpdateData(TRUE);
    BrowseSound(m_edited.CjSound, IDC_TSG_CJ_SOUND);
}

BOOL CTrustSettingPageGen::OnApply()
{
    // A page that has no window has no controls to read; its copy is then saved as it was loaded.
    if (GetSafeHwnd() != nullptr && !UpdateData(TRUE))
        return FALSE;
    m_live = m_edited;
    m_live.Save(m_store);
    return CPropertyPage::OnApply();
}

void CTrustSettingPageGen::OnDestroy()
{
    // WM_DESTROY reaches the page before its child windows go, so the list can still be read here.
    if (m_lstSteps.GetSafeHwnd() != nullptr)
        m_lstSteps.SaveColumnSettings();
    Default();
}
