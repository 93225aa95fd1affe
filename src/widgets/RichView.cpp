#include "widgets/RichView.h"

#include <cstring>
#include <exception>
#include <string>

#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiMath.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/WidgetDialogRes.h"
#include "widgets/ChartLook.h"
#include "widgets/MyPen.h"

IMPLEMENT_DYNCREATE(CRichView, CView)

BEGIN_MESSAGE_MAP(CRichView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_FORMAT_FONT, OnFormatFont)
    ON_COMMAND(ID_PARA_LEFT, OnParaLeft)
    ON_COMMAND(ID_PARA_CENTER, OnParaCenter)
    ON_COMMAND(ID_PARA_RIGHT, OnParaRight)
    ON_UPDATE_COMMAND_UI(ID_PARA_LEFT, OnUpdateParaLeft)
    ON_UPDATE_COMMAND_UI(ID_PARA_CENTER, OnUpdateParaCenter)
    ON_UPDATE_COMMAND_UI(ID_PARA_RIGHT, OnUpdateParaRight)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// The chart colour entry of names (yellow on the screen), the plain text's colour.
constexpr int kPlainTextEntry = 15;
constexpr int kTwipsPerInch = 1440;
constexpr int kGuideLength = 10000;  // device units, as far as any page reaches
constexpr const char* kFace = "細明體";
constexpr DWORD kFormatMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE |
                              CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET;

struct tagBYTES_IN {
    const std::string* data;
    size_t pos;
};

DWORD FeedBytes(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb)
{
    auto* in = reinterpret_cast<tagBYTES_IN*>(cookie);
    const size_t n = std::min(size_t(std::max<LONG>(cb, 0)), in->data->size() - in->pos);
    std::memcpy(buffer, in->data->data() + in->pos, n);
    in->pos += n;
    *pcb = static_cast<LONG>(n);
    return 0;
}

DWORD CollectBytes(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb)
{
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size_t(cb));
    *pcb = cb;
    return 0;
}

CHARFORMAT DefaultFormat(COLORREF color)
{
    CHARFORMAT cf{sizeof(CHARFORMAT), kFormatMask, CFE_AUTOCOLOR, CRichView::kFormatHeight, 0, color,
                  CHINESEBIG5_CHARSET, 0, {}};
    std::strncpy(cf.szFaceName, kFace, sizeof cf.szFaceName - 1);
    return cf;
}

}  // namespace

CRichView::CRichView() = default;

void CRichView::OnDraw(CDC*) {}

int CRichView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1) return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
    if (!m_edit.Create(style, CRect(0, 0, lpcs->cx, lpcs->cy), this, kIdEdit)) return -1;
    BuildFormats();
    m_paraFormat.cbSize = sizeof(PARAFORMAT);
    m_edit.GetParaFormat(m_paraFormat);
    m_paraFormat.dwMask |= PFM_TABSTOPS;
    m_paraFormat.cTabCount = 0;
    SetDefaultFormat(m_bPlainText);
    return 0;
}

void CRichView::BuildFormats()
{
    m_cfPlain = DefaultFormat(ChartLookColor(kPlainTextEntry));
    m_cfRich = DefaultFormat(RGB(0, 0, 0));
}

void CRichView::OnSize(UINT, int cx, int cy)
{
    if (m_edit.GetSafeHwnd()) m_edit.MoveWindow(0, 0, cx, cy);
}

void CRichView::OnSetFocus(CWnd*)
{
    if (m_edit.GetSafeHwnd()) m_edit.SetFocus();
}

void CRichView::SetDefaultFormat(BOOL bPlain)
{
    CHARFORMAT& cf = bPlain ? m_cfPlain : m_cfRich;
    m_edit.SetSel(0, -1);
    m_edit.SetDefaultCharFormat(cf);
    m_edit.SetSelectionCharFormat(cf);
    m_edit.SetParaFormat(m_paraFormat);
    m_edit.SetSel(0, 0);
    m_edit.EmptyUndoBuffer();
    m_edit.SetModify(FALSE);
}

