/*
 * Exercises helpers that deal with the system around the program: resource texts, picture files,
 * child processes, the last error and message boxes. Files live in a fresh CTestFolder, and
 * messages go to a recording sink from which they are read back. RunAndWait gives true once the
 * program has started, whether it ended by itself or a stop event cut the wait short.
 */
#include "foundation/SystemHelpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "TestFolder.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileException.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/sys/Event.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace fs = std::filesystem;

namespace {

TEST(LoadStringEx, TextOfTheTableOrEmpty)
{
    EXPECT_EQ(LoadStringEx(64913), "%s目錄不存在,是否創建?");
    // Filled beforehand to show that a failed lookup clears the string as well as returning false.
    std::string text = "old";
    EXPECT_FALSE(LoadStringEx(text, 1));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(LoadStringEx(text, 64914));
    EXPECT_EQ(text, "創建目錄失敗,錯誤號:%d");
}

TEST(LoadPictureFile, ReadsAPictureAndRefusesWhatIsNone)
{
    CTestFolder dir;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&dc, 4, 3));
    ASSERT_TRUE(picture.SaveToFile((dir / "p.png").c_str()));
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is loaded.
    std::ofstream(dir / "text.png") << "not a picture";

    const std::unique_ptr<CBitmap> loaded = LoadPictureFile(dir / "p.png");
    ASSERT_NE(loaded, nullptr);
    BITMAP info{};
    ASSERT_TRUE(loaded->GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(LoadPictureFile(dir / "text.png"), nullptr);
    EXPECT_EQ(LoadPictureFile(dir / "missing.png"), nullptr);
}

TEST(RunAndWait, RunsTheProgramWithItsArgumentsAndWaits)
{
    CTestFolder dir;
    // The quotes keep the blank inside the first path, so touch receives two paths and not three.
    const std::string params = "\"" + (dir / "a b") + "\"  " + (dir / "c");
    EXPECT_TRUE(RunAndWait("/usr/bin/touch", params, nullptr));
    EXPECT_TRUE(fs::exists(dir / "a b"));
    EXPECT_TRUE(fs::exists(dir / "c"));
}

TEST(RunAndWait, ParametersNeverReachAShell)
{
    CTestFolder dir;
    // A shell would end the command at the semicolon and run y for its output. Files with these
    // literal names show that the arguments went to the program directly.
    EXPECT_TRUE(RunAndWait("/usr/bin/touch", (dir / "x;touch") + " " + (dir / "$(y)"), nullptr));
    EXPECT_TRUE(fs::exists(dir / "x;touch"));
    EXPECT_TRUE(fs::exists(dir / "$(y)"));
}

TEST(RunAndWait, AProgramThatCannotStartReturnsAtOnce)
{
    CTestFolder dir;
    EXPECT_FALSE(RunAndWait(dir / "missing", "", nullptr));
}

TEST(RunAndWait, ASignalledStopEndsTheWaitAndStaysSignalled)
{
    CEvent stop;  // auto-reset: the wait takes the signal, RunAndWait gives it back
    // The signal may come before or after the wait begins; the event holds it until a wait takes
    // it, so the timing does not matter.
    std::thread signaller([&] { stop.SetEvent(); });
    // The child lets go of the test's output, which would keep a test runner reading.
    EXPECT_TRUE(RunAndWait("/bin/sh", "-c \"exec sleep 10 </dev/null >/dev/null 2>&1\"", &stop));
    signaller.join();
    // A timeout of 0 does not wait, so this succeeds only if the signal was put back.
    EXPECT_TRUE(stop.Lock(0));
}

TEST(RunAndWait, TheProgramsEndEndsTheWaitWithAStopGiven)
{
    CEvent stop;
    EXPECT_TRUE(RunAndWait("/bin/true", "", &stop));
    // Nobody signalled here, so the event must not be set merely because the program ended.
    EXPECT_FALSE(stop.Lock(0));
}

TEST(FormatErrorMessage, TextOfTheLastError)
{
    // Set immediately before the call, since a library call in between could change errno.
    errno = ENOENT;
    EXPECT_EQ(FormatErrorMessage(), "No such file or directory");
}

TEST(ShowExceptionMessage, ShowsTheTextCutToAWholeCharacter)
{
    CRecordingUiSink& sink = GetRecordingUiSink();
    // The sink is shared, so calls recorded earlier would spoil the count below.
    sink.Clear();
    std::string name;
    // 200 characters of two bytes make 400 bytes in code page 950, well past the limit of 255.
    for (int i = 0; i < 200; ++i)
        name += "檔";
    ShowExceptionMessage(CFileException(CFileException::fileNotFound, ENOENT, name));
    const auto calls = sink.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, MB_OK);
    EXPECT_LE(Cp950Length(calls[0].text), 255u);
    // A two-byte character that would straddle the limit is dropped whole, which leaves 254 bytes;
    // otherwise all 255 are used.
    EXPECT_GE(Cp950Length(calls[0].text), 254u);
    EXPECT_EQ(calls[0].text, CutToCp950Length(CFileException(CFileException::fileNotFound, ENOENT, name).GetErrorMessage(), 255));
}

}  // namespace
