/*
 * Presents a Qt text widget as a Windows edit control: calls such as SetSel become messages, which
 * DefWindowProc carries out on the widget that MakeWidget built. Changes in the widget travel the
 * other way, through UserEdited, which records the window text and then notifies the parent. Typed
 * and pasted input is measured by AcceptsLength before it stays. m_bShowing is up while ShowText
 * sets text, so that UserEdited can tell this from editing. Callbacks keep the window handle and
 * look the edit up again, in case it has gone.
 */
#include "platform/ui/Edit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cstring>

#include "platform/base/CodePage.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CEdit, CNativeCtrl)

namespace {

// Stored by EM_LIMITTEXT when asked for 0, so AcceptsLength needs no special case for an edit
// without a limit.
constexpr UINT kNoLimit = 0x7FFFFFFE;

// Null when the handle leads to no CEdit; the callers then skip their work or let the input
// through.
CEdit* EditOf(HWND hWnd)
{
    return dynamic_cast<CEdit*>(CWnd::FromHandle(hWnd));
}

// Notifies from the event loop after the current event, so the parent's handler does not run while
// Qt is still validating or inserting. The handle is captured rather than the pointer, as the edit
// may be gone by then.
void NotifyLater(HWND hWnd, UINT nCode)
{
    QTimer::singleShot(0, [hWnd, nCode] {
        if (CEdit* pEdit = EditOf(hWnd))
            AfxNotifyParent(pEdit, nCode);
    });
}

// Refuses input beyond the limit, and anything but digits in a number edit; capitalises in an
// upper-case edit.
class CLineRule : public QValidator {
public:
    CLineRule(HWND hWnd, QObject* parent) : QValidator(parent), m_hWnd(hWnd) {}

    // QLineEdit takes back a change for which this returns Invalid. Capitals are made first, so
    // that the checks see the text that would be kept; toUpper can change its length.
    State validate(QString& input, int&) const override
    {
        CEdit* pEdit = EditOf(m_hWnd);
        if (pEdit == nullptr)
            return Acceptable;
        // An upper-case edit turns what is typed or pasted into capitals as it arrives.
        if ((pEdit->GetStyle() & ES_UPPERCASE) != 0)
            input = input.toUpper();
        if ((pEdit->GetStyle() & ES_NUMBER) != 0 &&
            std::any_of(input.begin(), input.end(), [](QChar c) { return !c.isDigit(); }))
            return Invalid;
        if (!pEdit->AcceptsLength(input)) {
            NotifyLater(m_hWnd, EN_MAXTEXT);
            return Invalid;
        }
        return Acceptable;
    }

private:
    HWND m_hWnd;
};

// QPlainTextEdit takes no validator, so typing and pasting are checked here, before the text goes
// in.
class CPlainWidget : public CHostedWidget<QPlainTextEdit> {
public:
    using CHostedWidget::CHostedWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys without printable text, such as Backspace and the arrows, go to the base class
        // unchecked. Accepting a refused key keeps Qt from offering it to the parent widget.
        if (!event->text().isEmpty() && event->text().at(0).isPrint() && !Fits(event->text())) {
            NotifyLater(Hwnd(), EN_MAXTEXT);
            event->accept();
            return;
        }
        CHostedWidget::keyPressEvent(event);
    }
    // Qt brings both pasted and dropped text through here. Text that does not fit is refused
    // whole, not cut to the room left.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source->hasText() && !Fits(source->text())) {
            NotifyLater(Hwnd(), EN_MAXTEXT);
            return;
        }
        CHostedWidget::insertFromMimeData(source);
    }

private:
    // Measures the text as it would stand with the selection replaced, so typing over a selection
    // works in a full edit: at a limit of 5, replacing "bc" in "abcde" by "x" gives "axde", which
    // fits.
    bool Fits(const QString& inserted) const
    {
        CEdit* pEdit = EditOf(Hwnd());
        if (pEdit == nullptr)
            return true;
        QTextCursor cursor = textCursor();
        QString text = toPlainText();
        text.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), inserted);
        return pEdit->AcceptsLength(text);
    }
};

std::string ToWindowText(const QString& text, bool bMultiLine)
{
    if (!bMultiLine)
        return text.toStdString();
    QString copy = text;
    copy.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return copy.toStdString();
}