void CRichView::SetTextColor(COLORREF color)
{
    CHARFORMAT cf{sizeof(CHARFORMAT), CFM_COLOR, 0, 0, 0, color == CLR_INVALID ? GetSysColor(COLOR_WINDOWTEXT) : color,
                  0, 0, {}};
    m_edit.SetSelectionCharFormat(cf);
}

void CRichView::Stream(CArchive& ar, BOOL bSelection)
{
    const int format = (m_bPlainText ? SF_TEXT : SF_RTF) | (bSelection ? SFF_SELECTION : 0);
    if (!ar.IsLoading()) {
        std::string out;
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&out), 0, CollectBytes};
        m_edit.StreamOut(format, es);
        if (m_bPlainText) out = Utf8ToCp950(out);
        ar.Write(out.data(), static_cast<UINT>(out.size()));
        return;
    }
    std::string bytes;
    std::exception_ptr failure;
    try {
        char chunk[4096];
        while (const UINT n = ar.ReadSome(chunk, sizeof chunk)) bytes.append(chunk, n);
    } catch (...) {
        failure = std::current_exception();
    }
    const std::string text = m_bPlainText ? Cp950ToUtf8(bytes) : bytes;
    tagBYTES_IN in{&text, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&in), 0, FeedBytes};
    m_edit.StreamIn(format, es);
    Invalidate();
    if (failure) std::rethrow_exception(failure);
}

BOOL CRichView::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!menu.LoadMenu(kContextMenu)) return FALSE;
    CMenu* pPopup = menu.GetSubMenu(0);
    return pPopup && pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, x, y, this);
}

void CRichView::OnContextMenu(CWnd*, CPoint point)
{
    if (point.x == -1 && point.y == -1) {
        LONG start = 0, end = 0;
        m_edit.GetSel(start, end);
        point = m_edit.PosFromChar(UINT(end));
        m_edit.ClientToScreen(&point);
    } else {
        LONG start = 0, end = 0;
        m_edit.GetSel(start, end);
        if (end - start <= 1) {
            // The menu acts where the click was, as if the left button had set the caret there.
            CPoint client = point;
            m_edit.ScreenToClient(&client);
            const int pos = m_edit.CharFromPos(client);
            if (pos >= 0) m_edit.SetSel(pos, pos);
        }
    }
    if (!ShowContextMenu(point.x, point.y)) Default();
}

void CRichView::OnEditCut()
{
    m_edit.Cut();
}

void CRichView::OnEditCopy()
{
    m_edit.Copy();
}

void CRichView::OnEditPaste()
{
    m_edit.Paste();
}

