// Texts between the controls' Windows calls (UTF-8, possibly null) and their Qt widgets. Platform side.
#pragma once

#include <QString>

#include <cstring>
#include <string>

#include "platform/base/WinTypes.h"

inline QString TextOf(LPCTSTR lpsz)
{
    return QString::fromUtf8(lpsz != nullptr ? lpsz : "");
}

// Copies the text's UTF-8 bytes and a terminator into a caller's buffer (when given); returns the
// byte count without the terminator, as the Windows text getters do.
inline int CopyText(const QString& text, LPTSTR buffer)
{
    const std::string bytes = text.toStdString();
    if (buffer != nullptr) {
        std::memcpy(buffer, bytes.data(), bytes.size());
        buffer[bytes.size()] = '\0';
    }
    return static_cast<int>(bytes.size());
}
