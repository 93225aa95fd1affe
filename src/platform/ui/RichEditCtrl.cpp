/*
 * Provides the Windows rich edit control on top of a QTextEdit. Most public methods send EM_ or
 * WM_ messages, and DefWindowProc carries them out on the widget and its document, so raw messages
 * and method calls take one path. Document changes come back through Qt signals to TextChanged and
 * SelectionChanged, which notify the parent as far as m_dwEventMask asks; m_bQuiet holds back the
 * modified flag and the change notices during edits by the program. MayChange puts edits of
 * protected text to the parent. Formats from SetRangeFormat live in the text layouts, apart from
 * the document's own.
 */
#include "platform/ui/RichEditCtrl.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontMap.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/RtfText.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndBridge.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CNativeCtrl)

namespace {

// Marks protected characters. A format without the property differs from one holding false: it
// falls back on m_bDefaultProtected.
constexpr int kProtectedProperty = QTextFormat::UserProperty + 1;
// CHARFORMAT heights are in twips: a yHeight of 240 is 12 points.
constexpr int kTwipsPerPoint = 20;

// Null when the handle does not lead to a rich edit.
CRichEditCtrl* RichOf(HWND hWnd)
{
    return dynamic_cast<CRichEditCtrl*>(CWnd::FromHandle(hWnd));
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF ToColorRef(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

// The family that draws a Windows face name, as the drawing layer maps it.
QString FamilyOf(const char* face)
{
    // The height only completes the request; just the family is taken from the result.
    LOGFONT lf{};
    lf.lfHeight = -12;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    WriteCp950Field(lf.lfFaceName, face != nullptr ? face : "");
    return CFontMap::Resolve(lf)->Font().family();
}

// The copy of the document from nFirst on that printing lays out, in colour crText when valid.
std::unique_ptr<QTextDocument> PrintCopy(const QTextDocument& source, LONG nFirst, COLORREF crText, QPaintDevice* device)
{
    std::unique_ptr<QTextDocument> copy(source.clone());
    // Set before the text is laid out, so that line breaks follow the metrics of the printing
    // device.
    copy->documentLayout()->setPaintDevice(device);
    QTextCursor cursor(copy.get());
    // The anchor stays at 0, so this selects and then removes what lies before nFirst: with nFirst
    // 100, position 0 of the copy is position 100 of the source. The character count includes the
    // final paragraph break, so the last valid position is one less.
    cursor.setPosition(std::clamp<int>(nFirst, 0, copy->characterCount() - 1), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (crText != CLR_INVALID) {
        QTextCharFormat colour;
        colour.setForeground(ToQColor(crText));
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(colour);
    }
    return copy;
}

// The height of the lines that fit into height, and the position of the first line that does not
// (-1 when all fit); the first line always counts as fitting.
std::pair<qreal, int> FitLines(const QTextDocument& doc, qreal height)
{
    qreal fitted = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal bottom = top + line.y() + line.height();
            // Without the test on fitted, a first line taller than the page would return its own
            // start, and a caller printing page by page would not advance.
            if (bottom > height && fitted > 0) return {fitted, block.position() + line.textStart()};
            fitted = bottom;
        }
    }
    return {fitted, -1};
}

// The viewport's mouse moves and double clicks are the control's messages, and its context menu
// is the one the control's parent shows (WM_CONTEXTMENU), not Qt's: a rich edit has none of its own.
class CRichWidget : public CHostedWidget<QTextEdit> {
public:
    using CHostedWidget::CHostedWidget;

protected:
    // The control's handlers see the event first; Qt's own selecting by mouse runs only when they
    // did not take it.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!Relay(event)) QTextEdit::mouseMoveEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!Relay(event)) QTextEdit::mouseDoubleClickEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        event->accept();
        // Screen coordinates can be negative on a monitor left of or above the main one. Each is
        // cut to 16 bits with its sign: -5 travels as 65531 and reads back as -5 when taken as a
        // short.
        const QPoint at = event->globalPos();
        CWndBridge::DispatchInput(Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Hwnd()),
                                  MAKELPARAM(static_cast<WORD>(static_cast<short>(at.x())), static_cast<WORD>(static_cast<short>(at.y()))));
    }
    bool Relay(QMouseEvent* event)
    {
        CNativeCtrl* pCtrl = Ctrl();
        return pCtrl != nullptr && CWndBridge::OnMouse(pCtrl, event);
    }
    // A source without text, such as a picture, inserts nothing.
    void insertFromMimeData(const QMimeData* source) override
    {
        // Pasted text comes in plain, taking the format where it lands.
        if (source->hasText())
            textCursor().insertText(source->text());
    }
};

// The Qt form of the format's masked parts.
QTextCharFormat MakeFormat(const CHARFORMAT& cf)
{
    // Only parts named in dwMask become properties, so merging the result leaves the other
    // attributes of the text alone. A height of zero or less and an empty face name are passed
    // over even when masked.
    QTextCharFormat format;
    if ((cf.dwMask & CFM_BOLD) != 0) format.setFontWeight((cf.dwEffects & CFE_BOLD) != 0 ? QFont::Bold : QFont::Normal);
    if ((cf.dwMask & CFM_ITALIC) != 0) format.setFontItalic((cf.dwEffects & CFE_ITALIC) != 0);
    if ((cf.dwMask & CFM_UNDERLINE) != 0) format.setFontUnderline((cf.dwEffects & CFE_UNDERLINE) != 0);
    if ((cf.dwMask & CFM_STRIKEOUT) != 0) format.setFontStrikeOut((cf.dwEffects & CFE_STRIKEOUT) != 0);
    if ((cf.dwMask & CFM_PROTECTED) != 0) format.setProperty(kProtectedProperty, (cf.dwEffects & CFE_PROTECTED) != 0);
    if ((cf.dwMask & CFM_SIZE) != 0 && cf.yHeight > 0) format.setFontPointSize(static_cast<double>(cf.yHeight) / kTwipsPerPoint);
    if ((cf.dwMask & CFM_FACE) != 0 && cf.szFaceName[0] != '\0') format.setFontFamilies({FamilyOf(cf.szFaceName)});
    if ((cf.dwMask & CFM_COLOR) != 0) {
        // The automatic colour is resolved to the system's window text colour at this moment.
        if ((cf.dwEffects & CFE_AUTOCOLOR) != 0)
            format.setForeground(ToQColor(GetSysColor(COLOR_WINDOWTEXT)));
        else
            format.setForeground(ToQColor(cf.crTextColor));
    }
    // crBackColor exists only in the larger structure; cbSize tells which one the caller passed,
    // and the cast is valid only for that one.
    if (cf.cbSize >= sizeof(CHARFORMAT2) && (cf.dwMask & CFM_BACKCOLOR) != 0) {
        const auto& cf2 = static_cast<const CHARFORMAT2&>(cf);
        if ((cf2.dwEffects & CFE_AUTOBACKCOLOR) != 0)
            format.clearBackground();
        else
            format.setBackground(ToQColor(cf2.crBackColor));
    }
    return format;
}