QString FromWindowText(const std::string& text, bool bMultiLine)
{
    QString qtext = QString::fromStdString(text);
    if (bMultiLine) {
        // The pairs go first: were each '\r' replaced before them, "\r\n" would turn into two line
        // breaks.
        qtext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        qtext.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return qtext;
}

}  // namespace

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

bool CEdit::IsMultiLine() const
{
    return (State().dwStyle & ES_MULTILINE) != 0;
}

QWidget* CEdit::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    const bool bFrame = (style & WS_BORDER) != 0 || (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0;
    const HWND hWnd = m_hWnd;
    const std::string text = cs.lpszName != nullptr ? cs.lpszName : "";
    Qt::Alignment align = (style & ES_RIGHT) != 0 ? Qt::AlignRight : (style & ES_CENTER) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    if ((style & ES_MULTILINE) != 0) {
        auto* edit = new CPlainWidget(hWnd);
        edit->setFrameShape(bFrame ? QFrame::StyledPanel : QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0 ? QPlainTextEdit::NoWrap
                                                                           : QPlainTextEdit::WidgetWidth);
        edit->setReadOnly((style & ES_READONLY) != 0);
        edit->setTabChangesFocus(false);
        // Set before the signal is connected, so the initial text neither notifies the parent nor
        // marks the edit as modified.
        edit->setPlainText(FromWindowText(text, true));
        QObject::connect(edit->document(), &QTextDocument::contentsChange, [hWnd](int, int, int) {
            if (CEdit* pEdit = EditOf(hWnd))
                pEdit->UserEdited();
        });
        return edit;
    }
    auto* edit = new CHostedWidget<QLineEdit>(hWnd);
    edit->setFrame(bFrame);
    edit->setAlignment(align | Qt::AlignVCenter);
    edit->setReadOnly((style & ES_READONLY) != 0);
    edit->setEchoMode((style & ES_PASSWORD) != 0 ? QLineEdit::Password : QLineEdit::Normal);
    // QLineEdit's own limit counts characters and starts at 32767. Raising it leaves the decision
    // to CLineRule, which counts code page bytes.
    edit->setMaxLength(0x7FFFFFF);
    edit->setText(QString::fromStdString(text));
    edit->setValidator(new CLineRule(hWnd, edit));
    QObject::connect(edit, &QLineEdit::textChanged, [hWnd](const QString&) {
        if (CEdit* pEdit = EditOf(hWnd))
            pEdit->UserEdited();
    });
    // Unlike textChanged, textEdited is not emitted by setText, so text from the program does not
    // set the flag.
    QObject::connect(edit, &QLineEdit::textEdited, [hWnd](const QString&) {
        if (CEdit* pEdit = EditOf(hWnd))
            pEdit->m_bModified = true;
    });
    return edit;
}

// Runs when the widget's text changes, whether by the user or the program. NoteWidgetText comes
// before the notifications, so that the parent's handlers run with the new text recorded.
void CEdit::UserEdited()
{
    const HWND hWnd = m_hWnd;
    NoteWidgetText(ToWindowText(WidgetText(), IsMultiLine()));
    // A multi-line edit keeps quiet about text set by the program.
    if (m_bShowing && IsMultiLine())
        return;
    if (!m_bShowing && IsMultiLine())
        m_bModified = true;
    AfxNotifyParent(this, EN_UPDATE);
    // The EN_UPDATE handler may destroy this edit, so the saved handle must still lead to this
    // object before the second notification.
    if (FromHandle(hWnd) == this)
        AfxNotifyParent(this, EN_CHANGE);
}

QString CEdit::WidgetText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget()))
        return plain->toPlainText();
    return QString();
}

void CEdit::ShowText(const std::string& text)
{
    // The widgets emit their change signals inside setText and setPlainText, so UserEdited runs
    // while this flag is up.
    m_bShowing = true;
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->setText(QString::fromStdString(text));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget()))
        plain->setPlainText(FromWindowText(text, true));
    m_bShowing = false;
    m_bModified = false;
}

UINT CEdit::CtlColorMessage() const
{
    return (State().dwStyle & ES_READONLY) != 0 ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
}

