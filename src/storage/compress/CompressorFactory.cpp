/*
 * Picks the codec for a table by its record type number and builds the field-driven codec for a
 * key. Each codec returned is a new object behind a pointer to const CStgCompress, so callers work
 * through that interface alone. Both functions ignore the record size: the table codecs are built
 * without arguments, and the key codec works its size out from the field widths.
 */
#include "storage/compress/CompressorFactory.h"

#include "storage/compress/CAPCHGXCompress.h"
#include "storage/compress/COMMONCompress.h"
#include "storage/compress/DAYTRADINGCompress.h"
#include "storage/compress/DEPSTKCompress.h"
#include "storage/compress/DIVDISXCompress.h"
#include "storage/compress/DRTHDMCompress.h"
#include "storage/compress/EntrustCompress.h"
#include "storage/compress/FGNCompress.h"
#include "storage/compress/FINANCECompress.h"
#include "storage/compress/FLGTCompress.h"
#include "storage/compress/FMITCompress.h"
#include "storage/compress/GALCompress.h"
#include "storage/compress/GRTSCHCompress.h"
#include "storage/compress/KLineCompress.h"
#include "storage/compress/LENDCompress.h"
#include "storage/compress/LONCompress.h"
#include "storage/compress/MONREVCompress.h"
#include "storage/compress/OPREFFCompress.h"
#include "storage/compress/TOP1Compress.h"
#include "storage/compress/TOPCompress.h"
#include "storage/compress/TickCompress.h"

namespace stg {

// The number decides which record structure the bytes are taken for, so a case must keep its
// number for as long as blocks coded under it are to be read.
std::shared_ptr<const CStgCompress> MakeTableCompressor(BYTE recordType, UINT /*recordSize*/)
{
    switch (recordType) {
    case 1: return std::make_shared<CTickCompress>();
    case 2: return std::make_shared<CKLineCompress>();
    case 3: return std::make_shared<CEntrustCompress>();
    case 4: return std::make_shared<CFMITCompress>();
    case 5: return std::make_shared<CFLGTCompress>();
    case 6: return std::make_shared<CLONCompress>();
    case 7: return std::make_shared<CGALCompress>();
    case 8: return std::make_shared<CFGNCompress>();
    case 9: return std::make_shared<CTOPCompress>();
    case 10: return std::make_shared<CDEPSTKCompress>();
    case 11: return std::make_shared<CMONREVCompress>();
    case 12: return std::make_shared<COPREFFCompress>();
    case 13: return std::make_shared<CGRTSCHCompress>();
    case 14: return std::make_shared<CDAYTRADINGCompress>();
    case 15: return std::make_shared<CDIVDISXCompress>();
    case 16: return std::make_shared<CFINANCECompress>();
    case 17: return std::make_shared<CDRTHDMCompress>();
    case 18: return std::make_shared<CLENDCompress>();
    case 19: return std::make_shared<CCAPCHGXCompress>();
    case 20: return std::make_shared<CTOP1Compress>();
    // Type 0 and types above 20 end here, so callers must test for null before using the result.
    default: return nullptr;
    }
}

std::shared_ptr<const CStgCompress> MakeKeyCompressor(const std::vector<BYTE>& fieldRecords, UINT /*recordSize*/)
{
    // The vector converts to a span over its own bytes, so the codec points into the caller's
    // buffer. Growing or destroying the vector would leave that span dangling.
    return std::make_shared<CCOMMONCompress>(fieldRecords);
}

}  // namespace stg