// Gives [start, end) of the block the display format in its layout's extra formats, replacing
// what those held there.
void SetBlockDisplayFormat(const QTextBlock& block, int start, int end, const QTextCharFormat& format)
{
    QTextLayout* layout = block.layout();
    if (layout == nullptr || start >= end)
        return;
    // Ranges that overlap the new one are cut, not dropped: with [2, 10) present and [4, 6) coming
    // in, the list becomes [2, 4), [4, 6), [6, 10). Positions count from the start of the block.
    QList<QTextLayout::FormatRange> kept;
    for (const QTextLayout::FormatRange& range : layout->formats()) {
        const int rangeEnd = range.start + range.length;
        if (rangeEnd <= start || range.start >= end) {
            kept.append(range);
            continue;
        }
        if (range.start < start)
            kept.append({range.start, start - range.start, range.format});
        if (rangeEnd > end)
            kept.append({end, rangeEnd - end, range.format});
    }
    kept.append({start, end - start, format});
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    layout->setFormats(kept);
}

// The display format at a position of the document, empty when there is none.
QTextCharFormat DisplayFormatAt(const QTextDocument& doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (layout == nullptr)
        return {};
    // Layout ranges count from the block's start, so the document position is converted first.
    const int at = position - block.position();
    for (const QTextLayout::FormatRange& range : layout->formats())
        if (at >= range.start && at < range.start + range.length)
            return range.format;
    return {};
}

}  // namespace

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("RichEdit20A", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CRichEditCtrl::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    auto* edit = new CRichWidget(m_hWnd);
    // Keeps the widget from taking formatted text from the clipboard or from a drop.
    edit->setAcceptRichText(false);
    edit->setFrameShape((style & WS_BORDER) != 0 || (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A control that scrolls sideways keeps long lines whole; otherwise they wrap at the widget's
    // width.
    edit->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0 ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit->setReadOnly((style & ES_READONLY) != 0);
    edit->setTabChangesFocus(false);
    // Without tracking, Qt reports mouse moves only while a button is held.
    edit->viewport()->setMouseTracking(true);
    // Set before the signals are connected, so the initial text raises no change notice;
    // m_lastText then holds it as the base for the first comparison.
    edit->setPlainText(QString::fromUtf8(cs.lpszName != nullptr ? cs.lpszName : ""));
    m_lastText = edit->toPlainText().toStdString();
    // The slots capture the handle and look the control up on each signal, so none of them keeps a
    // pointer to it.
    const HWND hWnd = m_hWnd;
    QObject::connect(edit->document(), &QTextDocument::contentsChanged, [hWnd] {
        if (CRichEditCtrl* pRich = RichOf(hWnd))
            pRich->TextChanged();
    });
    // Reports caret moves that select nothing, which selectionChanged does not cover.
    QObject::connect(edit, &QTextEdit::cursorPositionChanged, [hWnd] {
        if (CRichEditCtrl* pRich = RichOf(hWnd))
            pRich->SelectionChanged();
    });
    QObject::connect(edit, &QTextEdit::selectionChanged, [hWnd] {
        if (CRichEditCtrl* pRich = RichOf(hWnd))
            pRich->SelectionChanged();
    });
    return edit;
}

UINT CRichEditCtrl::CtlColorMessage() const
{
    return WM_CTLCOLOREDIT;
}

std::string CRichEditCtrl::PlainText() const
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    return edit != nullptr ? edit->toPlainText().toStdString() : std::string();
}

// Runs on each contentsChanged, which Qt also raises for changes of format. Comparing with
// m_lastText filters those out, so text formatted by the program does not count as edited here.
void CRichEditCtrl::TextChanged()
{
    std::string text = PlainText();
    if (text == m_lastText)
        return;  // a change of format only
    m_lastText = std::move(text);
    // The document breaks lines with a lone line feed, while the window text is kept with CR LF as
    // Windows programs expect: "a\nb" is noted as four bytes.
    QString windowText = QString::fromStdString(m_lastText);
    windowText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    NoteWidgetText(windowText.toStdString());
    // Only the modified flag and the notices are held back. m_lastText and the window text are
    // already up to date, so an edit made quietly is not reported later as a change.
    if (m_bQuiet)
        return;
    m_bModified = true;
    if ((m_dwEventMask & ENM_UPDATE) != 0)
        AfxNotifyParent(this, EN_UPDATE);
    if ((m_dwEventMask & ENM_CHANGE) != 0)
        AfxNotifyParent(this, EN_CHANGE);
}

void CRichEditCtrl::SelectionChanged()
{
    // m_bQuiet is not consulted here: selection notices depend on the event mask alone.
    if ((m_dwEventMask & ENM_SELCHANGE) == 0)
        return;
    SELCHANGE change{};
    GetSel(change.chrg);
    change.seltyp = GetSelectionType();
    AfxSendNotify(this, &change.nmhdr, EN_SELCHANGE);
}

void CRichEditCtrl::ShowText(const std::string& text)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr)
        return;
    QString qtext = QString::fromStdString(text);
    qtext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Text set by the program keeps the default format.
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    // Read before the insertion replaces the text, so the new text takes the format in force until
    // now.
    const QTextCharFormat format = edit->currentCharFormat();
    cursor.insertText(qtext, format);
    // Must come last: the insertion runs TextChanged through the document's signal, and that sets
    // the flag when the text differs.
    m_bModified = false;
}