// Only measures; the callers send EN_MAXTEXT. The limit itself still fits: with m_nLimit 4, "中文"
// takes 4 bytes and passes, "中文a" takes 5 and does not. In a multi-line edit a line break adds 2,
// since the "\r\n" form is measured.
bool CEdit::AcceptsLength(const QString& newText)
{
    return Cp950Length(ToWindowText(newText, IsMultiLine())) <= m_nLimit;
}

// Walks the text, counting 2 for a line break, until the window position is reached. In "ab\ncd"
// window position 4 gives widget position 3, the 'c'; position 3, inside the break, gives 3 as
// well. A position past the end gives the text's length, and a negative one comes back unchanged.
int CEdit::ToWidgetPos(int pos) const
{
    if (!IsMultiLine() || pos < 0)
        return pos;
    const QString text = WidgetText();
    int w = 0;
    int i = 0;
    for (; i < text.size() && w < pos; ++i)
        w += text.at(i) == QLatin1Char('\n') ? 2 : 1;
    return i;
}

// The inverse of ToWidgetPos: adds one for each line break before pos, so widget position 3 in
// "ab\ncd" becomes 4.
int CEdit::ToWindowPos(int pos) const
{
    if (!IsMultiLine())
        return pos;
    const QString text = WidgetText();
    const int n = std::min<int>(pos, static_cast<int>(text.size()));
    return pos + static_cast<int>(text.left(n).count(QLatin1Char('\n')));
}

// Gives window positions, with start never after end; without a selection both are the caret.
// QLineEdit reports a selectionStart of -1 when nothing is selected, hence the test.
void CEdit::Selection(int* pStart, int* pEnd) const
{
    int start = 0;
    int end = 0;
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = start + static_cast<int>(line->selectedText().size());
        } else {
            start = end = line->cursorPosition();
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        const QTextCursor cursor = plain->textCursor();
        start = ToWindowPos(cursor.selectionStart());
        end = ToWindowPos(cursor.selectionEnd());
    }
    *pStart = start;
    *pEnd = end;
}

