/*
 * Turns a count below zero or above the caller's limit into an archive exception with the file's
 * path.
 */
#include "drawing/DrawArchive.h"

void ThrowDrawFileDamaged(CArchive& ar)
{
    throw CArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : "");
}

int ReadDrawCount(CArchive& ar, int limit)
{
    int n = 0;
    ar >> n;
    if (n < 0 || n > limit)
        ThrowDrawFileDamaged(ar);
    return n;
}
