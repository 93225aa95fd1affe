#include "settings/PageLook.h"

#include "platform/sys/UiService.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FontDialog.h"
#include "res/OptionSheetRes.h"

namespace {

constexpr const char* kFontRefused = "無法使用這個字體。";

}  // namespace

BEGIN_MESSAGE_MAP(CPageLook, CPropertyPage)
    ON_BN_CLICKED(IDC_LOOK_CHANGE_COLOR, OnChangeColor)
    ON_LBN_DBLCLK(IDC_LOOK_COLORS, OnChangeColor)
    ON_COMMAND_RANGE(IDC_LOOK_FONT_FIRST, IDC_LOOK_FONT_FIRST + kWorkingFonts - 1, OnFont)
END_MESSAGE_MAP()

CPageLook::CPageLook(tagOPTION_CHANGES& changes) : CPropertyPage(IDD_PAGE_LOOK), m_changes(changes) {}

BOOL CPageLook::OnInitDialog()
{
    m_model.Load();
    const BOOL result = CPropertyPage::OnInitDialog();
    for (int entry = 0; entry < kSchemeColors; ++entry)
        m_colors.AddColor(GetColorEntryName(entry), m_model.GetColor(entry));
    m_colors.SetCurSel(0);
    for (int font = 0; font < kWorkingFonts; ++font)
        ShowFont(font);
    // The selected width shows as a white line on black.
    m_lineWidth.FillWidths(RGB(0, 0, 0), RGB(255, 255, 255));
    m_lineWidth.SelectWidth(m_model.m_nLineWidth);
    return result;
}

void CPageLook::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOOK_COLORS, m_colors);
    DDX_Control(pDX, IDC_LOOK_LINE_WIDTH, m_lineWidth);
    if (pDX->m_bSaveAndValidate)
        m_model.m_nLineWidth = m_lineWidth.GetCurWidth();
    else if (m_lineWidth.GetCount() > 0)
        m_lineWidth.SelectWidth(m_model.m_nLineWidth);
}

void CPageLook::OnChangeColor()
{
    const int entry = m_colors.GetCurSel();
    if (entry < 0)
        return;
    CColorDialog dlg(m_model.GetColor(entry), CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_model.SetColor(entry, dlg.GetColor());
    m_colors.SetItemData(entry, dlg.GetColor());
    m_colors.Invalidate();
}

void CPageLook::OnFont(UINT nID)
{
    const int font = static_cast<int>(nID) - IDC_LOOK_FONT_FIRST;
    LOGFONT lf = m_model.GetFont(font);
    CFontDialog dlg(&lf, CF_SCREENFONTS, nullptr, this);
    if (dlg.DoModal() != IDOK)
        return;
    dlg.GetCurrentFont(&lf);
    if (!m_model.SetFont(font, lf)) {
        AfxMessageBox(kFontRefused, MB_ICONEXCLAMATION);
        return;
    }
    ShowFont(font);
}

void CPageLook::ShowFont(int font)
{
    SetDlgItemText(IDC_LOOK_FONT_TEXT_FIRST + font, DescribeFont(m_model.GetFont(font)).c_str());
}

BOOL CPageLook::OnApply()
{
    m_model.Store(m_changes);
    return TRUE;
}