bool CRichEditCtrl::IsProtected(LONG nStart, LONG nEnd) const
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr)
        return false;
    // Leaves out the final paragraph break, which Qt counts as a character: an empty document has
    // a count of 1 and a length of 0.
    const int length = edit->document()->characterCount() - 1;
    const int from = std::clamp<int>(static_cast<int>(nStart), 0, length);
    const int to = std::clamp<int>(static_cast<int>(nEnd), from, length);
    QTextCursor cursor(edit->document());
    // The range [3, 5) tests characters 3 and 4. An empty range [3, 3) still tests character 3,
    // the one behind the caret. The first protected character ends the search.
    for (int pos = from; pos <= std::max(from, to - 1) && pos < length; ++pos) {
        // A cursor's charFormat describes the character before it, so character pos is read from
        // pos + 1.
        cursor.setPosition(pos + 1);
        const QTextCharFormat format = cursor.charFormat();
        if (format.hasProperty(kProtectedProperty) ? format.boolProperty(kProtectedProperty) : m_bDefaultProtected)
            return true;
    }
    // Typing into empty text or at its end takes the format of the insertion point.
    return from == to && (from >= length) && m_bDefaultProtected;
}

// Decides whether an edit of [nStart, nEnd) may go ahead. Protection has an effect only while the
// parent has asked for ENM_PROTECTED; otherwise the answer is yes without a question. The parent
// gets the message and its parameters along with the range, and any answer but zero refuses the
// edit. Callers must ask before they touch the document.
bool CRichEditCtrl::MayChange(UINT message, WPARAM wParam, LPARAM lParam, LONG nStart, LONG nEnd)
{
    if ((m_dwEventMask & ENM_PROTECTED) == 0 || !IsProtected(nStart, nEnd))
        return true;
    ENPROTECTED info{};
    info.msg = message;
    info.wParam = wParam;
    info.lParam = lParam;
    info.chrg = CHARRANGE{nStart, nEnd};
    return AfxSendNotify(this, &info.nmhdr, EN_PROTECTED) == 0;
}

void CRichEditCtrl::FillFormat(CHARFORMAT& cf, const QTextCharFormat& format) const
{
    const QFont font = format.font();
    // The mask is written whole, whatever the caller put there; only cbSize is read from the
    // structure.
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE | CFM_COLOR |
                CFM_FACE | CFM_OFFSET | CFM_CHARSET;
    cf.dwEffects = 0;
    if (font.bold()) cf.dwEffects |= CFE_BOLD;
    if (font.italic()) cf.dwEffects |= CFE_ITALIC;
    if (font.underline()) cf.dwEffects |= CFE_UNDERLINE;
    if (font.strikeOut()) cf.dwEffects |= CFE_STRIKEOUT;
    const bool bProtected = format.hasProperty(kProtectedProperty) ? format.boolProperty(kProtectedProperty) : m_bDefaultProtected;
    if (bProtected) cf.dwEffects |= CFE_PROTECTED;
    // No brush means that the text has no colour of its own, so the system colour is reported with
    // the automatic flag.
    if (format.foreground().style() == Qt::NoBrush) {
        cf.dwEffects |= CFE_AUTOCOLOR;
        cf.crTextColor = GetSysColor(COLOR_WINDOWTEXT);
    } else {
        cf.crTextColor = ToColorRef(format.foreground().color());
    }
    // A font sized in pixels has no point size, so it is converted at 96 pixels to the inch: 16
    // pixels are 12 points, reported as 240 twips.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    cf.yHeight = static_cast<LONG>(points * kTwipsPerPoint + 0.5);
    cf.yOffset = 0;
    cf.bCharSet = CHINESEBIG5_CHARSET;
    cf.bPitchAndFamily = 0;
    const std::string face = font.family().toStdString();
    // Clearing the whole field and copying at most one byte less than its size keeps the name
    // terminated, however long the family name is.
    std::memset(cf.szFaceName, 0, sizeof cf.szFaceName);
    std::memcpy(cf.szFaceName, face.data(), std::min(face.size(), sizeof cf.szFaceName - 1));
    // The caller must set cbSize beforehand; the background and weight are written only when the
    // larger structure has room for them.
    if (cf.cbSize >= sizeof(CHARFORMAT2)) {
        auto& cf2 = static_cast<CHARFORMAT2&>(cf);
        cf2.dwMask |= CFM_BACKCOLOR;
        if (format.background().style() == Qt::NoBrush)
            cf2.dwEffects |= CFE_AUTOBACKCOLOR;
        else
            cf2.crBackColor = ToColorRef(format.background().color());
        cf2.wWeight = static_cast<WORD>(font.bold() ? 700 : 400);
    }
}

void CRichEditCtrl::ApplyFormat(const CHARFORMAT& cf, LONG nStart, LONG nEnd)
{
    // Built once for the three cases below: a negative start sets the default format, an empty
    // range the insertion point, and any other range the characters in it.
    const QTextCharFormat format = MakeFormat(cf);
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr)
        return;
    if (nStart < 0) {
        // The default format: new text and what has no format of its own.
        edit->mergeCurrentCharFormat(format);
        // The merge overwrites the masked parts on the existing text and leaves its other
        // attributes as they were.
        QTextCursor all(edit->document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(format);
        // Remembered apart from the text, because IsProtected and FillFormat fall back on it for
        // characters without the property.
        if ((cf.dwMask & CFM_PROTECTED) != 0)
            m_bDefaultProtected = (cf.dwEffects & CFE_PROTECTED) != 0;
        if ((cf.dwMask & (CFM_FACE | CFM_SIZE)) != 0) {
            // The document's default font follows too, since EM_GETCHARFORMAT with SCF_DEFAULT
            // reads face and size from there.
            QFont font = edit->document()->defaultFont();
            if ((cf.dwMask & CFM_FACE) != 0 && cf.szFaceName[0] != '\0') font.setFamilies({FamilyOf(cf.szFaceName)});
            if ((cf.dwMask & CFM_SIZE) != 0 && cf.yHeight > 0) font.setPointSizeF(static_cast<double>(cf.yHeight) / kTwipsPerPoint);
            edit->document()->setDefaultFont(font);
        }
        return;
    }
    QTextCursor cursor(edit->document());
    cursor.setPosition(static_cast<int>(nStart));
    cursor.setPosition(static_cast<int>(nEnd), QTextCursor::KeepAnchor);
    // With nothing selected there are no characters to change, so the format is kept for what is
    // typed next.
    if (nStart == nEnd)
        edit->mergeCurrentCharFormat(format);
    else
        cursor.mergeCharFormat(format);
}

