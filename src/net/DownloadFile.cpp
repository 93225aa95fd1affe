/*
 * Lets a transfer write a file through CFile without handling its exceptions: Open, Write and
 * Commit, in that order, return false and keep the cause.
 */
#include "net/DownloadFile.h"

CDownloadFile::~CDownloadFile()
{
    Discard();
}

bool CDownloadFile::Open(const std::string& path)
{
    m_strPath = path;
    m_strTemporary = path + ".tmp";
    CFileException error;
    if (m_file.Open(m_strTemporary, CFile::modeCreate | CFile::modeWrite | CFile::osWriteThrough, &error))
        return true;
    m_nCause = error.m_cause;
    return false;
}

bool CDownloadFile::Write(const char* data, size_t size)
{
    try {
        m_file.Write(data, static_cast<UINT>(size));
        return true;
    } catch (const CFileException& error) {
        m_nCause = error.m_cause;
        return false;
    }
}

bool CDownloadFile::Commit()
{
    try {
        m_file.Flush();
        m_file.Close();
    } catch (const CFileException& error) {
        m_nCause = error.m_cause;
        return false;
    }
    // Rename gives no cause, so one is set here. The temporary stays until the destructor.
    if (CFile::Rename(m_strTemporary, m_strPath, true))
        return true;
    m_nCause = CFileException::accessDenied;
    return false;
}

void CDownloadFile::Discard()
{
    // Windows does not normally delete a file that is still open, so it is closed first.
    if (m_file.IsOpen())
        m_file.Abort();
    if (!m_strTemporary.empty() && CFile::Exists(m_strTemporary))
        CFile::Remove(m_strTemporary);
}
