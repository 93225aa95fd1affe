/*
 * Checks the texts built for file errors, both as recorded message boxes and as the string
 * FileExceptionText returns.
 */
#include "foundation/FileMessages.h"

#include <gtest/gtest.h>

#include "platform/base/ArchiveException.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileException.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

TEST(FileMessages, TextsAndBoxes)
{
    // Boxes of earlier tests would otherwise be counted below, where the calls are matched by
    // position.
    GetRecordingUiSink().Clear();
    const CArchiveException error(CArchiveException::endOfFile, "a.dat");
    ShowFileException(error, "User/a.dat");
    // TRUE selects the text for reading, FALSE the one for writing.
    ShowFileRWError(error, "User/a.dat", TRUE);
    ShowFileRWError(error, "User/a.dat", FALSE);
    ShowFileVersionError("預警");
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "操作User/a.dat檔案出錯: " + error.GetErrorMessage());
    EXPECT_EQ(calls[1].text, "讀檔案失敗: User/a.dat\"");
    EXPECT_EQ(calls[2].text, "寫檔案失敗: User/a.dat\"");
    EXPECT_EQ(calls[3].text, "預警檔案版本比軟體版本高,無法讀取,請升級軟體");
    for (const auto& call : calls) EXPECT_EQ(call.type, MB_OK);
}

TEST(FileMessages, ExceptionTextIsCutAtACharacterBoundary)
{
    // Each 檔 takes two bytes in code page 950, so the name alone has 1019 + 200 = 1219 bytes, over
    // the limit of 1023.
    std::string name(1019, 'x');
    for (int i = 0; i < 100; ++i) name += "檔";
    const CFileException error(CFileException::fileNotFound, 2, name);
    ASSERT_GT(Cp950Length(error.GetErrorMessage()), 1023u);
    const std::string prefix = "操作n檔案出錯: ";
    const std::string text = FileExceptionText(error, "n");
    ASSERT_EQ(text.rfind(prefix, 0), 0u);
    const std::string errorText = text.substr(prefix.size());
    // Fewer than 1023 bytes are allowed because a two-byte character straddling the limit is
    // dropped whole.
    EXPECT_LE(Cp950Length(errorText), 1023u);
    EXPECT_EQ(errorText, CutToCp950Length(error.GetErrorMessage(), 1023));
}

}  // namespace