BOOL CRichEditCtrl::SetRangeFormat(LONG nStart, LONG nEnd, const CHARFORMAT& cf)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr)
        return FALSE;
    QTextDocument* doc = edit->document();
    const LONG length = doc->characterCount() - 1;
    // Both ends are clamped first, so a range lying wholly behind the text becomes empty and is
    // refused.
    nStart = std::clamp<LONG>(nStart, 0, length);
    nEnd = std::clamp<LONG>(nEnd, 0, length);
    if (nStart >= nEnd)
        return FALSE;
    // Shown over the text's own formats, never a change of the document (so never undone).
    const QTextCharFormat format = MakeFormat(cf);
    for (QTextBlock block = doc->findBlock(static_cast<int>(nStart)); block.isValid() && block.position() < nEnd;
         block = block.next()) {
        // Document positions become positions in the block. The block's length counts its
        // paragraph break, which takes no format, hence the minus one: for a block at 10 with
        // length 6 and a range of 12 to 30, from is 2 and to is 5. An empty paragraph gives an
        // empty range, which SetBlockDisplayFormat skips.
        const int from = std::max(static_cast<int>(nStart), block.position()) - block.position();
        const int to = std::min(static_cast<int>(nEnd), block.position() + block.length() - 1) - block.position();
        SetBlockDisplayFormat(block, from, to, format);
    }
    // Laying out is the dear part: while redrawing is held it waits for the release, once.
    m_nDirtyStart = std::min(m_nDirtyStart < 0 ? nStart : m_nDirtyStart, nStart);
    // Several calls join into one span from the lowest start to the highest end. The idle value -1
    // is below any end, so only the start needs a test for it.
    m_nDirtyEnd = std::max(m_nDirtyEnd, nEnd);
    if (!m_bHoldLayout)
        LayOutDisplayFormats();
    return TRUE;
}

void CRichEditCtrl::LayOutDisplayFormats()
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    // A negative start means that no range is waiting.
    if (edit != nullptr && m_nDirtyStart >= 0) {
        QTextDocument* doc = edit->document();
        const int length = doc->characterCount();
        // The text may have become shorter since the range was noted, while redrawing was held.
        const int start = std::min(static_cast<int>(m_nDirtyStart), length);
        const int end = std::min(static_cast<int>(m_nDirtyEnd) + 1, length);  // the last block's break
        doc->markContentsDirty(start, end - start);
    }
    // Cleared even without a widget, so that an old range does not join the next one.
    m_nDirtyStart = -1;
    m_nDirtyEnd = -1;
}

