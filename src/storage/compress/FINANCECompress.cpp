/*
 * Lays out 56 consecutive 8-byte values for the shared table codec.
 */
#include "storage/compress/FINANCECompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

// The values alone take 448 bytes, which leaves 8 for the rest of the record.
static_assert(sizeof(struFINANCE) <= kMaxDiffRecordSize);

constexpr auto kValues = ValueRun<56>(offsetof(struFINANCE, value), 8, true);

}  // namespace

const tagCODECLAYOUT kFINANCELayout{sizeof(struFINANCE), 1, 0, kValues};

}  // namespace stg