// Takes window positions. A negative nStart collapses the selection to its end and overrides nEnd,
// so (0, -1) selects everything but (-1, -1) nothing. Positions are converted before they are
// clamped, because length counts widget characters.
void CEdit::SelectRange(int nStart, int nEnd)
{
    const int length = static_cast<int>(WidgetText().size());
    if (nStart < 0) {
        int start = 0;
        int end = 0;
        Selection(&start, &end);
        nStart = nEnd = end;
    }
    int start = std::clamp(ToWidgetPos(nStart), 0, length);
    int end = nEnd < 0 ? length : std::clamp(ToWidgetPos(nEnd), 0, length);
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        line->setSelection(start, end - start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

// Without a selection the text goes in at the caret. An empty text just deletes the selection,
// which WM_CLEAR relies on. QLineEdit validates the result of insert, so CLineRule has its say
// there.
void CEdit::ReplaceSelection(const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->insert(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget()))
        plain->insertPlainText(text);
}

void CEdit::ApplyReadOnlyLook()
{
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    const bool bReadOnly = (State().dwStyle & ES_READONLY) != 0;
    QPalette palette = widget->palette();
    const COLORREF c = GetSysColor(bReadOnly ? COLOR_BTNFACE : COLOR_WINDOW);
    palette.setColor(QPalette::Base, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    widget->setPalette(palette);
}

// At most one of line and plain is set, and both are null while there is no widget, so the cases
// test them before use.
LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* line = qobject_cast<QLineEdit*>(GetWidget());
    auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget());
    switch (message) {
    case EM_GETSEL: {
        int start = 0;
        int end = 0;
        Selection(&start, &end);
        // The pointers receive the full positions. The packed result has 16 bits for each, so a
        // start of 70000 is returned there as 65535.
        if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return MAKELONG(static_cast<WORD>(std::min(start, 0xFFFF)), static_cast<WORD>(std::min(end, 0xFFFF)));
    }
    case EM_SETSEL:
        SelectRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case EM_REPLACESEL:
        ReplaceSelection(FromWindowText(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "", IsMultiLine()));
        return 0;
    case WM_CLEAR:
        ReplaceSelection(QString());
        return 0;
    case WM_COPY:
        if (line != nullptr) line->copy(); else if (plain != nullptr) plain->copy();
        return 0;
    case WM_CUT:
        if (line != nullptr) line->cut(); else if (plain != nullptr) plain->cut();
        return 0;
    case WM_PASTE:
        if (line != nullptr) line->paste(); else if (plain != nullptr) plain->paste();
        return 0;
    case EM_CANUNDO:
        return line != nullptr ? line->isUndoAvailable() : plain != nullptr && plain->document()->isUndoAvailable();
    case EM_UNDO:
        if (line != nullptr) line->undo(); else if (plain != nullptr) plain->undo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        // The document can clear its history directly. QLineEdit clears it in setText, so the same
        // text is set again, which also moves the cursor to the end.
        if (plain != nullptr) plain->document()->clearUndoRedoStacks();
        else if (line != nullptr) line->setText(line->text());
        return 0;
    case EM_LIMITTEXT:
        // Governs later input only; text that is already longer stays.
        m_nLimit = wParam != 0 ? static_cast<UINT>(wParam) : kNoLimit;
        return 0;
    case EM_GETLIMITTEXT:
        return m_nLimit;
    case EM_SETREADONLY:
        // The style bit changes first, because ApplyReadOnlyLook reads it to choose the
        // background.
        State().dwStyle = wParam != 0 ? State().dwStyle | ES_READONLY : State().dwStyle & ~ES_READONLY;
        if (line != nullptr) line->setReadOnly(wParam != 0); else if (plain != nullptr) plain->setReadOnly(wParam != 0);
        ApplyReadOnlyLook();
        return TRUE;
    case EM_SETPASSWORDCHAR:
        m_chPassword = static_cast<TCHAR>(wParam);
        if (line != nullptr) line->setEchoMode(wParam != 0 ? QLineEdit::Password : QLineEdit::Normal);
        return 0;
    case EM_GETMODIFY:
        return m_bModified;
    case EM_SETMODIFY:
        m_bModified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        // Lines here are text blocks, the stretches between line breaks, so a line wrapped on
        // screen counts once. An empty text has one.
        return plain != nullptr ? plain->document()->blockCount() : 1;
    case EM_LINEINDEX: {
        if (plain == nullptr) return wParam == 0 || static_cast<int>(wParam) == -1 ? 0 : -1;
        int nLine = static_cast<int>(wParam);
        if (nLine < 0) nLine = plain->textCursor().blockNumber();
        const QTextBlock block = plain->document()->findBlockByNumber(nLine);
        return block.isValid() ? ToWindowPos(block.position()) : -1;
    }
    case EM_LINEFROMCHAR: {
        if (plain == nullptr) return 0;
        // ToWidgetPos stops at the end of the text, so a position that is too large gives the last
        // line.
        const int pos = static_cast<int>(wParam) < 0 ? plain->textCursor().selectionStart() : ToWidgetPos(static_cast<int>(wParam));
        return plain->document()->findBlock(pos).blockNumber();
    }
    case EM_LINELENGTH: {
        if (plain == nullptr) return static_cast<LRESULT>(WidgetText().size());
        const int pos = static_cast<int>(wParam) < 0 ? plain->textCursor().position() : ToWidgetPos(static_cast<int>(wParam));
        // A block's length includes its separator, which does not belong to the line.
        return plain->document()->findBlock(pos).length() - 1;
    }
    case EM_GETLINE: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr) return 0;
        // On entry the first WORD of the buffer holds its size in bytes. It must be read before
        // the text overwrites it, and with memcpy because the buffer need not be aligned for a
        // WORD.
        WORD nMax = 0;
        std::memcpy(&nMax, buffer, sizeof nMax);
        QString text = WidgetText();
        if (plain != nullptr) {
            const QTextBlock block = plain->document()->findBlockByNumber(static_cast<int>(wParam));
            text = block.isValid() ? block.text() : QString();
        }
        const std::string bytes = text.toStdString();
        // Counts UTF-8 bytes, unlike EM_LINELENGTH, which counts characters.
        const size_t n = std::min<size_t>(bytes.size(), nMax);
        std::memcpy(buffer, bytes.data(), n);
        return static_cast<LRESULT>(n);
    }
    case EM_GETFIRSTVISIBLELINE:
        // QPlainTextEdit scrolls vertically by lines, not pixels, so the bar's value serves as a
        // line number.
        return plain != nullptr ? plain->verticalScrollBar()->value() : 0;
    case EM_LINESCROLL:
        if (plain != nullptr) {
            plain->verticalScrollBar()->setValue(plain->verticalScrollBar()->value() + static_cast<int>(lParam));
            plain->horizontalScrollBar()->setValue(plain->horizontalScrollBar()->value() + static_cast<int>(wParam));
        }
        return TRUE;
    case EM_SCROLLCARET:
        if (plain != nullptr) plain->ensureCursorVisible();
        return TRUE;
    case EM_CHARFROMPOS: {
        const QPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        if (line != nullptr) return MAKELONG(static_cast<WORD>(line->cursorPositionAt(pt)), 0);
        if (plain == nullptr) return 0;
        const QTextCursor cursor = plain->cursorForPosition(pt);
        return MAKELONG(static_cast<WORD>(ToWindowPos(cursor.position())), static_cast<WORD>(cursor.blockNumber()));
    }
    case WM_GETDLGCODE: {
        UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // Enter is claimed only when a multi-line edit has ES_WANTRETURN; otherwise the dialog can
        // use it for its default button.
        if (IsMultiLine() && (State().dwStyle & ES_WANTRETURN) != 0 && msg != nullptr &&
            msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    // Codes below 0x20, such as Backspace (8), are let through. A multi-line edit has no
    // CLineRule, so its typed digits are checked here.
    case WM_CHAR:
        // A number edit refuses other printable characters as they are typed.
        if ((State().dwStyle & ES_NUMBER) != 0 && wParam >= 0x20 && !(wParam >= '0' && wParam <= '9'))
            return 0;
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const HWND hWnd = m_hWnd;
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        // Handling the focus change may have destroyed the edit, so the handle is checked before
        // the parent is told.
        if (FromHandle(hWnd) == this)
            AfxNotifyParent(this, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return result;
    }
    case WM_CONTEXTMENU: {
        // Qt hands ownership of this menu to the caller. exec returns once the menu is closed, so
        // it can be deleted right after.
        QMenu* menu = line != nullptr ? line->createStandardContextMenu()
                      : plain != nullptr ? plain->createStandardContextMenu() : nullptr;
        if (menu == nullptr) return 0;
        QPoint at(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        // (-1, -1) means that the menu was asked for from the keyboard; it then opens at the
        // widget's top left corner.
        if (at == QPoint(-1, -1)) at = GetWidget()->mapToGlobal(QPoint(0, 0));
        menu->exec(at);
        delete menu;
        return 0;
    }
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

DWORD CEdit::GetSel() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL, 0, 0));
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

// The halves are sign-extended so that 0xFFFF becomes -1: 0xFFFF0000 means (0, -1) and selects
// everything.
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}

