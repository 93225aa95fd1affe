// CFileException: a failed file operation, with its cause, the OS errno and the file's name.
#pragma once

#include <string>

#include "platform/base/Exception.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG osError = -1, std::string fileName = {});

    std::string GetErrorMessage() const override;
    using CException::GetErrorMessage;

    // The cause that an errno value stands for.
    static int OsErrorToException(int osError);
    // Throws the exception for errno value osError on that file.
    [[noreturn]] static void ThrowOsError(int osError, const std::string& fileName = {});

    int m_cause;
    LONG m_lOsError;           // errno, or -1 when none
    std::string m_strFileName; // as the caller named it (UTF-8)
};
