// The pieces of the formula record that need more than one archive call: compressed texts, the
// scrambled source, the code key and checksum, counted blocks, references and lines. Texts
// passed in and out here are the stored code page 950 bytes. Damaged data raises
// CArchiveException.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/FormulaRef.h"
#include "formulas/FormulaResultItem.h"
#include "platform/base/WinTypes.h"

class CArchive;

namespace FormulaRecordIO {

[[noreturn]] void ThrowDamaged(const CArchive& ar);

// A kind record's uint32 version: written as given, read and ignored.
void SerializeKindVersion(CArchive& ar, UINT version);

// A joined list (entries ended by 0xFF) between its UTF-8 and stored forms, entry by entry.
std::string ListToCp950(std::string_view utf8List);
std::string ListToUtf8(std::string_view cp950List);

// int32 length (XOR mask when maskLength) and the compressed bytes; an empty text is int32 0.
void WriteCompressedText(CArchive& ar, std::string_view cp950, int mask, bool maskLength);
// The decompressed text up to its first zero byte.
std::string ReadCompressedText(CArchive& ar, int mask, bool maskLength);

// int32 0 for an empty source, else the length and the bytes (scrambled under a non-zero hash).
void WriteSource(CArchive& ar, std::string_view cp950, DWORD passwordHash);
// The source up to its first zero byte.
std::string ReadSource(CArchive& ar, DWORD passwordHash);

// size bytes (0 to the work buffer's size).
std::vector<BYTE> ReadBlock(CArchive& ar, int size);
void WriteIntBlock(CArchive& ar, const std::vector<int>& values);
void ReadIntBlock(CArchive& ar, std::vector<int>& values);

// The byte that stored code is XORed with: the name's first stored byte, and the low bytes of
// the tags that the version carries.
BYTE CodeKey(std::string_view cp950Name, int tag2, int tag1, int version);
// Sum of the plain code bytes as signed bytes, wrapping in 32 bits.
DWORD CodeChecksum(const std::vector<BYTE>& code);

void WriteReferences(CArchive& ar, const std::vector<std::unique_ptr<tagREFRERNCE>>& refs);
void ReadReferences(CArchive& ar, std::vector<std::unique_ptr<tagREFRERNCE>>& refs);
void WriteLines(CArchive& ar, const std::vector<std::unique_ptr<CFormulaResultItem>>& lines);
// withDrawFlags: versions above 269 carry m_nDrawFlag and m_dwExtra.
void ReadLines(CArchive& ar, std::vector<std::unique_ptr<CFormulaResultItem>>& lines, bool withDrawFlags);

}  // namespace FormulaRecordIO
