/*
 * Puts text on the clipboard as UTF-16 and tells the user the outcome, good or bad, in a message
 * box. The clipboard is opened, emptied, filled and closed in that order; PutText hands its result
 * back to CopyTextToClipboard, so the close also follows a failed step.
 */
#include "foundation/ui/ClipboardText.h"

#include <cstring>

#include "foundation/CodeConvert.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/GlobalMemory.h"

namespace {

std::u16string Utf16Of(const std::string& text)
{
    std::u16string utf16;
    for (const wchar_t c : MultiByteToWide(text)) {
        const auto code = static_cast<char32_t>(c);
        if (code < 0x10000) {
            utf16 += static_cast<char16_t>(code);
        } else {
            // Characters above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // giving 0xD83D and 0xDE00.
            utf16 += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return utf16;
}

// A movable block holding the text with its terminating zero; null when it cannot be had.
HGLOBAL UnicodeBlock(const std::string& text)
{
    const std::u16string utf16 = Utf16Of(text);
    const size_t bytes = (utf16.size() + 1) * sizeof(char16_t);
    HGLOBAL hMem = GlobalAlloc(GHND, bytes);
    void* data = hMem != nullptr ? GlobalLock(hMem) : nullptr;
    if (data == nullptr)
        return nullptr;
    std::memcpy(data, utf16.c_str(), bytes);
    GlobalUnlock(hMem);
    return hMem;
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(const char* message)
{
    AfxMessageBox(message, MB_OK);
    return false;
}

// With the clipboard open.
bool PutText(const std::string& text)
{
    if (!EmptyClipboard())
        return Fail("不能清空剪貼板");
    HGLOBAL hMem = UnicodeBlock(text);
    if (hMem == nullptr)
        return Fail("不能設定剪貼板數據");
    if (SetClipboardData(CF_UNICODETEXT, hMem) == nullptr) {
        // The clipboard owns the block once SetClipboardData succeeds, so it is freed on failure
        // only.
        GlobalFree(hMem);
        return Fail("不能設定剪貼板數據");
    }
    AfxMessageBox("數據已複製到剪貼板", MB_OK);
    return true;
}

}  // namespace

bool CopyTextToClipboard(const std::string& text)
{
    if (!OpenClipboard(nullptr))
        return Fail("開啟剪貼板失敗");
    const bool done = PutText(text);
    CloseClipboard();
    return done;
}
