#include "platform/base/FileException.h"

#include <cerrno>
#include <utility>

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// Texts shown to the user after "操作%s檔案出錯: "; %s is the file name.
const char* CauseText(int cause)
{
    switch (cause) {
    case CFileException::none: return "沒有錯誤。";
    case CFileException::fileNotFound: return "找不到 %s。";
    case CFileException::badPath: return "%s 的路徑無效。";
    case CFileException::tooManyOpenFiles: return "開啟的檔案太多，無法開啟 %s。";
    case CFileException::accessDenied: return "存取 %s 被拒。";
    case CFileException::invalidFile: return "%s 的檔案代碼無效。";
    case CFileException::removeCurrentDir: return "無法移除目前的工作目錄。";
    case CFileException::directoryFull: return "目錄已滿，無法建立 %s。";
    case CFileException::badSeek: return "在 %s 中移動檔案位置失敗。";
    case CFileException::hardIO: return "存取 %s 時發生硬體 I/O 錯誤。";
    case CFileException::sharingViolation: return "存取 %s 時發生共用違規。";
    case CFileException::lockViolation: return "存取 %s 時發生鎖定違規。";
    case CFileException::diskFull: return "寫入 %s 時磁碟已滿。";
    case CFileException::endOfFile: return "存取 %s 時超過檔案結尾。";
    default: return "存取 %s 時發生未指定的錯誤。";
    }
}

}  // namespace

CFileException::CFileException(int cause, LONG osError, std::string fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
{
}

std::string CFileException::GetErrorMessage() const
{
    const std::string name = m_strFileName.empty() ? "未命名的檔案" : m_strFileName;
    return FormatWithName(CauseText(m_cause), name);
}

int CFileException::OsErrorToException(int osError)
{
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case EAGAIN: return lockViolation;
    case ESPIPE:
    case EINVAL:
    case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(int osError, const std::string& fileName)
{
    throw CFileException(OsErrorToException(osError), osError, fileName);
}
