/*
 * Describes eight adjacent 8-byte values from CurOprReve on, with no flag bytes and no
 * differences.
 */
#include "storage/compress/MONREVCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<8>(offsetof(struMONREV, CurOprReve), 8, false);

}  // namespace

const tagCODECLAYOUT kMONREVLayout{sizeof(struMONREV), 0, 0, kValues};

}  // namespace stg
