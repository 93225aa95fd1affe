// The shell's "open": an existing file or folder, or an http/https address, handed to the
// desktop's opener (xdg-open, started from an argument vector). Nothing else is opened: other
// verbs, parameters, other address schemes and missing files are refused. Programs are started
// with CProcess instead. Thread-safe; tests replace the opener.
#pragma once

#include <functional>
#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

// Results of ShellExecute, with their Windows values: above 32 means it was opened.
constexpr INT_PTR SE_OPENED = 42;
constexpr INT_PTR SE_ERR_FNF = 2;
constexpr INT_PTR SE_ERR_ACCESSDENIED = 5;
constexpr INT_PTR SE_ERR_NOASSOC = 31;

class CShell {
public:
    // Opens one absolute path or address; false when it could not be started.
    using Opener = std::function<bool(const std::string& target)>;

    // `file` is a path as the program writes it ('\' or '/'), relative ones taken from `dir`.
    static INT_PTR Open(LPCTSTR verb, LPCTSTR file, LPCTSTR params, LPCTSTR dir);
    // Null restores the desktop's opener.
    static void SetOpener(Opener opener);
    static bool IsWebAddress(const std::string& target);
};

inline INT_PTR ShellExecute(HWND, LPCTSTR verb, LPCTSTR file, LPCTSTR params, LPCTSTR dir, INT)
{
    return CShell::Open(verb, file, params, dir);
}
