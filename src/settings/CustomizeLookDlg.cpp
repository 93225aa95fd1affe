/*
 * Applies a look as soon as its button is clicked, and remembers the starting look so that Cancel
 * can restore it.
 */
#include "settings/CustomizeLookDlg.h"

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/VisualLook.h"
#include "res/OptionSheetRes.h"

namespace {

// The message range covers this many consecutive IDs, so the radio buttons must be numbered
// without gaps.
constexpr int kLooks = 3;

}  // namespace

BEGIN_MESSAGE_MAP(CCustomizeLookDlg, COkCancelDlg)
    ON_COMMAND_RANGE(IDC_LOOK_TRADITIONAL, IDC_LOOK_TRADITIONAL + kLooks - 1, OnLookChosen)
END_MESSAGE_MAP()

CCustomizeLookDlg::CCustomizeLookDlg(int nLook, CWnd* pParentWnd)
    : COkCancelDlg(IDD_CUSTOMIZE_LOOK, pParentWnd), m_nLook(nLook), m_nStartLook(nLook)
{
}

void CCustomizeLookDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    int look = m_nLook;
    DDX_Radio(pDX, IDC_LOOK_TRADITIONAL, look);
    // DDX_Radio gives -1 when no button is checked; the last look is then kept.
    if (look >= 0)
        m_nLook = look;
}

void CCustomizeLookDlg::OnLookChosen(UINT nID)
{
    const int look = static_cast<int>(nID) - IDC_LOOK_TRADITIONAL;
    if (look == m_nLook)
        return;
    m_nLook = look;
    ApplyVisualLook(look);
}

void CCustomizeLookDlg::OnCancel()
{
    if (m_nLook != m_nStartLook)
        ApplyVisualLook(m_nStartLook);
    // GetLook then gives the starting look after Cancel too.
    m_nLook = m_nStartLook;
    COkCancelDlg::OnCancel();
}
