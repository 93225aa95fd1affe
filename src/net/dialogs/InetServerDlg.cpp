/*
 * Edits a server entry on a working copy. OnInitDialog copies m_item to m_edited, DoDataExchange
 * moves that copy to and from the controls with its limits, and OnOK trims and checks it before
 * copying it back. A failed check returns earlier, so the caller's entry changes just on success.
 */
#include "net/dialogs/InetServerDlg.h"

#include <utility>

#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "res/InetDialogRes.h"

namespace {

constexpr const char* kTypes[] = {"中天網(盛潤)", "天網"};
constexpr int kMaxName = 50;
constexpr int kMaxAddress = 30;
constexpr int kMaxUser = 20;
constexpr int kMaxPassword = 20;

}  // namespace

CInetServerDlg::CInetServerDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_INET_SERVER, pParentWnd) {}

BOOL CInetServerDlg::OnInitDialog()
{
    CComboBox* types = static_cast<CComboBox*>(GetDlgItem(IDC_INET_SERVER_TYPE));
    for (const char* type : kTypes) types->AddString(type);
    // The copy and the type texts must be in place before the base call, whose first data exchange
    // fills the controls and selects the type by index.
    m_edited = m_item;
    return COkCancelDlg::OnInitDialog();
}

void CInetServerDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_INET_SERVER_TYPE, m_edited.nType);
    DDX_Text(pDX, IDC_INET_SERVER_NAME, m_edited.strName);
    DDV_MaxChars(pDX, m_edited.strName, kMaxName);
    DDX_Text(pDX, IDC_INET_SERVER_ADDRESS, m_edited.strAddress);
    DDV_MaxChars(pDX, m_edited.strAddress, kMaxAddress);
    DDX_Text(pDX, IDC_INET_SERVER_PORT, m_edited.nPort);
    // A DDV check follows the DDX line of its own field, so a refused value puts the focus back on
    // that control.
    DDV_MinMaxInt(pDX, m_edited.nPort, 1, 65535);
    DDX_Text(pDX, IDC_INET_SERVER_USER, m_edited.strUser);
    DDV_MaxChars(pDX, m_edited.strUser, kMaxUser);
    DDX_Text(pDX, IDC_INET_SERVER_PASSWORD, m_edited.strPassword);
    DDV_MaxChars(pDX, m_edited.strPassword, kMaxPassword);
}

void CInetServerDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // A blank around a name or an address is never meant, and would stop the connection.
    m_edited.strName = TrimWhiteStd(m_edited.strName);
    m_edited.strAddress = TrimWhiteStd(m_edited.strAddress);
    m_edited.strUser = TrimWhiteStd(m_edited.strUser);
    const std::pair<int, const std::string*> required[] = {{IDC_INET_SERVER_NAME, &m_edited.strName},
                                                           {IDC_INET_SERVER_ADDRESS, &m_edited.strAddress},
                                                           {IDC_INET_SERVER_USER, &m_edited.strUser},
                                                           {IDC_INET_SERVER_PASSWORD, &m_edited.strPassword}};
    // Checked in table order, so with both address and user empty the address is the one refused.
    // The password is not trimmed: one made of blanks passes.
    for (const auto& [id, text] : required)
        if (text->empty()) {
            RefuseField(id, LoadResString(IDS_INET_FIELDS_EMPTY));
            return;
        }
    // A combo box with nothing selected gives -1, which becomes the first type.
    if (m_edited.nType < 0) m_edited.nType = 0;
    m_item = m_edited;
    EndDialog(IDOK);
}
