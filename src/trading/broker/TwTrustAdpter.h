// CTwTrustAdpter: the route of stock orders to the broker's order library "twtrust.so" in the
// installation folder. The library is loaded on the first order, once a run, and kept with its
// six entry points until the adapter goes; a library missing any of them is released at once
// and never called. The program's one is CProgramObject<CTwTrustAdpter>. User-interface thread
// only; no copies.
#pragma once

#include <string>

#include "platform/sys/ModuleLoader.h"

constexpr const char* kTwTrustLibrary = "twtrust.so";

// A sent order form as the library takes it (UTF-8 here, code page 950 for the library).
struct tagTRUST_ORDER {
    std::string strAccount;  // the form's account, cut before its first blank
    int nFormKind = 0;       // 0 stock, 1 after-hours, 2 odd lot, 3 futures, 5 options...
    std::string strCode;     // the stock code typed into the form
    int nCredit = 0;         // 0 "現", 1 "資", 2 "券"
    int nSide = 0;           // 0 buy, 1 sell
    int nPriceKind = -1;     // 0 ROD, 1 IOC, 2 FOK; -1 none chosen
    int nOpenClose = -1;     // 0 open, 1 close, 2 close today; -1 none chosen
    float fPrice = 0;
    UINT nLots = 0;
};

class CTwTrustAdpter {
public:
    // The library's order entry: account, form kind, "0", code, credit, side, price kind,
    // open/close, price, lots and three zeros; texts zero-terminated code page 950. Its result
    // is not used.
    using TrustProc = int (*)(const char*, int, const char*, const char*, int, int, int, int, float, unsigned int,
                              int, int, int);

    CTwTrustAdpter() = default;
    virtual ~CTwTrustAdpter();
    CTwTrustAdpter(const CTwTrustAdpter&) = delete;
    CTwTrustAdpter& operator=(const CTwTrustAdpter&) = delete;

    // Hands a sent stock form (kinds 0 to 2) to the library; true when Trust was called. Other
    // kinds went through the order link already and are never handed on.
    bool Trust(const tagTRUST_ORDER& order);
    // Loads the library on the first call; true while all six entry points are held.
    bool EnsureLoaded();
    bool IsLoaded() const { return m_module != nullptr; }

private:
    void Release();

    bool m_bTried = false;
    HMODULE m_module = nullptr;
    FARPROC m_pfnLogin = nullptr;  // looked up, never called
    FARPROC m_pfnLogout = nullptr;
    TrustProc m_pfnTrust = nullptr;
    FARPROC m_pfnWthdraw = nullptr;
    FARPROC m_pfnQueryTrust = nullptr;
    FARPROC m_pfnQueryCj = nullptr;
};
