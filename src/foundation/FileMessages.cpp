/*
 * Builds the text of each file-error message in one function and shows it in another, so the
 * wording can be had without opening a box. Two of the texts take their pattern from the string
 * resources.
 */
#include "foundation/FileMessages.h"

#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_FILE_EXCEPTION = 64911;
constexpr UINT IDS_FILE_RW_ERROR = 64912;
constexpr size_t kMaxErrorText = 1023;  // the error text fills a 1024-byte buffer

}  // namespace

std::string FileExceptionText(const CException& e, const std::string& name)
{
    // Only the exception's text is cut; the name ahead of it stays whole and comes on top of the
    // limit.
    return FormatStdString(LoadResString(IDS_FILE_EXCEPTION).c_str(), name.c_str())
        + CutToCp950Length(e.GetErrorMessage(), kMaxErrorText);
}

std::string FileRWErrorText(const std::string& name, BOOL reading)
{
    // The resource must take two strings in this order: the verb, then the name.
    return FormatStdString(LoadResString(IDS_FILE_RW_ERROR).c_str(), reading ? "讀" : "寫", name.c_str());
}

std::string FileVersionErrorText(const std::string& name)
{
    // Joined rather than formatted, so a '%' in the name is harmless.
    return name + "檔案版本比軟體版本高,無法讀取,請升級軟體";
}

void ShowFileException(const CException& e, const std::string& name)
{
    AfxMessageBox(FileExceptionText(e, name), MB_OK);
}

void ShowFileRWError(const CException&, const std::string& name, BOOL reading)
{
    AfxMessageBox(FileRWErrorText(name, reading), MB_OK);
}

void ShowFileVersionError(const std::string& name)
{
    AfxMessageBox(FileVersionErrorText(name), MB_OK);
}
