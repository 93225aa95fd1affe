/*
 * Wraps platform services for strings, pictures, processes and error texts. RunAndWait is the one
 * with a flow of its own: it splits the parameters, puts the mapped program path in front and
 * starts the process, then either blocks until the end or alternates between looking at the
 * process and waiting briefly on the stop event.
 */
#include "foundation/SystemHelpers.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/Exception.h"
#include "platform/base/PathMap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/res/ResString.h"
#include "platform/sys/Event.h"
#include "platform/sys/Process.h"
#include "platform/sys/UiService.h"

namespace {

constexpr size_t kMaxMessageBytes = 255;
constexpr DWORD kStopPollMs = 20;  // how soon a signalled stop ends the wait

// Blanks and tabs separate the arguments; double quotes group blanks into one and are dropped.
std::vector<std::string> SplitParameters(const std::string& parameters)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inQuotes = false;
    bool inArgument = false;
    for (const char c : parameters) {
        if (c == '"') {
            inQuotes = !inQuotes;
            // A quote opens an argument even if nothing follows in it: a "b c" "" gives a, b c and
            // an empty argument.
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (inArgument)
                arguments.push_back(std::move(current));
            // A moved-from string has no specified content, so it must be emptied before reuse.
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // The last argument has no blank behind it; one with an unclosed quote ends here too.
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

}  // namespace

std::string LoadStringEx(UINT id)
{
    return LoadResString(id);
}

bool LoadStringEx(std::string& text, UINT id)
{
    // An entry whose text is empty gives false as well.
    text = LoadResString(id);
    return !text.empty();
}

std::unique_ptr<CBitmap> LoadPictureFile(const std::string& path)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadFromFile(path.c_str()))
        return nullptr;
    return bitmap;
}

bool RunAndWait(const std::string& file, const std::string& parameters, CEvent* stop)
{
    std::vector<std::string> argv = SplitParameters(parameters);
    argv.insert(argv.begin(), MapPath(file));
    CProcess process;
    if (!process.Start(argv))
        return false;
    if (!stop) {
        process.Wait(INFINITE);
        return true;
    }
    while (!process.Wait(0)) {
        // This wait is also the loop's pause: the process is looked at again after at most
        // kStopPollMs.
        if (stop->Lock(kStopPollMs)) {
            stop->SetEvent();
            break;
        }
    }
    // True says that the program was started, not that it ended: a signalled stop comes here too.
    return true;
}

std::string FormatErrorMessage()
{
    // Call this right after the failure, since a later library call may change errno.
    return CutToCp950Length(std::generic_category().message(errno), kMaxMessageBytes);
}

void ShowExceptionMessage(const CException& e)
{
    AfxMessageBox(CutToCp950Length(e.GetErrorMessage(), kMaxMessageBytes), MB_OK);
}
