// What a TLS client trusts: the system's store of certificate authorities, and for tests one CA
// file more. Every session made from it verifies the server's chain and its name; nothing turns
// that off. At least TLS 1.2. Thread-safe once made; sessions keep what they need of it.
#pragma once

#include <string>

struct ssl_ctx_st;

class CTlsContext {
public:
    // The program's trust: the system store alone.
    static const CTlsContext& System();

    // The system store plus the CA certificates (PEM) of strExtraCaFile: for a test's own CA.
    explicit CTlsContext(const std::string& strExtraCaFile);
    ~CTlsContext();
    CTlsContext(const CTlsContext&) = delete;
    CTlsContext& operator=(const CTlsContext&) = delete;

    // False when OpenSSL refused the set-up (a CA file that cannot be read); ErrorText says why.
    bool IsValid() const { return m_pContext != nullptr; }
    const std::string& ErrorText() const { return m_strError; }
    ssl_ctx_st* Handle() const { return m_pContext; }

private:
    CTlsContext();
    bool SetUp();

    ssl_ctx_st* m_pContext = nullptr;
    std::string m_strError;
};
