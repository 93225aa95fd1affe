/*
 * Passes stock order forms to a broker library that is loaded only when the first acceptable form
 * arrives. Trust filters the form kind, EnsureLoaded resolves the entry points, and the texts are
 * converted before the call. The outcome of the first load stands for the life of the object, so
 * after a failure later orders return false without touching the disk again.
 */
#include "trading/broker/TwTrustAdpter.h"

#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kLastStockFormKind = 2;  // stock, after-hours, odd lot

}  // namespace

CTwTrustAdpter::~CTwTrustAdpter()
{
    Release();
}

bool CTwTrustAdpter::EnsureLoaded()
{
    // Set before the load is tried, so a failed attempt counts as well; Release clears the module
    // but leaves this flag.
    if (m_bTried)
        return IsLoaded();
    m_bTried = true;
    const std::string path = GetAppDir() + "\\" + kTwTrustLibrary;
    m_module = LoadLibrary(path.c_str());
    if (!m_module) {
        OutputDebugLine("broker library: " + CModuleLoader::LastError());
        return false;
    }
    m_pfnLogin = GetProcAddress(m_module, "Login");
    m_pfnLogout = GetProcAddress(m_module, "Logout");
    m_pfnTrust = reinterpret_cast<TrustProc>(GetProcAddress(m_module, "Trust"));
    m_pfnWthdraw = GetProcAddress(m_module, "Wthdraw");
    m_pfnQueryTrust = GetProcAddress(m_module, "QueryTrust");
    m_pfnQueryCj = GetProcAddress(m_module, "QueryCj");
    if (m_pfnLogin && m_pfnLogout && m_pfnTrust && m_pfnWthdraw && m_pfnQueryTrust && m_pfnQueryCj)
        return true;
    OutputDebugLine("broker library: " + path + " lacks one of its six entry points; not used");
    // Clearing m_module here makes IsLoaded false, so a non-null module implies that all the
    // pointers are usable.
    Release();
    return false;
}

void CTwTrustAdpter::Release()
{
    if (m_module)
        FreeLibrary(m_module);
    m_module = nullptr;
    m_pfnLogin = m_pfnLogout = m_pfnWthdraw = m_pfnQueryTrust = m_pfnQueryCj = nullptr;
    m_pfnTrust = nullptr;
}

bool CTwTrustAdpter::Trust(const tagTRUST_ORDER& order)
{
    // The kind is tested first: a futures form, kind 3, returns false without causing the library
    // to load.
    if (order.nFormKind < 0 || order.nFormKind > kLastStockFormKind || !EnsureLoaded())
        return false;
    const std::string account = Utf8ToCp950(order.strAccount);
    const std::string code = Utf8ToCp950(order.strCode);
    m_pfnTrust(account.c_str(), order.nFormKind, "0", code.c_str(), order.nCredit, order.nSide, order.nPriceKind,
               order.nOpenClose, order.fPrice, order.nLots, 0, 0, 0);
    return true;
}
