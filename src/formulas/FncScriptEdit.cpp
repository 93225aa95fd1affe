#include "formulas/FncScriptEdit.h"

#include <algorithm>
#include <cstring>

#include "Wfl/FncParser.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CFncScriptEdit, CRichEditCtrl)

namespace {

constexpr tagSCRIPT_STYLE kPlainStyle{SCRIPT_PLAIN, RGB(0, 0, 0), 0};
constexpr tagSCRIPT_STYLE kStyles[] = {
    {SCRIPT_FUNCTION, RGB(0, 0, 255), 0}, {SCRIPT_KEYWORD, RGB(0, 0, 255), 0}, {SCRIPT_COMMENT, RGB(0, 128, 0), 0},
    {SCRIPT_NUMBER, RGB(255, 0, 0), 0},   {SCRIPT_STRING, RGB(255, 0, 255), 0}, {SCRIPT_BLOCK, RGB(0, 64, 128), 0},
};
constexpr int kTabStops = 32;
constexpr LONG kTabTwips = 288;       // a fifth of an inch
constexpr LONG kFontTwips = 200;      // 10 points
constexpr UINT kUndoLimit = 100;
constexpr int kTipOffset = 20;
constexpr int kTipDelayMs = 200;

CHARFORMAT FormatOf(const tagSCRIPT_STYLE& style)
{
    CHARFORMAT cf{};
    cf.cbSize = sizeof cf;
    cf.dwMask = CFM_COLOR | CFM_BOLD;
    cf.dwEffects = style.bBold != 0 ? CFE_BOLD : 0;
    cf.crTextColor = style.crColor;
    return cf;
}

int Utf8Length(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Characters of a piece of UTF-8 source as the edit counts them: carriage returns left out.
LONG EditLength(std::string_view bytes)
{
    std::string plain(bytes);
    std::erase(plain, '\r');
    return static_cast<LONG>(CScriptScanner::ToUtf16(plain).size());
}

}  // namespace

BEGIN_MESSAGE_MAP(CFncScriptEdit, CRichEditCtrl)
    ON_NOTIFY_REFLECT(EN_PROTECTED, OnProtected)
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
    ON_NOTIFY_REFLECT(EN_SELCHANGE, OnSelChange)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_WM_CHAR()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
END_MESSAGE_MAP()

CFncScriptEdit::CFncScriptEdit() = default;
CFncScriptEdit::~CFncScriptEdit() = default;

const tagSCRIPT_STYLE& CFncScriptEdit::StyleOf(int tokenClass)
{
    for (const tagSCRIPT_STYLE& style : kStyles)
        if (style.nClass == tokenClass)
            return style;
    return kPlainStyle;
}

void CFncScriptEdit::Init()
{
    LimitText(kTextLimit);
    PARAFORMAT tabs{};
    tabs.cbSize = sizeof tabs;
    tabs.dwMask = PFM_TABSTOPS;
    tabs.cTabCount = kTabStops;
    for (int i = 0; i < kTabStops; ++i)
        tabs.rgxTabs[i] = (i + 1) * kTabTwips;
    SetParaFormat(tabs);
    // Every character is protected, so each edit is announced before it happens.
    CHARFORMAT font{};
    font.cbSize = sizeof font;
    font.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_PROTECTED | CFM_BOLD;
    font.dwEffects = CFE_PROTECTED;
    font.yHeight = kFontTwips;
    font.bCharSet = CHINESEBIG5_CHARSET;
    std::strncpy(font.szFaceName, "細明體", sizeof font.szFaceName - 1);
    SetDefaultCharFormat(font);
    SetEventMask(ENM_CHANGE | ENM_SELCHANGE | ENM_PROTECTED);
    if (m_tip.GetSafeHwnd() == nullptr)
        m_tip.Create(this);
    m_tip.SetOffset(kTipOffset, kTipOffset);
    CMyTipWnd::SetShowDelay(kTipDelayMs);
    m_scanner = CScriptScanner(false, u'{', u'}');
    SendMessage(EM_SETTEXTMODE, TM_MULTILEVELUNDO);
    SetUndoLimit(0);  // nothing is undoable until the first text is set
}

// --- colouring -------------------------------------------------------------------------------

void CFncScriptEdit::FormatAll()
{
    m_markers.clear();
    m_nLastLength = GetTextLength();
    int depth = 0;
    FormatTextRange(depth, 0, m_nLastLength);
}

int CFncScriptEdit::MarkerStep(const tagCOMMENT_MARKER& marker, char16_t open)
{
    return marker.chMark == open ? 1 : -1;
}

void CFncScriptEdit::FormatTextLines(LONG start, LONG end)
{
    const LONG length = GetTextLength();
    const LONG delta = length - m_nLastLength;
    m_nLastLength = length;
    const LONG lineStart = LineIndex(LineFromChar(start));
    const LONG endLine = LineIndex(LineFromChar(end));
    const LONG lineEnd = endLine + LineLength(endLine);
    int depthBefore = 0;
    int oldDepth = 0;
    std::vector<tagCOMMENT_MARKER> kept;
    for (tagCOMMENT_MARKER marker : m_markers) {
        const int step = MarkerStep(marker, m_scanner.OpenChar());
        if (marker.nPosition < lineStart) {
            depthBefore += step;
            oldDepth += step;
            kept.push_back(marker);
        } else if (marker.nPosition < lineEnd - delta) {
            oldDepth += step;  // in the edited text: found again by the rescan
        } else {
            marker.nPosition += delta;
            kept.push_back(marker);
        }
    }
    m_markers = std::move(kept);
    int depth = depthBefore;
    FormatTextRange(depth, lineStart, lineEnd);
    if (depth == oldDepth)
        return;
    // The comments after the edit open or close elsewhere now: the rest of the text changes.
    std::erase_if(m_markers, [&](const tagCOMMENT_MARKER& m) { return m.nPosition >= lineEnd; });
    FormatTextRange(depth, lineEnd, length);
}

void CFncScriptEdit::FormatTextRange(int& depth, LONG start, LONG end)
{
    if (start >= end)
        return;
    const int firstLine = GetFirstVisibleLine();
    m_bFormatting = 1;
    CHARRANGE selection{};
    GetSel(selection);
    HideSelection(TRUE, FALSE);
    const DWORD mask = SetEventMask(0);
    SetRedraw(FALSE);
    const std::u16string text = RangeText(start, end);
    std::vector<tagSCRIPT_TOKEN> tokens;
    std::vector<tagCOMMENT_MARKER> found;
    m_scanner.Scan(text, depth, tokens, found);
    ColourTokens(start, text, tokens);
    MergeMarkers(start, end, found);
    if (const int scroll = firstLine - GetFirstVisibleLine(); scroll != 0)
        LineScroll(scroll);
    HideSelection(FALSE, FALSE);
    SetSel(selection);
    SetRedraw(TRUE);
    Invalidate();
    SetEventMask(mask);
    m_bFormatting = 0;
}

std::u16string CFncScriptEdit::RangeText(LONG start, LONG end)
{
    SetSel(start, end);
    return CScriptScanner::ToUtf16(GetSelText());
}

void CFncScriptEdit::ColourTokens(LONG start, std::u16string_view text, const std::vector<tagSCRIPT_TOKEN>& tokens)
{
    const CHARFORMAT plain = FormatOf(kPlainStyle);
    LONG done = 0;  // the end of the last token, in the text
    for (const tagSCRIPT_TOKEN& token : tokens) {
        if (token.nStart > done)
            SetRangeFormat(start + done, start + token.nStart, plain);
        SetRangeFormat(start + token.nStart, start + token.nStart + token.nLength, FormatOf(StyleOf(token.nClass)));
        done = token.nStart + token.nLength;
    }
    if (done < static_cast<LONG>(text.size()))
        SetRangeFormat(start + done, start + static_cast<LONG>(text.size()), plain);
}

void CFncScriptEdit::MergeMarkers(LONG start, LONG end, const std::vector<tagCOMMENT_MARKER>& found)
{
    const auto at = std::find_if(m_markers.begin(), m_markers.end(),
                                 [&](const tagCOMMENT_MARKER& m) { return m.nPosition >= end; });
    std::vector<tagCOMMENT_MARKER> shifted;
    for (tagCOMMENT_MARKER marker : found) {
        marker.nPosition += start;
        shifted.push_back(marker);
    }
    m_markers.insert(at, shifted.begin(), shifted.end());
}

// --- edits -----------------------------------------------------------------------------------

void CFncScriptEdit::OnProtected(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;  // every change may go ahead
    if (m_bFormatting != 0)
        return;
    const auto& notice = *reinterpret_cast<const ENPROTECTED*>(pNMHDR);
    switch (notice.msg) {
    case WM_CHAR:
    case EM_REPLACESEL: m_nChangeKind = EDIT_CHANGE_TYPING; break;
    case WM_KEYDOWN:
        m_nChangeKind = notice.wParam == VK_BACK     ? EDIT_CHANGE_BACKSPACE
                      : notice.wParam == VK_DELETE ? EDIT_CHANGE_DELETE
                                                   : EDIT_CHANGE_OTHER;
        break;
    case WM_CUT: m_nChangeKind = EDIT_CHANGE_CUT; break;
    case WM_PASTE: m_nChangeKind = m_nChangeKind == EDIT_CHANGE_CUT ? EDIT_CHANGE_MOVE : EDIT_CHANGE_PASTE; break;
    default:
        if (m_nChangeKind == EDIT_CHANGE_CUT)
            return;
        if (m_nChangeKind == EDIT_CHANGE_NONE)
            m_nChangeKind = EDIT_CHANGE_OTHER;
        break;
    }
    if (notice.msg != EM_SETCHARFORMAT && m_nChangeKind != EDIT_CHANGE_MOVE) {
        m_nChangeStart = notice.chrg.cpMin;
        m_nChangeEnd = notice.chrg.cpMax;
    }
}

void CFncScriptEdit::OnChange()
{
    if (m_bFormatting != 0)
        return;
    m_bChanged = 1;
    LONG selStart = 0;
    LONG selEnd = 0;
    GetSel(selStart, selEnd);
    if (m_nChangeKind == EDIT_CHANGE_MOVE && selStart == selEnd)
        m_nChangeKind = EDIT_CHANGE_PASTE;
    if (m_nChangeKind == EDIT_CHANGE_OTHER)
        FormatAll();
    else
        FormatTextLines(std::min(m_nChangeStart, selStart), std::max(selEnd, m_nChangeEnd));
    m_nChangeKind = EDIT_CHANGE_NONE;
}

void CFncScriptEdit::OnSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

LRESULT CFncScriptEdit::OnSetText(WPARAM, LPARAM)
{
    // A text set by the program starts a new history: it cannot be undone itself.
    SetUndoLimit(0);
    const LRESULT result = Default();
    if (m_bFormatting == 0)
        FormatAll();
    SetUndoLimit(kUndoLimit);
    return result;
}

LRESULT CFncScriptEdit::OnGetDlgCode(WPARAM, LPARAM)
{
    Default();
    return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
}

void CFncScriptEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == '\t' && GetKeyState(VK_CONTROL) >= 0) {
        ReplaceSel("\t", FALSE);
        return;
    }
    if (nChar == '\n')
        return;  // Ctrl+Enter inserts nothing
    Default();
}