// Answers the control's messages from the widget. The selection and text length are read once
// before the switch, so the cases work with the state from before their own edit. Messages not
// handled here, and any message that comes while there is no widget, go to CNativeCtrl.
LRESULT CRichEditCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    QTextDocument* doc = edit->document();
    const int length = doc->characterCount() - 1;
    LONG selStart = 0;
    LONG selEnd = 0;
    {
        const QTextCursor c = edit->textCursor();
        selStart = c.selectionStart();
        selEnd = c.selectionEnd();
    }
    switch (message) {
    case WM_SETREDRAW:
        // Between FALSE and TRUE, SetRangeFormat only collects its range; the release lays that
        // out in one go. Colouring many words between the two messages therefore costs one layout
        // instead of one per word.
        m_bHoldLayout = wParam == 0;
        if (!m_bHoldLayout)
            LayOutDisplayFormats();
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    case EM_EXGETSEL:
        if (lParam != 0) *reinterpret_cast<CHARRANGE*>(lParam) = CHARRANGE{selStart, selEnd};
        return 0;
    case EM_GETSEL:
        if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(selStart);
        if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(selEnd);
        // The packed result holds 16 bits per position: 70000 comes back as 4464. Longer texts
        // need the pointers or EM_EXGETSEL.
        return MAKELONG(static_cast<WORD>(selStart), static_cast<WORD>(selEnd));
    case EM_EXSETSEL:
    case EM_SETSEL: {
        LONG from = 0;
        LONG to = 0;
        if (message == EM_EXSETSEL) {
            const auto* range = reinterpret_cast<const CHARRANGE*>(lParam);
            if (range == nullptr) return selEnd;
            from = range->cpMin;
            to = range->cpMax;
        } else {
            from = static_cast<LONG>(wParam);
            to = static_cast<LONG>(lParam);
        }
        // 0 and -1 select the whole text. Any other negative start drops the selection and puts
        // the caret at its old end. A negative end after a valid start reaches to the end of the
        // text, so (5, -1) selects from 5 on.
        if (from == 0 && to == -1) {
            to = length;
        } else if (from < 0) {
            from = to = selEnd;
        }
        if (to < 0 || to > length) to = length;
        from = std::clamp<LONG>(from, 0, length);
        QTextCursor cursor(doc);
        // The anchor is set at from and the caret moves to to, so the caret ends up at the second
        // position given.
        cursor.setPosition(static_cast<int>(from));
        cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        return to;
    }
    case EM_GETSELTEXT: {
        QString text = edit->textCursor().selectedText();
        // Qt separates the paragraphs of a selection with a character of its own; rich edit
        // callers expect a carriage return.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
        const std::string bytes = text.toStdString();
        // The message carries no buffer size, so the caller must provide room for the UTF-8 bytes
        // and the terminator, as GetSelText does. The return value counts UTF-16 units, not bytes.
        if (auto* buffer = reinterpret_cast<char*>(lParam)) {
            std::memcpy(buffer, bytes.data(), bytes.size());
            buffer[bytes.size()] = '\0';
        }
        return static_cast<LRESULT>(text.size());
    }
    case EM_REPLACESEL: {
        if (!MayChange(message, wParam, lParam, selStart, selEnd)) return 0;
        QString text = QString::fromUtf8(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
        // Pairs go first: replacing lone carriage returns beforehand would turn each CR LF into
        // two line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        edit->textCursor().insertText(text);
        return 0;
    }
    case EM_HIDESELECTION: {
        // The selection itself stays; its colours are made equal to those of plain text. Showing
        // it again takes the application's standard highlight colours.
        QPalette palette = edit->palette();
        const QPalette standard = QApplication::palette(edit);
        palette.setColor(QPalette::Highlight, wParam != 0 ? palette.color(QPalette::Base) : standard.color(QPalette::Highlight));
        palette.setColor(QPalette::HighlightedText, wParam != 0 ? palette.color(QPalette::Text) : standard.color(QPalette::HighlightedText));
        edit->setPalette(palette);
        return 0;
    }
    case EM_SELECTIONTYPE:
        // One selected character gives SEL_TEXT alone; two or more add SEL_MULTICHAR.
        return selEnd == selStart ? SEL_EMPTY : selEnd - selStart > 1 ? SEL_TEXT | SEL_MULTICHAR : SEL_TEXT;
    case EM_GETCHARFORMAT: {
        auto* cf = reinterpret_cast<CHARFORMAT*>(lParam);
        if (cf == nullptr) return 0;
        if (wParam == SCF_DEFAULT) {
            // Only the font is filled in, so the default comes back with automatic colour and the
            // default protection.
            QTextCharFormat format;
            format.setFont(doc->defaultFont());
            FillFormat(*cf, format);
        } else {
            QTextCursor cursor = edit->textCursor();
            // Moves to just behind the first selected character, whose format then stands for the
            // whole selection: 4 to 9 answers for character 4. The move clears the copied cursor's
            // selection, which is why the next line also compares selStart with selEnd.
            if (cursor.hasSelection())
                cursor.setPosition(cursor.selectionStart() + 1);
            QTextCharFormat format = cursor.hasSelection() || selStart != selEnd ? cursor.charFormat() : edit->currentCharFormat();
            // Formats from SetRangeFormat are merged on top, so the answer matches what is seen on
            // the screen.
            if (selStart != selEnd)
                format.merge(DisplayFormatAt(*doc, static_cast<int>(selStart)));
            FillFormat(*cf, format);
        }
        return cf->dwMask;
    }
    case EM_SETCHARFORMAT: {
        const auto* cf = reinterpret_cast<const CHARFORMAT*>(lParam);
        if (cf == nullptr) return FALSE;
        // Saved and put back instead of simply cleared, so that a call made while the control is
        // already quiet leaves it quiet.
        const bool bQuiet = m_bQuiet;
        m_bQuiet = true;
        // SCF_ALL wins over SCF_SELECTION, and SCF_DEFAULT has no bit of its own, so it is what
        // remains when neither is set.
        if ((wParam & SCF_ALL) != 0)
            ApplyFormat(*cf, 0, length);
        else if ((wParam & SCF_SELECTION) != 0)
            ApplyFormat(*cf, selStart, selEnd);
        else
            ApplyFormat(*cf, -1, -1);
        m_bQuiet = bQuiet;
        // A new format of characters is a change of the text, as a save must know.
        const bool bText = (wParam & SCF_ALL) != 0 || ((wParam & SCF_SELECTION) != 0 && selStart != selEnd);
        // Set by hand, because TextChanged ignores changes that leave the characters the same.
        if (bText && !bQuiet)
            m_bModified = true;
        return TRUE;
    }
    case EM_GETPARAFORMAT: {
        auto* pf = reinterpret_cast<PARAFORMAT*>(lParam);
        if (pf == nullptr) return 0;
        const QTextBlockFormat block = edit->textCursor().blockFormat();
        pf->dwMask = PFM_ALIGNMENT | PFM_TABSTOPS | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET;
        // Reads the paragraph of the caret, even when the selection covers several.
        pf->wAlignment = block.alignment().testFlag(Qt::AlignRight) ? PFA_RIGHT : block.alignment().testFlag(Qt::AlignHCenter) ? PFA_CENTER : PFA_LEFT;
        const QList<QTextOption::Tab> tabs = doc->defaultTextOption().tabs();
        pf->cTabCount = static_cast<SHORT>(std::min<qsizetype>(tabs.size(), MAX_TAB_STOPS));
        // Tab positions turn from pixels into twips at 96 pixels and 1440 twips to the inch: 48
        // pixels are 720 twips.
        for (int i = 0; i < pf->cTabCount; ++i)
            pf->rgxTabs[i] = static_cast<LONG>(tabs[i].position * 1440.0 / 96.0);
        pf->dxStartIndent = pf->dxRightIndent = pf->dxOffset = 0;
        return pf->dwMask;
    }
    case EM_SETPARAFORMAT: {
        const auto* pf = reinterpret_cast<const PARAFORMAT*>(lParam);
        if (pf == nullptr) return FALSE;
        // Tab stops belong to the whole document here, while the alignment below changes only the
        // selected paragraphs.
        if ((pf->dwMask & PFM_TABSTOPS) != 0) {
            QTextOption option = doc->defaultTextOption();
            QList<QTextOption::Tab> tabs;
            for (int i = 0; i < std::min<int>(pf->cTabCount, MAX_TAB_STOPS); ++i)
                tabs.append(QTextOption::Tab(pf->rgxTabs[i] * 96.0 / 1440.0, QTextOption::LeftTab));
            option.setTabs(tabs);
            // The first stop also sets the regular distance: with a first stop at 720 twips, tabs
            // beyond the list fall every 48 pixels.
            if (!tabs.isEmpty())
                option.setTabStopDistance(tabs.front().position);
            doc->setDefaultTextOption(option);
        }
        if ((pf->dwMask & PFM_ALIGNMENT) != 0) {
            QTextBlockFormat block;
            block.setAlignment(pf->wAlignment == PFA_RIGHT ? Qt::AlignRight : pf->wAlignment == PFA_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
            edit->textCursor().mergeBlockFormat(block);
            if (!m_bQuiet)
                m_bModified = true;
        }
        return TRUE;
    }
    case EM_SETBKGNDCOLOR: {
        QPalette palette = edit->palette();
        const COLORREF old = ToColorRef(palette.color(QPalette::Base));
        // A non-zero wParam asks for the system's window colour and lParam is then ignored. The
        // former colour is the answer, so a caller can put it back.
        const COLORREF c = wParam != 0 ? GetSysColor(COLOR_WINDOW) : static_cast<COLORREF>(lParam);
        palette.setColor(QPalette::Base, ToQColor(c));
        edit->setPalette(palette);
        return old;
    }
    case EM_GETEVENTMASK:
        return m_dwEventMask;
    case EM_SETEVENTMASK: {
        const DWORD old = m_dwEventMask;
        m_dwEventMask = static_cast<DWORD>(lParam);
        return old;
    }
    case EM_EXLIMITTEXT:
    case EM_LIMITTEXT:
        // EM_EXLIMITTEXT brings the limit in lParam; EM_LIMITTEXT brings it in wParam, used when
        // lParam is zero. The limit is tested in WM_CHAR, where zero means none.
        m_nLimit = static_cast<LONG>(lParam != 0 || message == EM_EXLIMITTEXT ? lParam : wParam);
        return 0;
    case WM_GETTEXTLENGTH:
        // The size of the stored window text, whereas the method GetTextLength counts document
        // positions, with one for each line break.
        return static_cast<LRESULT>(State().strText.size());
    case EM_GETLINECOUNT:
        // Lines are paragraphs in this and the following line messages: a paragraph wrapped over
        // three rows counts as one.
        return doc->blockCount();
    case EM_LINEINDEX: {
        // A negative number means the line of the caret; a line that does not exist answers -1.
        const int nLine = static_cast<int>(wParam) < 0 ? edit->textCursor().blockNumber() : static_cast<int>(wParam);
        const QTextBlock block = doc->findBlockByNumber(nLine);
        return block.isValid() ? block.position() : -1;
    }
    case EM_LINELENGTH: {
        // wParam is a character position in the line, not a line number. The block's length
        // includes its break, which is taken off.
        const int pos = static_cast<int>(wParam) < 0 ? edit->textCursor().position() : static_cast<int>(wParam);
        return doc->findBlock(pos).length() - 1;
    }
    case EM_LINEFROMCHAR:
    case EM_EXLINEFROMCHAR: {
        // EM_EXLINEFROMCHAR passes the position in lParam, the older message in wParam.
        const int pos = static_cast<int>(lParam == 0 && message == EM_LINEFROMCHAR ? wParam : lParam);
        return doc->findBlock(pos < 0 ? edit->textCursor().position() : pos).blockNumber();
    }
    case EM_GETFIRSTVISIBLELINE: {
        const QTextCursor top = edit->cursorForPosition(QPoint(1, 1));
        return top.blockNumber();
    }
    case EM_LINESCROLL: {
        // The scroll bars count pixels, so lines and columns are converted with the widget font's
        // line spacing and average character width.
        const int lineHeight = edit->fontMetrics().lineSpacing();
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->value() + static_cast<int>(lParam) * lineHeight);
        edit->horizontalScrollBar()->setValue(edit->horizontalScrollBar()->value() + static_cast<int>(wParam) * edit->fontMetrics().averageCharWidth());
        return TRUE;
    }
    case EM_CHARFROMPOS: {
        const auto* pt = reinterpret_cast<const POINTL*>(lParam);
        if (pt == nullptr) return -1;
        // The point is relative to the control, while cursorForPosition expects viewport
        // coordinates, which a frame shifts.
        const QPoint at = QPoint(pt->x, pt->y) - edit->viewport()->pos();
        // The character the point is on, as Windows answers, not the nearest boundary.
        QTextCursor cursor = edit->cursorForPosition(at);
        // Qt gives the nearest gap between characters. For a character from x 20 to 30 and a point
        // at 27 that is the gap at 30; it lies right of the point, so the cursor steps back. At
        // the start of a paragraph a step back would land in the one before, so none is made.
        if (cursor.position() > cursor.block().position() && edit->cursorRect(cursor).left() > at.x())
            cursor.movePosition(QTextCursor::PreviousCharacter);
        return cursor.position();
    }
    case EM_POSFROMCHAR: {
        auto* pt = reinterpret_cast<POINTL*>(wParam);
        QTextCursor cursor(doc);
        cursor.setPosition(std::clamp(static_cast<int>(lParam), 0, length));
        // Moved back by the viewport's offset, the reverse of EM_CHARFROMPOS.
        const QRect r = edit->cursorRect(cursor).translated(edit->viewport()->pos());
        if (pt != nullptr) *pt = POINTL{r.left(), r.top()};
        return MAKELONG(static_cast<WORD>(r.left()), static_cast<WORD>(r.top()));
    }
    case EM_GETMODIFY:
        return m_bModified;
    case EM_SETMODIFY:
        m_bModified = wParam != 0;
        return 0;
    case EM_CANUNDO:
        return doc->isUndoAvailable();
    case EM_UNDO:
        edit->undo();
        return TRUE;
    case EM_CANREDO:
        return doc->isRedoAvailable();
    case EM_REDO:
        edit->redo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        doc->clearUndoRedoStacks();
        return 0;
    case EM_SETUNDOLIMIT:
        // Only zero or not zero matters: zero turns undo off, and any other number turns it on.
        doc->setUndoRedoEnabled(wParam != 0);
        return static_cast<LRESULT>(wParam);
    case EM_SETTEXTMODE:
    case EM_SETLANGOPTIONS:
        return 0;
    case EM_CANPASTE:
        return !edit->isReadOnly() && QApplication::clipboard()->mimeData() != nullptr &&
               QApplication::clipboard()->mimeData()->hasText();
    case EM_SETREADONLY:
        edit->setReadOnly(wParam != 0);
        // The style bit is kept in step with the widget, so code that reads the window's style
        // sees the present state.
        State().dwStyle = wParam != 0 ? State().dwStyle | ES_READONLY : State().dwStyle & ~ES_READONLY;
        return TRUE;
    case WM_COPY:
        edit->copy();
        return 0;
    case WM_CUT:
        if (MayChange(message, wParam, lParam, selStart, selEnd)) edit->cut();
        return 0;
    case WM_PASTE:
        if (MayChange(message, wParam, lParam, selStart, selEnd)) edit->paste();
        return 0;
    case WM_CLEAR:
        if (MayChange(message, wParam, lParam, selStart, selEnd)) edit->textCursor().removeSelectedText();
        return 0;
    case WM_KEYDOWN: {
        // Deleting asks first when the text is protected.
        if (wParam == VK_BACK || wParam == VK_DELETE) {
            // With a selection, that is the range to ask about. Otherwise Backspace asks for the
            // character before the caret and Delete for the one after: with the caret at 5 these
            // are [4, 5) and [5, 6). At either end of the text the range is empty instead of
            // running past it.
            const LONG from = selStart != selEnd ? selStart : wParam == VK_BACK ? std::max<LONG>(0, selStart - 1) : selStart;
            const LONG to = selStart != selEnd ? selEnd : wParam == VK_BACK ? selStart : std::min<LONG>(selStart + 1, length);
            if (!MayChange(message, wParam, lParam, from, to)) return 0;
        }
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
    case WM_CHAR: {
        if (wParam == 0x18 || wParam == 0x16) {  // Ctrl+X, Ctrl+V
            // The parent is asked about the cut or paste itself, not about the control character
            // that triggers it.
            if (!MayChange(wParam == 0x18 ? WM_CUT : WM_PASTE, 0, 0, selStart, selEnd)) return 0;
        } else if (wParam >= 0x20 || wParam == '\r' || wParam == '\t') {
            if (!MayChange(message, wParam, lParam, selStart, selEnd)) return 0;
            // What is selected will be replaced, so it does not count: with a limit of 10, ten
            // characters present and two selected, 8 is below the limit and the key passes.
            if (m_nLimit > 0 && length - (selEnd - selStart) >= m_nLimit) return 0;
        }
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
    case WM_GETDLGCODE:
        // A multi-line control claims the Enter key too; otherwise the dialog would use it for its
        // default button.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL |
               ((State().dwStyle & ES_WANTRETURN) != 0 || (State().dwStyle & ES_MULTILINE) != 0 ? DLGC_WANTALLKEYS : 0);
    case WM_SETFONT: {
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        // Read after the base class has handled the message, so that the document's default font
        // follows the one the widget now has.
        doc->setDefaultFont(edit->font());
        return result;
    }
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

// These wrappers hold no logic of their own: each sends the message that DefWindowProc answers, so
// a handler that intercepts the message also sees the method call.
void CRichEditCtrl::GetSel(CHARRANGE& cr) const { ::SendMessage(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
void CRichEditCtrl::SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
void CRichEditCtrl::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) { SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText)); }
void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, static_cast<WPARAM>(bHide), bPerm); }
WORD CRichEditCtrl::GetSelectionType() const { return static_cast<WORD>(::SendMessage(m_hWnd, EM_SELECTIONTYPE, 0, 0)); }
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf))); }
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf))); }
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf) { return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf))); }
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf) { return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf))); }
BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT& cf) { return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, reinterpret_cast<LPARAM>(&cf))); }
DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf))); }
BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf) { return static_cast<BOOL>(SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf))); }
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr) { return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(bSysColor), static_cast<LPARAM>(cr))); }
DWORD CRichEditCtrl::GetEventMask() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETEVENTMASK, 0, 0)); }
DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask))); }
void CRichEditCtrl::LimitText(LONG nChars) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
int CRichEditCtrl::GetLineCount() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
int CRichEditCtrl::LineIndex(int nLine) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(nLine), 0)); }
// Despite its name, nLine goes out as the character position that EM_LINELENGTH expects; -1 stands
// for the caret's line.
int CRichEditCtrl::LineLength(int nLine) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(nLine), 0)); }
LONG CRichEditCtrl::LineFromChar(LONG nIndex) const { return static_cast<LONG>(::SendMessage(m_hWnd, EM_EXLINEFROMCHAR, 0, nIndex)); }
int CRichEditCtrl::GetFirstVisibleLine() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0)); }
// The message carries the columns in wParam and the lines in lParam, the reverse of the parameter
// order here.
void CRichEditCtrl::LineScroll(int nLines, int nChars) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines); }
BOOL CRichEditCtrl::GetModify() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0)); }
void CRichEditCtrl::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified)); }
BOOL CRichEditCtrl::CanUndo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0)); }
BOOL CRichEditCtrl::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
BOOL CRichEditCtrl::CanRedo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANREDO, 0, 0)); }
BOOL CRichEditCtrl::Redo() { return static_cast<BOOL>(SendMessage(EM_REDO)); }
void CRichEditCtrl::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
UINT CRichEditCtrl::SetUndoLimit(UINT nLimit) { return static_cast<UINT>(SendMessage(EM_SETUNDOLIMIT, nLimit)); }
BOOL CRichEditCtrl::CanPaste(UINT nFormat) const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANPASTE, nFormat, 0)); }
void CRichEditCtrl::Copy() { SendMessage(WM_COPY); }
void CRichEditCtrl::Cut() { SendMessage(WM_CUT); }
void CRichEditCtrl::Paste() { SendMessage(WM_PASTE); }
void CRichEditCtrl::Clear() { SendMessage(WM_CLEAR); }
BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly))); }

