/*
 * Carries the Windows clipboard calls over to Qt's clipboard. An open flag and the lists of
 * blocks, viewers and listeners sit in one static state shared by the functions here. The
 * handle-based calls and SetClipboardBitmap need OpenClipboard first; the plain text helpers, the
 * format queries and GetClipboardBitmap do not. Changes come in through Qt's dataChanged signal,
 * which is connected when the first viewer or listener registers, and go out as window messages.
 */
#include "platform/ui/ClipboardApi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/UiMessages.h"

namespace {

struct ClipboardState {
    bool bOpen = false;
    std::vector<HGLOBAL> handedOut;  // blocks of GetClipboardData, freed at CloseClipboard
    std::vector<HWND> chain;         // viewers; the head is the last
    std::vector<HWND> listeners;
    bool bWatching = false;
};

ClipboardState& Get()
{
    static ClipboardState state;
    return state;
}

// Null as long as there is no QGuiApplication, so callers test it or rely on the open flag.
QClipboard* Board()
{
    return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

// Drops windows that no longer exist, so that one destroyed without unregistering does not stay at
// the head and stop the notifications.
void Prune(std::vector<HWND>& windows)
{
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](HWND h) { return !::IsWindow(h); }), windows.end());
}

// The chain's head alone is sent WM_DRAWCLIPBOARD and passes it on itself, whereas each listener
// gets its own posted message and handles it later.
void OnChanged()
{
    ClipboardState& state = Get();
    Prune(state.chain);
    if (!state.chain.empty())
        ::SendMessage(state.chain.back(), WM_DRAWCLIPBOARD, 0, 0);
    Prune(state.listeners);
    for (HWND hWnd : state.listeners)
        ::PostMessage(hWnd, WM_CLIPBOARDUPDATE, 0, 0);
}

// Connects once, however many windows register. Without an application the flag stays false, so a
// later call tries again.
void Watch()
{
    ClipboardState& state = Get();
    QClipboard* board = Board();
    if (state.bWatching || board == nullptr)
        return;
    state.bWatching = true;
    QObject::connect(board, &QClipboard::dataChanged, board, [] { OnChanged(); });
}

// Reading stops at the first zero or at the end of the block, whichever comes first, so a block
// without a terminator is not overrun. For UTF-16 the limit counts units: a 6-byte block has room
// for 3.
QString TextOfBlock(UINT uFormat, HGLOBAL hMem)
{
    const auto* data = static_cast<const char*>(GlobalLock(hMem));
    const size_t size = GlobalSize(hMem);
    if (data == nullptr)
        return QString();
    if (uFormat == CF_UNICODETEXT) {
        const auto* wide = reinterpret_cast<const char16_t*>(data);
        size_t n = 0;
        while (n < size / sizeof(char16_t) && wide[n] != 0)
            ++n;
        return QString::fromUtf16(wide, static_cast<qsizetype>(n));
    }
    const size_t n = strnlen(data, size);
    return QString::fromUtf8(data, static_cast<qsizetype>(n));
}

HGLOBAL BlockOfText(UINT uFormat, const QString& text)
{
    if (uFormat == CF_UNICODETEXT) {
        // size() counts UTF-16 units, so a character outside the basic plane counts twice. "ab"
        // allocates (2 + 1) * 2 = 6 bytes.
        const size_t bytes = (static_cast<size_t>(text.size()) + 1) * sizeof(char16_t);
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (hMem != nullptr)
            std::memcpy(GlobalLock(hMem), text.utf16(), bytes - sizeof(char16_t));
        return hMem;
    }
    const QByteArray utf8 = text.toUtf8();
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(utf8.size()) + 1);
    if (hMem != nullptr)
        std::memcpy(GlobalLock(hMem), utf8.constData(), static_cast<size_t>(utf8.size()));
    return hMem;
}

bool HasText()
{
    QClipboard* board = Board();
    const QMimeData* data = board != nullptr ? board->mimeData() : nullptr;
    return data != nullptr && data->hasText();
}

bool HasImage()
{
    QClipboard* board = Board();
    const QMimeData* data = board != nullptr ? board->mimeData() : nullptr;
    return data != nullptr && data->hasImage();
}

}  // namespace

// The window argument is ignored, and a second open before CloseClipboard fails even for the same
// window. Success also means that Board() was there, which is why the calls that test bOpen use it
// without a null check.
BOOL OpenClipboard(HWND)
{
    ClipboardState& state = Get();
    if (state.bOpen || Board() == nullptr)
        return FALSE;
    state.bOpen = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& state = Get();
    if (!state.bOpen)
        return FALSE;
    // Frees the blocks GetClipboardData gave out, so a caller must copy what it needs before
    // closing.
    for (HGLOBAL hMem : state.handedOut)
        GlobalFree(hMem);
    state.handedOut.clear();
    state.bOpen = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!Get().bOpen)
        return FALSE;
    Board()->clear();
    return TRUE;
}

