/*
 * Checks the clipboard copy by its effects: the Unicode text read back through the Windows calls,
 * the text from GetClipboardText and the message boxes held by the recording sink. Sink and
 * clipboard outlive a single test, so the sink is cleared before messages are compared.
 */
#include "foundation/ui/ClipboardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/GlobalMemory.h"

namespace {

// Keeps the message boxes in recorded order; comparing with a one-element vector thus also proves
// that no second box appeared.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls()) {
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    }
    return texts;
}

// The clipboard's Unicode text, read as the Windows calls hand it out.
std::u16string UnicodeOnClipboard()
{
    std::u16string text;
    if (!OpenClipboard(nullptr))
        return u"(not opened)";
    // The memory belongs to the clipboard, so it is copied into the string before the clipboard is
    // closed and is not freed here.
    if (HGLOBAL hMem = GetClipboardData(CF_UNICODETEXT))
        text = static_cast<const char16_t*>(GlobalLock(hMem));
    else
        text = u"(none)";
    CloseClipboard();
    return text;
}

class ClipboardTextTest : public ::testing::Test {
protected:
    void SetUp() override { GetRecordingUiSink().Clear(); }
};

TEST_F(ClipboardTextTest, TextGoesOnTheClipboardAsUnicodeAndTheUserIsTold)
{
    struct Case { const char* text; const char16_t* unicode; };
    const Case cases[] = {
        {"台積電\t2330\r\n", u"台積電\t2330\r\n"},
        {"𠀀字", u"𠀀字"},  // beyond the basic plane: a surrogate pair
        {"", u""},
    };
    for (const Case& c : cases) {
        GetRecordingUiSink().Clear();
        EXPECT_TRUE(CopyTextToClipboard(c.text)) << c.text;
        EXPECT_EQ(UnicodeOnClipboard(), c.unicode) << c.text;
        EXPECT_EQ(GetClipboardText(), c.text);
        EXPECT_EQ(Messages(), std::vector<std::string>{"數據已複製到剪貼板"}) << c.text;
    }
}

TEST_F(ClipboardTextTest, AClipboardAlreadyOpenIsReportedAndKeepsItsText)
{
    // The old text lets the last check tell an untouched clipboard from one that the refused copy
    // had emptied.
    ASSERT_TRUE(CopyTextToClipboard("舊的"));
    GetRecordingUiSink().Clear();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(CopyTextToClipboard("新的"));
    CloseClipboard();
    EXPECT_EQ(Messages(), std::vector<std::string>{"開啟剪貼板失敗"});
    EXPECT_EQ(GetClipboardText(), "舊的");
}

}  // namespace
