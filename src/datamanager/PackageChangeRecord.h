// The records of a package change file (docs/formats/package-change.md): the int32 format word 1,
// then per table key this 40-byte head (the head of the key's directory entry), the int32
// payload length L (at least 4) and L bytes: the int32 entry value and the change stream.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::int32_t kPackageChangeFormat = 1;

#pragma pack(push, 1)
struct tagPKG_CHANGE_HEAD {
    char szKey[24];            // NUL-padded table key
    std::int64_t llLastKey;    // 24: the key's last record key
    std::int64_t llStamp;      // 32: the key's change stamp
};
#pragma pack(pop)

static_assert(sizeof(tagPKG_CHANGE_HEAD) == 40);
static_assert(offsetof(tagPKG_CHANGE_HEAD, llLastKey) == 24 && offsetof(tagPKG_CHANGE_HEAD, llStamp) == 32);
