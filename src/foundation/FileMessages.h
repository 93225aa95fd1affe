// The shared file-error messages: each shows one message box with an OK button on the calling
// thread, through the user-interface service (a recording sink in tests).
#pragma once

#include <string>

#include "platform/base/Exception.h"
#include "platform/base/WinTypes.h"

// "操作<name>檔案出錯: " followed by the exception's own text (at most 1023 bytes of it).
void ShowFileException(const CException& e, const std::string& name);
// "讀<name>檔案失敗" or "寫..." as the string table words it; the exception's text is not shown.
void ShowFileRWError(const CException& e, const std::string& name, BOOL reading);
// name: a file name or the display name of the data kind.
void ShowFileVersionError(const std::string& name);

// The texts the three messages show.
std::string FileExceptionText(const CException& e, const std::string& name);
std::string FileRWErrorText(const std::string& name, BOOL reading);
std::string FileVersionErrorText(const std::string& name);
