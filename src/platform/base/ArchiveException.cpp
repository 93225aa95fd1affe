/*
 * Turns an archive error's cause and file name into a message in Chinese: the cause selects a
 * text, and FormatWithName combines it with the name.
 */
#include "platform/base/ArchiveException.h"

#include <utility>

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

const char* CauseText(int cause)
{
    switch (cause) {
    case CArchiveException::none: return "沒有錯誤。";
    case CArchiveException::readOnly: return "嘗試寫入讀取中的 %s。";
    case CArchiveException::endOfFile: return "讀取 %s 時遇到非預期的檔案結尾。";
    case CArchiveException::writeOnly: return "嘗試讀取寫入中的 %s。";
    case CArchiveException::badIndex: return "%s 的格式無效。";
    case CArchiveException::badClass: return "%s 含有非預期的物件。";
    case CArchiveException::badSchema: return "%s 含有版本不符的物件。";
    // Covers genericException as well as any value outside the enum.
    default: return "存取 %s 時發生未預期的錯誤。";
    }
}

}  // namespace

CArchiveException::CArchiveException(int cause, std::string fileName)
    : m_cause(cause), m_strFileName(std::move(fileName))
{
}

std::string CArchiveException::GetErrorMessage() const
{
    // An archive without a file name gets a general term in its place.
    const std::string name = m_strFileName.empty() ? "封存資料" : m_strFileName;
    return FormatWithName(CauseText(m_cause), name);
}
