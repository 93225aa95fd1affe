/*
 * A panel of edit boxes with spin buttons set into a guide text, for a formula's parameters or a
 * pattern's threshold. SetFormula or SetPattern fills m_source and m_fValues, writes the boxes and
 * calls Relayout, which computes m_layout and moves the controls; painting afterwards only draws
 * the stored layout. An edit travels back through OnParamChange and ApplyParams, which sends the
 * values to the owner. Two flags guard that way: m_bLive opens it once SetParamValues has run, and
 * m_bShowing closes it while the panel itself writes the boxes.
 */
#include "screening/ParamDlg.h"

#include <cmath>
#include <cstdio>

#include "formulas/Formula.h"
#include "formulas/FormulaTree.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/SysColor.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "screening/ScreeningMessages.h"

// The panel reads and writes the formula's fields only (and the library's changed marks), so
// the screening library needs no more of the formula library than its headers.

namespace {

constexpr UINT IDS_SET_DEFAULT = 64348;     // "是否將當前參數設為指標預設參數?"
constexpr UINT IDS_PATTERN_LENGTH = 64919;  // "模式長度 %d 週期\r\n"
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 24;

std::string ValueText(float value)
{
    // Whole values lose their decimals: 10.0 shows as "10", while 2.5 goes to the general
    // formatter.
    if (value == std::trunc(value))
        return std::to_string(static_cast<int>(value));
    return FormatFloatAuto(value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CParamDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_CONTROL_RANGE(EN_CHANGE, CParamDlg::kFirstEdit, CParamDlg::kFirstEdit + kPanelParams - 1, OnParamChange)
    ON_BN_CLICKED(CParamDlg::kDefaultButton, OnSetDefault)
    ON_MESSAGE(DM_GETDEFID, OnGetDefID)
END_MESSAGE_MAP()

CParamDlg::CParamDlg(CFormula* formula, CWnd* pParent) : CDialog(kTemplate, pParent), m_pFormula(formula)
{
    for (float& value : m_fValues)
        value = 10.0f;
}

BOOL CParamDlg::CreatePanel(CWnd* pParent) { return Create(kTemplate, pParent); }

void CParamDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDefaultButton, m_defaultButton);
    // Saving reads all the boxes, the hidden ones too. Showing goes through ShowValues instead of
    // DDX_Text, so that the change messages it causes are ignored.
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < kPanelParams; ++i)
            DDX_Text(pDX, kFirstEdit + i, m_fValues[i]);
        return;
    }
    ShowValues();
}

void CParamDlg::ShowValues()
{
    // Setting a box's text raises EN_CHANGE at once. Without the flag, the first box written would
    // make ApplyParams read all boxes back, and the old texts of the later ones would overwrite
    // values not yet shown.
    m_bShowing = 1;
    for (int i = 0; i < kPanelParams; ++i)
        SetDlgItemText(kFirstEdit + i, ValueText(m_fValues[i]).c_str());
    m_bShowing = 0;
}

BOOL CParamDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Measure();
    // The formula given to the constructor is only stored there; its values and ranges need the
    // controls, which exist from here on.
    if (m_pFormula != nullptr)
        SetFormula(m_pFormula);
    SetScrollPos(SB_VERT, 0);
    return TRUE;
}

// Takes the sizes from the first edit box and spin button as the dialog template created them, so
// the layout follows the template's font and scaling.
void CParamDlg::Measure()
{
    CRect edit;
    GetDlgItem(kFirstEdit)->GetWindowRect(&edit);
    CRect spin;
    GetDlgItem(kFirstSpin)->GetWindowRect(&spin);
    m_metrics.nEditWidth = edit.Width();
    m_metrics.nEditHeight = edit.Height();
    m_metrics.nSpinWidth = spin.Width();
    m_metrics.nLineHeight = edit.Height() + 2;
    CClientDC dc(this);
    // The text extent depends on the selected font, so the dialog's own is selected for measuring
    // and the former one put back.
    CFont* old = dc.SelectObject(GetFont());
    m_metrics.nCharWidth = std::max<int>(1, dc.GetTextExtent("漢").cx);
    dc.SelectObject(old);
    CRect client;
    GetClientRect(&client);
    m_metrics.nClientWidth = client.Width();
    m_nVisibleLines = client.Height() / m_metrics.nLineHeight;
    m_bMeasured = 1;
}

// Records the new size for the next layout and does not lay out itself. The lower bound of 1 keeps
// the division valid while no line height has been measured.
void CParamDlg::OnSize(UINT, int cx, int cy)
{
    m_metrics.nClientWidth = cx;
    m_nVisibleLines = cy / std::max(1, m_metrics.nLineHeight);
}