void CRichEditCtrl::GetSel(LONG& nStartChar, LONG& nEndChar) const
{
    CHARRANGE cr{0, 0};
    GetSel(cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(LONG nStartChar, LONG nEndChar)
{
    CHARRANGE cr{nStartChar, nEndChar};
    SetSel(cr);
}

std::string CRichEditCtrl::GetSelText() const
{
    CHARRANGE cr{0, 0};
    GetSel(cr);
    // A UTF-16 unit takes at most three bytes in UTF-8, so four for each position plus a
    // terminator is enough: two selected Chinese characters need 7 bytes of the 9 reserved. The
    // unused rest is cut off afterwards.
    std::string text(static_cast<size_t>(std::max<LONG>(cr.cpMax - cr.cpMin, 0)) * 4 + 1, '\0');
    ::SendMessage(m_hWnd, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Lays out the text from nFirstChar on in the rectangle, draws it when bDraw is set, and returns
// the position where the next page starts, or the text length when the rest fitted. A caller
// prints page by page by passing the result back in; with bDraw FALSE the call only measures.
LONG CRichEditCtrl::FormatRange(CDC* pDC, const RECT& rcPage, LONG nFirstChar, BOOL bDraw, COLORREF crText) const
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    QPainter* painter = pDC != nullptr ? pDC->GetPainter() : nullptr;
    // Reports the text as finished, so a loop over the pages ends.
    if (edit == nullptr || painter == nullptr)
        return GetTextLength();
    CRect device(rcPage);
    // The layout works in device units. The rectangle is converted once, and the painter's own
    // transform is reset before drawing so that it is not applied twice.
    pDC->LPtoDP(&device);
    std::unique_ptr<QTextDocument> copy = PrintCopy(*edit->document(), nFirstChar, crText, painter->device());
    // Qt's default margin would narrow the lines and shift the text inside the rectangle.
    copy->setDocumentMargin(0);
    copy->setTextWidth(device.Width());
    const auto [fitted, next] = FitLines(*copy, device.Height());
    if (bDraw) {
        painter->save();
        painter->resetTransform();
        painter->translate(device.left, device.top);
        QAbstractTextDocumentLayout::PaintContext context;
        // Clipping at the fitted height keeps the top of the next line off this page.
        context.clip = QRectF(0, 0, device.Width(), fitted);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter->setClipRect(context.clip, Qt::IntersectClip);
        copy->documentLayout()->draw(painter, context);
        painter->restore();
    }
    // next counts in the copy, whose beginning was cut off: with nFirstChar 100 and next 40, the
    // following page starts at 140.
    return next < 0 ? GetTextLength() : std::max<LONG>(nFirstChar, 0) + next;
}

LONG CRichEditCtrl::GetTextLength() const
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    return edit != nullptr ? edit->document()->characterCount() - 1 : 0;
}

int CRichEditCtrl::CharFromPos(CPoint pt) const
{
    POINTL p{pt.x, pt.y};
    return static_cast<int>(::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&p)));
}

