// Strings of the program's table, picture files, running a program and waiting for it, and the
// texts of system errors and exceptions. Thread-safe. (Pumping waiting messages is the platform's
// PumpWaitingMessages, in platform/sys/UiService.h.)
#pragma once

#include <memory>
#include <string>

#include "platform/base/WinTypes.h"

class CBitmap;
class CEvent;
class CException;

// The text of the string-table entry; empty (false) when the table has none.
std::string LoadStringEx(UINT id);
bool LoadStringEx(std::string& text, UINT id);

// The picture of a BMP, PNG, GIF or JPEG file (the path as the program writes it, '\' allowed),
// owned by the caller; null when it cannot be read.
std::unique_ptr<CBitmap> LoadPictureFile(const std::string& path);

// Starts the program `file` (never through a shell) with the parameters split into arguments
// (blanks and tabs separate them; double quotes group blanks into one and are dropped) and waits until it ends or, when given, `stop` is signalled; `stop` is then signalled again
// so that other waiters still see it. False, at once, when the program cannot be started.
bool RunAndWait(const std::string& file, const std::string& parameters, CEvent* stop);

// The system's text of the calling thread's last error (errno), at most 255 bytes.
std::string FormatErrorMessage();
// Shows the exception's text (at most 255 bytes) in a message box with an OK button.
void ShowExceptionMessage(const CException& e);
