/*
 * Lays out nine 8-byte values from CashDiv on, coded without reference to the preceding record's
 * values.
 */
#include "storage/compress/DIVDISXCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<9>(offsetof(struDIVDISX, CashDiv), 8, false);

}  // namespace

const tagCODECLAYOUT kDIVDISXLayout{sizeof(struDIVDISX), 0, 0, kValues};

}  // namespace stg