void CEdit::Clear() { SendMessage(WM_CLEAR); }
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_LIMITTEXT, nMax); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
// The step through BYTE keeps a character above 127 from being sign-extended in the WPARAM.
void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<WPARAM>(static_cast<BYTE>(ch))); }
TCHAR CEdit::GetPasswordChar() const { return m_chPassword; }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0)); }
void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, bModified); }
int CEdit::GetLineCount() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
int CEdit::LineIndex(int nLine) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(nLine), 0)); }
// nLine is passed on as a character position, and the line holding it is measured. In "ab\ncde" a
// value of 4 falls on the 'c' and gives 3, while 1 falls in "ab" and gives 2.
int CEdit::LineLength(int nLine) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(nLine), 0)); }
int CEdit::LineFromChar(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex), 0)); }
int CEdit::GetFirstVisibleLine() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0)); }
void CEdit::LineScroll(int nLines, int nChars) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines); }

// EM_GETLINE expects the buffer's size in its first WORD, so a buffer under 2 bytes gives 0 and is
// left untouched. The size is capped at 65535, the largest a WORD holds.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    if (lpszBuffer == nullptr || nMaxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    const auto nMax = static_cast<WORD>(std::min(nMaxLength, 0xFFFF));
    std::memcpy(lpszBuffer, &nMax, sizeof nMax);
    return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

int CEdit::CharFromPos(CPoint pt) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_CHARFROMPOS, 0,
                                          MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y))));
}

// Takes over the limit and the modified flag, not the text. Text has to be set before this call,
// because ShowText clears the flag.
void CEdit::TakeContents(const CEdit& from)
{
    m_nLimit = from.m_nLimit;
    m_bModified = from.m_bModified;
}
