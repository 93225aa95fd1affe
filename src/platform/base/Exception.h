// CException: base of the file and archive exceptions. Thrown by value, caught by reference
// (catch (const CFileException& e)); never allocated on the heap.
#pragma once

#include <exception>
#include <string>

#include "platform/base/Object.h"

class CException : public CObject, public std::exception {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;

    // The readable UTF-8 text of the error.
    virtual std::string GetErrorMessage() const;
    // The same text copied into a buffer of maxChars bytes, cut at a character boundary and
    // zero-terminated; false when there is no text.
    bool GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext = nullptr) const;

    const char* what() const noexcept override;

protected:
    // A printf format with one %s filled with the name.
    static std::string FormatWithName(const char* format, const std::string& name);

private:
    mutable std::string m_what;
};
