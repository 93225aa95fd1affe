/*
 * Stores and loads a watched security with its two times, reading the older layouts as well.
 */
#include "alerts/AlertStk.h"

#include "alerts/AlertStkKey.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CAlertStk, CBaseObject, 1)

void CAlertStk::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion;
        WriteAlertStkKey(ar, m_spStk);
        ar << m_tLastHit << m_tLastCheck;
        return;
    }
    UINT version = 0;
    ar >> version;
    // 0x103 has the 18-byte key, 0x101 and 0x102 the 12-byte one, and earlier versions two
    // strings.
    m_spStk = ReadAlertStkKey(ar, version >= 0x103 ? kStkKeyBytes : version >= 0x101 ? kStkShortKeyBytes : 0);
    ar >> m_tLastHit;
    // Older records lack this time; the member then keeps its value, 0 in a new object.
    if (version >= 0x102) ar >> m_tLastCheck;
}
