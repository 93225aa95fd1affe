/*
 * Vets the item counts of Alert.alt against the file's length and raises the one bad-schema
 * exception for damaged data.
 */
#include "alerts/AlertArchive.h"

#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"
#include "platform/base/File.h"

int ReadAlertCount(CArchive& ar, int itemBytes)
{
    int count = 0;
    ar >> count;
    const CFile* file = ar.GetFile();
    const unsigned long long length = file != nullptr ? file->GetLength() : 0;
    // The product is 64-bit and cannot wrap; with 20-byte items a 100-byte file admits 5 and
    // rejects 6.
    if (count < 0 || static_cast<unsigned long long>(count) * static_cast<unsigned>(itemBytes) > length)
        ThrowDamagedAlertFile(ar);
    return count;
}

void ThrowDamagedAlertFile(const CArchive& ar)
{
    const CFile* file = ar.GetFile();
    throw CArchiveException(CArchiveException::badSchema, file != nullptr ? file->GetFilePath() : std::string());
}