CPoint CRichEditCtrl::PosFromChar(UINT nChar) const
{
    POINTL p{0, 0};
    ::SendMessage(m_hWnd, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), static_cast<LPARAM>(nChar));
    return CPoint(p.x, p.y);
}

LONG CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr || es.pfnCallback == nullptr)
        return 0;
    std::string data;
    BYTE buffer[4096];
    // The stream is read to its end before the document is touched, so an error from the callback
    // leaves the old text as it was. Zero bytes without an error mark the end.
    for (;;) {
        LONG got = 0;
        es.dwError = es.pfnCallback(es.dwCookie, buffer, sizeof buffer, &got);
        if (es.dwError != 0 || got <= 0)
            break;
        data.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(got));
    }
    if (es.dwError != 0)
        return 0;
    QTextCursor cursor = edit->textCursor();
    // With SFF_SELECTION only the selection is replaced, or text is inserted at the caret;
    // otherwise the whole document is.
    if ((nFormat & SFF_SELECTION) == 0)
        cursor.select(QTextCursor::Document);
    const int before = edit->document()->characterCount();
    const bool bQuiet = m_bQuiet;
    m_bQuiet = true;
    const bool bRtf = (nFormat & SF_RTF) != 0;
    if (bRtf && CRtfText::IsRtf(data)) {
        CRtfText::Read(data, cursor);
    } else {
        // A rich text stream that holds no RTF is code page 950 text, as Windows reads it.
        QString text = QString::fromStdString(bRtf ? Cp950ToUtf8(data) : data);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        cursor.insertText(text, edit->currentCharFormat());
    }
    m_bQuiet = bQuiet;
    TextChanged();
    // Text that was streamed in counts as unmodified, for a replaced selection as well.
    m_bModified = false;
    return std::max(0, edit->document()->characterCount() - before);
}