// Null empties the count and the source and returns without a new layout. Otherwise the formula is
// kept by pointer, not copied, so it must outlive its use here.
void CParamDlg::SetFormula(CFormula* formula)
{
    m_nCount = 0;
    m_source = {};
    m_pFormula = formula;
    if (formula == nullptr)
        return;
    // Parameters beyond the panel's boxes are not shown, and later loops over m_nCount never touch
    // them.
    m_nCount = std::min<int>(formula->m_nParamCount, kPanelParams);
    m_source.bHasSource = true;
    m_source.nCount = m_nCount;
    m_source.strText = formula->m_strParamGuide;
    for (int i = 0; i < m_nCount; ++i) {
        const tagFML_PARAM& p = formula->m_aParam[i];
        m_source.aNames[static_cast<size_t>(i)] = formula->m_strParamName[i];
        m_source.aMin[static_cast<size_t>(i)] = p.fMin;
        m_source.aMax[static_cast<size_t>(i)] = p.fMax;
        m_fValues[i] = p.fDefault;
        // The spin button steps in whole numbers, so a fractional limit is cut: 0.5 becomes 0.
        // ApplyParams still checks against the exact limits.
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kFirstSpin + i)))
            spin->SetRange32(static_cast<int>(p.fMin), static_cast<int>(p.fMax));
    }
    UpdateData(FALSE);
    m_nFirstVisible = 0;
    // New content changes the number of lines, so the next layout must also renew the scroll
    // range.
    m_bRecount = 1;
    Relayout();
}

void CParamDlg::SetPattern(const tagPATTERN_PANEL& pattern)
{
    // With no formula, ApplyParams and SetAsDefault return early; the count of 1 is what still
    // lets the text be painted.
    m_pFormula = nullptr;
    m_nCount = 1;
    m_source = {};
    m_source.bHasSource = true;
    m_source.nCount = 1;
    char line[256] = {};
    std::snprintf(line, sizeof line, LoadResString(IDS_PATTERN_LENGTH).c_str(), pattern.nLength);
    std::string text = line;
    text += "模式匹配度大於Param#1 %\r\n";
    if (pattern.bHandDrawn != 0) {
        text += "匹配價格形態擬合自繪曲線\r\n";
    } else {
        text += "匹配品種: " + pattern.strSecurity + ", " + pattern.strPeriod + "\r\n";
    }
    m_source.strText = text + pattern.strWeights;
    m_source.aMin[0] = -100;
    m_source.aMax[0] = 100;
    m_fValues[0] = pattern.fThreshold;
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kFirstSpin)))
        spin->SetRange32(-100, 100);
    UpdateData(FALSE);
    m_nFirstVisible = 0;
    m_bRecount = 1;
    Relayout();
}

// Needs the count from SetFormula or SetPattern first, and an array of at least that many values.
void CParamDlg::SetParamValues(const float* values)
{
    for (int i = 0; i < m_nCount; ++i)
        m_fValues[i] = values[i];
    UpdateData(FALSE);
    // Set only after the boxes are filled; from here on the user's edits reach the owner.
    m_bLive = 1;
}

void CParamDlg::ApplyParams()
{
    if (m_nCount == 0 || m_pFormula == nullptr)
        return;
    if (!UpdateData(TRUE))
        return;
    for (int i = 0; i < m_nCount; ++i) {
        const tagFML_PARAM& p = m_pFormula->m_aParam[i];
        // One value out of range holds back the whole set. With limits 5 to 60, typing 12 passes
        // through 1, which is not sent, and only the finished 12 is.
        if (m_fValues[i] < p.fMin || m_fValues[i] > p.fMax)
            return;
    }
    // The pointer is to the panel's own array; SendMessage returns only after the owner has
    // handled it.
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_SET_GROUP_PARAMS, 0, reinterpret_cast<LPARAM>(m_fValues));
}

void CParamDlg::OnParamChange(UINT nID)
{
    if (m_pOwner == nullptr || m_bLive == 0 || m_bShowing != 0)
        return;
    // A box emptied on the way to a new number is not read yet.
    if (GetDlgItem(static_cast<int>(nID))->GetWindowText().empty())
        return;
    ApplyParams();
}

void CParamDlg::OnSetDefault() { SetAsDefault(); }

void CParamDlg::SetAsDefault()
{
    if (m_pFormula == nullptr || AfxMessageBox(LoadResString(IDS_SET_DEFAULT), MB_YESNO) != IDYES)
        return;
    if (!UpdateData(TRUE))
        return;
    for (int i = 0; i < m_nCount; ++i)
        m_pFormula->m_aParam[i].fDefault = m_fValues[i];
    // The defaults are changed in the formula itself, so the part of the library it belongs to,
    // system or user, is marked as modified.
    if (CFormulaTree* library = CProgramObject<CFormulaTree>::Get()) {
        if (m_pFormula->m_bSystem != 0)
            library->m_bSysModified = TRUE;
        else
            library->m_bUserModified = TRUE;
    }
}

LRESULT CParamDlg::OnGetDefID(WPARAM, LPARAM)
{
    return MAKELONG(0, DC_HASDEFID);  // Enter presses no button
}

