/*
 * Lays out three consecutive 8-byte values, starting at Shares, for the shared table codec.
 */
#include "storage/compress/DAYTRADINGCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<3>(offsetof(struDAYTRADING, Shares), 8, true);

}  // namespace

const tagCODECLAYOUT kDAYTRADINGLayout{sizeof(struDAYTRADING), 0, 0, kValues};

}  // namespace stg
