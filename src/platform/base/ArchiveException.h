// CArchiveException: an archive that cannot be read or written (end of file, bad data, wrong mode).
#pragma once

#include <string>

#include "platform/base/Exception.h"

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum Cause {
        none,
        genericException,
        readOnly,      // storing into a loading archive
        endOfFile,     // the data ends before the item does
        writeOnly,     // loading from a storing archive
        badIndex,      // an object or class reference that was never defined
        badClass,      // an unknown class name, or an object of an unexpected class
        badSchema,     // a stored schema that differs from the class's
    };

    explicit CArchiveException(int cause = none, std::string fileName = {});

    std::string GetErrorMessage() const override;
    using CException::GetErrorMessage;

    int m_cause;
    std::string m_strFileName;
};