// Qt's clipboard gets its own copy of the text and the block is freed at once, so the returned
// handle just signals success and must not be used again. On failure the block is still the
// caller's to free. Formats other than the two text ones are refused.
HGLOBAL SetClipboardData(UINT uFormat, HGLOBAL hMem)
{
    if (!Get().bOpen || (uFormat != CF_TEXT && uFormat != CF_UNICODETEXT) || GlobalLock(hMem) == nullptr)
        return nullptr;
    Board()->setText(TextOfBlock(uFormat, hMem));
    GlobalFree(hMem);
    return hMem;
}

// Either text format can be asked for, whichever one was set, as the block is made from Qt's text.
// Each call makes a new block and records it for CloseClipboard.
HGLOBAL GetClipboardData(UINT uFormat)
{
    ClipboardState& state = Get();
    if (!state.bOpen || (uFormat != CF_TEXT && uFormat != CF_UNICODETEXT) || !HasText())
        return nullptr;
    HGLOBAL hMem = BlockOfText(uFormat, Board()->text());
    if (hMem != nullptr)
        state.handedOut.push_back(hMem);
    return hMem;
}

BOOL SetClipboardBitmap(const CBitmap& bitmap)
{
    const QImage* image = bitmap.GetImage();
    if (!Get().bOpen || image == nullptr || image->isNull())
        return FALSE;
    // Replaces what the clipboard held, text included.
    Board()->setImage(*image);
    return TRUE;
}

BOOL GetClipboardBitmap(CBitmap* pBitmap)
{
    QClipboard* board = Board();
    if (pBitmap == nullptr || board == nullptr || !HasImage())
        return FALSE;
    return pBitmap->CreateFromImage(board->image());
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format == CF_BITMAP)
        return HasImage();
    return (format == CF_TEXT || format == CF_UNICODETEXT) && HasText();
}

// Contents that are neither text nor a picture count as empty here. With only text on the
// clipboard, the list CF_BITMAP, CF_UNICODETEXT gives CF_UNICODETEXT.
int GetPriorityClipboardFormat(const UINT* paFormatPriorityList, int cFormats)
{
    if (!HasText() && !HasImage())
        return 0;
    for (int i = 0; i < cFormats; ++i) {
        if (IsClipboardFormatAvailable(paFormatPriorityList[i]))
            return static_cast<int>(paFormatPriorityList[i]);
    }
    return -1;
}

HWND SetClipboardViewer(HWND hWndNewViewer)
{
    ClipboardState& state = Get();
    Watch();
    // Pruned before the head is read, so a destroyed window is not returned as the next one. With
    // A and B in the chain, adding C returns B.
    Prune(state.chain);
    const HWND hPrevious = state.chain.empty() ? nullptr : state.chain.back();
    state.chain.erase(std::remove(state.chain.begin(), state.chain.end(), hWndNewViewer), state.chain.end());
    state.chain.push_back(hWndNewViewer);
    ::SendMessage(hWndNewViewer, WM_DRAWCLIPBOARD, 0, 0);
    return hPrevious;
}

BOOL ChangeClipboardChain(HWND hWndRemove, HWND hWndNewNext)
{
    ClipboardState& state = Get();
    const auto it = std::find(state.chain.begin(), state.chain.end(), hWndRemove);
    if (it == state.chain.end())
        return FALSE;
    // Erased before Prune, which may move the elements and leave the iterator invalid.
    state.chain.erase(it);
    Prune(state.chain);
    if (!state.chain.empty())
        ::SendMessage(state.chain.back(), WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(hWndRemove),
                      reinterpret_cast<LPARAM>(hWndNewNext));
    return TRUE;
}

BOOL AddClipboardFormatListener(HWND hWnd)
{
    ClipboardState& state = Get();
    Watch();
    if (!::IsWindow(hWnd))
        return FALSE;
    // Registering twice succeeds but adds no second entry, so a change still posts one message to
    // the window.
    if (std::find(state.listeners.begin(), state.listeners.end(), hWnd) == state.listeners.end())
        state.listeners.push_back(hWnd);
    return TRUE;
}

BOOL RemoveClipboardFormatListener(HWND hWnd)
{
    auto& listeners = Get().listeners;
    const auto it = std::find(listeners.begin(), listeners.end(), hWnd);
    if (it == listeners.end())
        return FALSE;
    listeners.erase(it);
    return TRUE;
}

BOOL SetClipboardText(const std::string& text)
{
    QClipboard* board = Board();
    if (board == nullptr)
        return FALSE;
    board->setText(QString::fromStdString(text));
    return TRUE;
}

std::string GetClipboardText()
{
    QClipboard* board = Board();
    return board != nullptr ? board->text().toStdString() : std::string();
}
