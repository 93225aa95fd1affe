// A throwaway certificate authority for TLS tests: a fresh key and self-signed CA certificate
// in a temporary folder, and the server certificates it issues for the names and addresses a
// test asks for. Another authority's certificates are unknown to this one, as an untrusted
// server's are. Nothing of it is ever in the system's store.
#pragma once

#include <string>
#include <vector>

struct evp_pkey_st;
struct x509_st;

class CTestCertificateAuthority {
public:
    struct tagISSUED {
        std::string strCertFile;  // PEM
        std::string strKeyFile;   // PEM, unencrypted
    };

    CTestCertificateAuthority();
    ~CTestCertificateAuthority();
    CTestCertificateAuthority(const CTestCertificateAuthority&) = delete;
    CTestCertificateAuthority& operator=(const CTestCertificateAuthority&) = delete;

    // The CA certificate (PEM), for a client's extra trust.
    const std::string& CaFile() const { return m_strCaFile; }
    // A server certificate for DNS names and IP addresses ("localhost", "127.0.0.1").
    tagISSUED Issue(const std::vector<std::string>& names);

private:
    std::string m_strFolder;
    std::string m_strCaFile;
    evp_pkey_st* m_pKey = nullptr;
    x509_st* m_pCert = nullptr;
    int m_nIssued = 0;
};
