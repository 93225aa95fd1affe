/*
 * Gives a property page its default answers to the sheet, and works out its tab text and size from
 * the template. OnSetActive and OnKillActive move values between members and controls, while
 * OnApply and OnReset lead to OnOK and OnCancel. SetModified and CancelToClose pass word to the
 * sheet, if one has been set.
 */
#include "platform/ui/PropertyPage.h"

#include "platform/res/DialogRes.h"
#include "platform/res/LoadString.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/PropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

// The name is taken as a numeric id carried in the pointer, as MAKEINTRESOURCE makes it; its
// characters are not read.
CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption)
    : CPropertyPage(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName)), nIDCaption)
{
}

BOOL CPropertyPage::OnSetActive()
{
    // The first time the controls were filled by OnInitDialog.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // UpdateData fails on a refused value, and that FALSE keeps the page in front.
    return UpdateData(TRUE);
}

void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply()
{
    // A page that overrides just OnOK thus takes part in Apply as well.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // Stored before the sheet is told, so IsModified already gives the new state.
    m_bModified = bChanged != FALSE;
    if (m_pSheet != nullptr)
        m_pSheet->PageModified();
}

void CPropertyPage::CancelToClose()
{
    if (m_pSheet != nullptr)
        m_pSheet->CancelToClose();
}

std::string CPropertyPage::Caption() const
{
    // The first source that applies wins: the title set in m_psp, the string id, then the
    // template's caption.
    if ((m_psp.dwFlags & PSP_USETITLE) != 0 && m_psp.pszTitle != nullptr)
        return m_psp.pszTitle;
    if (m_nIDCaption != 0)
        return LoadString(m_nIDCaption);
    const tagDIALOG_RES* res = FindDialogResource(m_nIDTemplate);
    return res != nullptr && res->caption != nullptr ? res->caption : "";
}

CSize CPropertyPage::TemplateSize() const
{
    const tagDIALOG_RES* res = FindDialogResource(m_nIDTemplate);
    if (res == nullptr)
        return CSize(0, 0);
    CFont font;
    // The template's size is in dialog units, which depend on the font, so the font is made first.
    // Points become tenths: 9 is passed as 90, also the fallback.
    font.CreatePointFont(res->pointSize > 0 ? res->pointSize * 10 : 90,
                         res->faceName != nullptr && *res->faceName != '\0' ? res->faceName : "細明體");
    CRect rect(0, 0, res->cx, res->cy);
    AfxDialogUnitsToPixels(&rect, AfxGetDialogBaseUnits(&font));
    return CSize(rect.Width(), rect.Height());
}