// --- menu, tips, commands --------------------------------------------------------------------

void CFncScriptEdit::OnRButtonDown(UINT, CPoint point)
{
    CMenu menu;
    if (menu.LoadMenu(kEditMenu)) {
        if (CMenu* popup = menu.GetSubMenu(0)) {
            const UINT selection = GetSelectionType() == SEL_EMPTY ? MF_GRAYED : MF_ENABLED;
            for (const UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR})
                popup->EnableMenuItem(id, MF_BYCOMMAND | selection);
            popup->EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | (CanPaste() ? MF_ENABLED : MF_GRAYED));
            ClientToScreen(&point);
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
        }
    }
    Default();
}

int CFncScriptEdit::TipByteOffset(const std::string& windowText, int index)
{
    int offset = -1;
    for (size_t at = 0; at < windowText.size();) {
        const int bytes = Utf8Length(static_cast<unsigned char>(windowText[at]));
        offset += bytes;
        if (windowText[at] != '\r' && --index < 0)
            return offset;
        at += static_cast<size_t>(bytes);
    }
    return -1;
}

void CFncScriptEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    m_tip.HideTip();
    m_strTipText.clear();
    if ((nFlags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        const int index = CharFromPos(point);
        if (index >= 0) {
            const std::string text = GetWindowText();
            const int offset = TipByteOffset(text, index);
            if (offset >= 0)
                m_strTipText = CFncParser::GetFunctionTip(text, offset);
            if (!m_strTipText.empty()) {
                m_tip.Enable(TRUE);
                m_tip.TrackPoint(point, m_strTipText);
            }
        }
    }
    Default();
}

void CFncScriptEdit::OnEditCut() { SendMessage(WM_CUT); }
void CFncScriptEdit::OnEditCopy() { SendMessage(WM_COPY); }
void CFncScriptEdit::OnEditPaste() { SendMessage(WM_PASTE); }
void CFncScriptEdit::OnEditClear() { SendMessage(WM_CLEAR); }
void CFncScriptEdit::OnEditSelectAll() { SetSel(0, -1); }

void CFncScriptEdit::SelectSourceBytes(const std::string& source, int start, int end)
{
    const size_t from = std::min(source.size(), static_cast<size_t>(std::max(start, 0)));
    const size_t to = std::clamp(static_cast<size_t>(std::max(end, 0)), from, source.size());
    const LONG first = EditLength(std::string_view(source).substr(0, from));
    SetSel(first, first + EditLength(std::string_view(source).substr(from, to - from)));
}
