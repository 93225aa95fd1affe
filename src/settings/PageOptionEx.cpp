#include "settings/PageOptionEx.h"

#include <cstdlib>

#include "platform/base/CodePage.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FontDialog.h"
#include "res/OptionSheetRes.h"
#include "settings/CachedBars.h"
#include "settings/LookPageModel.h"
#include "settings/OptionPageFields.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kTwipsPerPoint = 20;
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

bool SameTextView(const tagTEXT_VIEW_OPTIONS& a, const tagTEXT_VIEW_OPTIONS& b)
{
    return a.crBack == b.crBack && a.crText == b.crText && a.strFontFace == b.strFontFace
        && a.nFontHeight == b.nFontHeight;
}

}  // namespace

LOGFONT TextViewFont(const tagTEXT_VIEW_OPTIONS& view)
{
    LOGFONT lf{};
    lf.lfHeight = -(view.nFontHeight * kScreenDpi / (kTwipsPerPoint * kPointsPerInch));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    WriteCp950Field(lf.lfFaceName, view.strFontFace);
    return lf;
}

void SetTextViewFont(tagTEXT_VIEW_OPTIONS& view, const LOGFONT& lf)
{
    view.strFontFace = ReadCp950Field(lf.lfFaceName, sizeof lf.lfFaceName);
    view.nFontHeight = std::abs(lf.lfHeight) * kTwipsPerPoint * kPointsPerInch / kScreenDpi;
}

BEGIN_MESSAGE_MAP(CPageOptionEx, COptionPage)
    ON_BN_CLICKED(IDC_OPT_TEXT_BACK, OnTextBack)
    ON_BN_CLICKED(IDC_OPT_TEXT_COLOR, OnTextColor)
    ON_BN_CLICKED(IDC_OPT_TEXT_FONT, OnTextFont)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPageOptionEx::CPageOptionEx(tagOPTION_CHANGES& changes) : COptionPage(IDD_PAGE_OPTION_EX, DataPageFields(), changes)
{
}

void CPageOptionEx::OnLoad()
{
    m_textView = g_Options.TextView;
}

BOOL CPageOptionEx::OnInitDialog()
{
    const BOOL result = COptionPage::OnInitDialog();
    ShowTextSample();
    return result;
}

void CPageOptionEx::OnStored(tagOPTION_CHANGES& written)
{
    if (written.Has(EOption::MinuteSettlementClose) || written.Has(EOption::DaySettlementClose))
        ReleaseFuturesCachedBars();
    if (!SameTextView(m_textView, g_Options.TextView)) {
        g_Options.TextView = m_textView;
        written.bColors = true;
    }
}

bool CPageOptionEx::PickColor(COLORREF& color)
{
    CColorDialog dlg(color, CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return false;
    color = dlg.GetColor();
    ShowTextSample();
    return true;
}

void CPageOptionEx::OnTextBack()
{
    PickColor(m_textView.crBack);
}

void CPageOptionEx::OnTextColor()
{
    PickColor(m_textView.crText);
}

void CPageOptionEx::OnTextFont()
{
    LOGFONT lf = TextViewFont(m_textView);
    CFontDialog dlg(&lf, CF_SCREENFONTS, nullptr, this);
    if (dlg.DoModal() != IDOK)
        return;
    dlg.GetCurrentFont(&lf);
    SetTextViewFont(m_textView, lf);
    ShowTextSample();
}

void CPageOptionEx::ShowTextSample()
{
    m_sampleBack.DeleteObject();
    m_sampleBack.CreateSolidBrush(m_textView.crBack);
    SetDlgItemText(IDC_OPT_TEXT_SAMPLE, DescribeFont(TextViewFont(m_textView)).c_str());
    if (CWnd* pSample = GetDlgItem(IDC_OPT_TEXT_SAMPLE))
        pSample->Invalidate();
}

HBRUSH CPageOptionEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd == nullptr || pWnd->GetDlgCtrlID() != IDC_OPT_TEXT_SAMPLE)
        return nullptr;
    pDC->SetTextColor(m_textView.crText);
    pDC->SetBkColor(m_textView.crBack);
    return m_sampleBack.GetSafeHandle();
}
