/*
 * Answers the one known id with a pointer into the compiled-in table, which callers must not free.
 */
#include "foundation/BinaryResource.h"

#include "foundation/PinyinLevel2Table.h"

const BYTE* LoadBinaryResource(UINT id, DWORD* size)
{
    if (id != IDR_PINYIN_LEVEL2)
        return nullptr;
    if (size)
        *size = static_cast<DWORD>(kPinyinLevel2TableSize);
    return reinterpret_cast<const BYTE*>(kPinyinLevel2Table);
}
