/*
 * Lays out seven 8-byte values whose flags fill bits 0 to 6, below the multiple's bit 7.
 */
#include "storage/compress/FGNCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<7>(offsetof(struFGN, IssueShares), 8, true, 0);

}  // namespace

const tagCODECLAYOUT kFGNLayout{sizeof(struFGN), 1, 1, kValues};

}  // namespace stg