void CRichView::OnFormatFont()
{
    CHARFORMAT cf{sizeof(CHARFORMAT), 0, 0, 0, 0, 0, 0, 0, {}};
    m_edit.GetSelectionCharFormat(cf);
    LOGFONT lf{};
    lf.lfHeight = -ScaleRounded(cf.yHeight, 96, kTwipsPerInch);
    lf.lfWeight = (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (cf.dwEffects & CFE_ITALIC) ? 1 : 0;
    lf.lfUnderline = (cf.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    lf.lfStrikeOut = (cf.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    WriteCp950Field(lf.lfFaceName, cf.szFaceName);
    CFontDialog dlg(&lf, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    dlg.m_cf.rgbColors = cf.crTextColor;
    if (dlg.DoModal() != IDOK) return;
    CHARFORMAT chosen{sizeof(CHARFORMAT), CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR | CFM_FACE,
                      0, dlg.GetSize() * 2, 0, dlg.GetColor(), CHINESEBIG5_CHARSET, 0, {}};
    if (dlg.IsBold()) chosen.dwEffects |= CFE_BOLD;
    if (dlg.IsItalic()) chosen.dwEffects |= CFE_ITALIC;
    if (dlg.IsUnderline()) chosen.dwEffects |= CFE_UNDERLINE;
    if (dlg.IsStrikeOut()) chosen.dwEffects |= CFE_STRIKEOUT;
    const std::string face = dlg.GetFaceName();
    std::strncpy(chosen.szFaceName, face.c_str(), sizeof chosen.szFaceName - 1);
    m_edit.SetSelectionCharFormat(chosen);
}

void CRichView::OnParaLeft() { SetParaAlignment(PFA_LEFT); }
void CRichView::OnParaCenter() { SetParaAlignment(PFA_CENTER); }
void CRichView::OnParaRight() { SetParaAlignment(PFA_RIGHT); }
void CRichView::OnUpdateParaLeft(CCmdUI* pCmdUI) { UpdateParaAlignment(pCmdUI, PFA_LEFT); }
void CRichView::OnUpdateParaCenter(CCmdUI* pCmdUI) { UpdateParaAlignment(pCmdUI, PFA_CENTER); }
void CRichView::OnUpdateParaRight(CCmdUI* pCmdUI) { UpdateParaAlignment(pCmdUI, PFA_RIGHT); }

void CRichView::SetParaAlignment(WORD wAlignment)
{
    PARAFORMAT pf{};
    pf.cbSize = sizeof pf;
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = wAlignment;
    m_edit.SetParaFormat(pf);
}

void CRichView::UpdateParaAlignment(CCmdUI* pCmdUI, WORD wAlignment)
{
    PARAFORMAT pf{};
    pf.cbSize = sizeof pf;
    m_edit.GetParaFormat(pf);
    pCmdUI->Enable((m_edit.GetStyle() & ES_READONLY) == 0);
    pCmdUI->SetRadio((pf.dwMask & PFM_ALIGNMENT) != 0 && pf.wAlignment == wAlignment);
}

BOOL CRichView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CRichView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    m_pageStarts.assign(1, 0);
}

void CRichView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (!pInfo) return;
    const size_t page = pInfo->m_nCurPage - 1;
    if (page > 0 && (page >= m_pageStarts.size() || m_pageStarts[page] >= m_edit.GetTextLength()))
        pInfo->m_bContinuePrinting = FALSE;
}

CRect CRichView::DeviceMargins(CDC* pDC) const
{
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    return CRect(ScaleRounded(m_rectMargin.left, dpiX, kTwipsPerInch), ScaleRounded(m_rectMargin.top, dpiY, kTwipsPerInch),
                 ScaleRounded(m_rectMargin.right, dpiX, kTwipsPerInch),
                 ScaleRounded(m_rectMargin.bottom, dpiY, kTwipsPerInch));
}

void CRichView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const size_t page = pInfo->m_nCurPage - 1;
    if (page >= m_pageStarts.size()) return;
    pDC->SetTextColor(RGB(0, 0, 0));
    const CRect& paper = pInfo->m_rectDraw;
    const CRect margins = DeviceMargins(pDC);
    const CRect text(paper.left + margins.left, paper.top + margins.top, paper.right - margins.right,
                     paper.bottom - margins.bottom);
    // Plain views show screen colours (yellow on black): on paper their text is black.
    const LONG next = m_edit.FormatRange(pDC, text, m_pageStarts[page], TRUE, m_bPlainText ? RGB(0, 0, 0) : CLR_INVALID);
    if (page + 1 == m_pageStarts.size()) m_pageStarts.push_back(next);
    if (pInfo->m_bPreview) DrawMarginLines(pDC, paper, margins);
}

void CRichView::DrawMarginLines(CDC* pDC, const CRect& page, const CRect& margins) const
{
    CMyPen pen(pDC, PS_DOT, 0, pDC->GetTextColor());
    for (const int y : {margins.top, page.Height() - margins.bottom}) {
        pDC->MoveTo(0, y);
        pDC->LineTo(kGuideLength, y);
    }
    for (const int x : {margins.left, page.Width() - margins.right}) {
        pDC->MoveTo(x, 0);
        pDC->LineTo(x, kGuideLength);
    }
}
