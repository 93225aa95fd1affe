// The records of the self-defined values files .DDT and .SDT (docs/formats/selfdata.md): a head
// of record size and count, then the records, each led by the security's label.
#pragma once

#include <cstddef>

#pragma pack(push, 1)
struct tagSELF_VALUES_HEAD {
    int nRecordSize;
    int nCount;
};

// .DDT: the security's label (NUL-terminated) and its number.
struct tagSDZSZ_RECORD {
    char szLabel[12];
    float value;
};

// .SDT: the security's label and its text (at most 243 bytes, NUL-terminated).
struct tagSDZSTR_RECORD {
    char szLabel[12];
    char szText[244];
};
#pragma pack(pop)

static_assert(sizeof(tagSELF_VALUES_HEAD) == 8 && offsetof(tagSELF_VALUES_HEAD, nCount) == 4);
static_assert(sizeof(tagSDZSZ_RECORD) == 16 && offsetof(tagSDZSZ_RECORD, value) == 12);
static_assert(sizeof(tagSDZSTR_RECORD) == 256 && offsetof(tagSDZSTR_RECORD, szText) == 12);

// The record size of the first numbers files, whose records were 16 bytes all the same.
constexpr int kOldNumberRecordSize = 14;
constexpr int kKeyBytes = 12;
