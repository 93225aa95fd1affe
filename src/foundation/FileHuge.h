// CFileHuge: the file class of the market-data files. CFile already seeks with 64-bit offsets
// from the three origins and raises CFileException with the OS error, so nothing is added.
#pragma once

#include "platform/base/File.h"

class CFileHuge : public CFile {
public:
    using CFile::CFile;
};