LONG CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es)
{
    auto* edit = qobject_cast<QTextEdit*>(GetWidget());
    if (edit == nullptr || es.pfnCallback == nullptr)
        return 0;
    QTextCursor cursor = edit->textCursor();
    if ((nFormat & SFF_SELECTION) == 0)
        cursor.select(QTextCursor::Document);
    std::string data;
    // The result is counted in document positions, so it differs from the number of bytes handed
    // out for RTF, for CR LF and for non-ASCII text.
    LONG count = cursor.selectionEnd() - cursor.selectionStart();
    if ((nFormat & SF_RTF) != 0) {
        data = CRtfText::Write(*edit->document(), cursor.selectionStart(), cursor.selectionEnd());
    } else {
        QString text = cursor.selection().toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        data = text.toStdString();
    }
    size_t done = 0;
    while (done < data.size()) {
        // Pieces hold at most 4096 bytes: 10000 bytes go out as 4096, 4096 and 1808. If the
        // callback takes less than offered, the next piece starts where it stopped.
        const auto n = static_cast<LONG>(std::min<size_t>(data.size() - done, 4096));
        LONG written = 0;
        es.dwError = es.pfnCallback(es.dwCookie, reinterpret_cast<BYTE*>(data.data() + done), n, &written);
        if (es.dwError != 0 || written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    return es.dwError == 0 ? count : 0;
}

void CRichEditCtrl::TakeContents(const CRichEditCtrl& from)
{
    auto* to = qobject_cast<QTextEdit*>(GetWidget());
    auto* source = qobject_cast<QTextEdit*>(from.GetWidget());
    if (to == nullptr || source == nullptr)
        return;
    // The copied text is not an edit by the user, so the modified flag and the change notices are
    // held back while it goes in.
    m_bQuiet = true;
    QTextCursor cursor(to->document());
    cursor.select(QTextCursor::Document);
    cursor.insertFragment(QTextDocumentFragment(source->document()));
    m_bQuiet = false;
    // Taken over after the insertion, so selection notices raised by it still follow this
    // control's former mask.
    m_dwEventMask = from.m_dwEventMask;
    m_nLimit = from.m_nLimit;
    m_bDefaultProtected = from.m_bDefaultProtected;
    m_lastText = from.m_lastText;
}