BOOL CParamDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter in an edit box stays here: it neither closes the panel nor the window around it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        const CWnd* target = FromHandle(pMsg->hwnd);
        if (target == this || (target != nullptr && IsChild(target)))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// --- layout and paint ------------------------------------------------------------------------

void CParamDlg::Relayout()
{
    // Without a window there is nothing to place.
    if (GetSafeHwnd() == nullptr)
        return;
    if (m_bMeasured == 0)
        Measure();
    CClientDC dc(this);
    LayoutAndPaint(dc, false);
}

// Two passes share this code. The layout pass recomputes m_layout, moves the controls and
// invalidates the window; the paint pass must do none of that, since invalidating while painting
// would call for the next paint without end. Both draw the texts.
void CParamDlg::LayoutAndPaint(CDC& dc, bool paintOnly)
{
    CFont* old = dc.SelectObject(GetFont());
    CRect client;
    GetClientRect(&client);
    if (!paintOnly) {
        // All boxes are hidden first, because the new layout places only those it needs and boxes
        // from the previous formula would otherwise remain.
        for (int i = 0; i < kPanelParams; ++i) {
            GetDlgItem(kFirstEdit + i)->ShowWindow(SW_HIDE);
            GetDlgItem(kFirstSpin + i)->ShowWindow(SW_HIDE);
        }
        // Texts are measured on the same device context and font that draw them below, so boxes
        // set between words line up with the text.
        const CParamLayout layout(m_metrics, [&dc](const std::string& text) { return static_cast<int>(dc.GetTextExtent(text).cx); });
        m_layout = layout.LayOut(m_source, m_nFirstVisible);
        for (const tagPARAM_PLACE& place : m_layout.places) {
            CWnd* edit = GetDlgItem(kFirstEdit + place.nParam);
            CWnd* spin = GetDlgItem(kFirstSpin + place.nParam);
            edit->MoveWindow(place.x, place.y, m_metrics.nEditWidth, m_metrics.nEditHeight);
            spin->MoveWindow(place.x + m_metrics.nEditWidth, place.y, m_metrics.nSpinWidth, m_metrics.nEditHeight + 2);
            edit->ShowWindow(place.bVisible ? SW_SHOW : SW_HIDE);
            spin->ShowWindow(place.bVisible ? SW_SHOW : SW_HIDE);
        }
        if (m_bShowDefault)
            m_defaultButton.MoveWindow(m_layout.ptButton.x, m_layout.ptButton.y, kButtonWidth, kButtonHeight);
        else
            m_defaultButton.MoveWindow(0, 0, 0, 0);
        m_defaultButton.ShowWindow(m_bShowDefault ? SW_SHOW : SW_HIDE);
        // Scrolling alone leaves the line count unchanged, so the range is renewed only after new
        // content.
        if (m_bRecount != 0)
            UpdateScrollBar();
        Invalidate();
    }
    if (m_pFormula != nullptr || m_nCount != 0) {
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        for (const tagPARAM_TEXT& text : m_layout.texts)
            dc.TextOut(text.x, text.y, text.strText);
    }
    dc.SelectObject(old);
}

void CParamDlg::UpdateScrollBar()
{
    // With 10 visible lines, 12 in total enable the bar (10 < 13), while 9 disable it.
    if (m_nVisibleLines < m_layout.nTotalLines + 1) {
        EnableScrollBar(SB_VERT, ESB_ENABLE_BOTH);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = m_layout.nTotalLines;
        info.nPage = static_cast<UINT>(m_nVisibleLines);
        SetScrollInfo(SB_VERT, &info);
    } else {
        EnableScrollBar(SB_VERT, ESB_DISABLE_BOTH);
    }
    m_bRecount = 0;
}

void CParamDlg::OnPaint()
{
    CPaintDC dc(this);
    LayoutAndPaint(dc, true);
}

void CParamDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINEUP: --m_nFirstVisible; break;
    case SB_LINEDOWN: ++m_nFirstVisible; break;
    case SB_PAGEUP: m_nFirstVisible -= m_nVisibleLines; break;
    case SB_PAGEDOWN: m_nFirstVisible += m_nVisibleLines; break;
    case SB_THUMBTRACK: m_nFirstVisible = static_cast<int>(nPos); break;
    case SB_TOP: m_nFirstVisible = 0; break;
    case SB_BOTTOM: m_nFirstVisible = m_layout.nTotalLines - 1; break;
    default: return;
    }
    // Kept within the lines, so the panel never scrolls into emptiness.
    m_nFirstVisible = std::clamp(m_nFirstVisible, 0, std::max(0, m_layout.nTotalLines - 1));
    // Relayout hides every box before showing it again, so the focus is noted here and given back
    // afterwards, and typing can go on.
    CWnd* focus = GetFocus();
    Relayout();
    SetScrollPos(SB_VERT, m_nFirstVisible);
    if (focus != nullptr)
        focus->SetFocus();
}
