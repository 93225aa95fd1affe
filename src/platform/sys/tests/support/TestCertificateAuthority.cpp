/*
 * Builds X.509 certificates with OpenSSL and writes them as PEM files into a folder that lives as
 * long as the object. The constructor makes the CA key and certificate, and Issue signs server
 * certificates with that key, which stays in memory. Both follow one order: subject and public
 * key, issuer, extensions, signature, files. Failures to create the folder, an extension or a file
 * are thrown as runtime_error.
 */
#include "platform/sys/tests/support/TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/sys/SocketAddress.h"

namespace {

// Two days, 172800 seconds, counted from the moment of creation.
constexpr long kValidSeconds = 2 * 24 * 60 * 60;

EVP_PKEY* NewKey()
{
    return EVP_EC_gen("P-256");
}

// The context tells OpenSSL which certificates a value refers to: "hash" is computed from the
// subject's public key and "keyid" is copied from the issuer's key identifier. So cert needs its
// key, and the issuer its own identifier, before this is called.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr)
        throw std::runtime_error("test certificate: bad extension " + value);
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// Returns an unsigned certificate without an issuer; the caller sets the issuer, adds extensions,
// signs and frees it. The key is still the caller's to free as well.
X509* NewCertificate(EVP_PKEY* key, const std::string& commonName, long serial)
{
    X509* cert = X509_new();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starts an hour in the past, so a small clock difference doesn't make the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return cert;
}

// Writes the certificate when there is one, otherwise the private key; callers pass null for the
// other.
void WritePem(const std::string& path, X509* cert, EVP_PKEY* key)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        throw std::runtime_error("test certificate: cannot write " + path);
    const bool written = cert != nullptr ? PEM_write_X509(file, cert) == 1
                                         : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    if (!written)
        throw std::runtime_error("test certificate: cannot write " + path);
}

std::string SubjectAltNames(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) {
        tagSOCKET_ADDRESS address;
        list += list.empty() ? "" : ",";
        list += (tagSOCKET_ADDRESS::Parse(name, address) ? "IP:" : "DNS:") + name;
    }
    return list;
}

}  // namespace

CTestCertificateAuthority::CTestCertificateAuthority()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lanwisp-ca-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("test certificate: no temporary folder");
    m_strFolder = pattern;
    m_strCaFile = m_strFolder + "/ca.pem";
    m_pKey = NewKey();
    // A name of its own, so that no other authority's certificates seem to be this one's.
    m_pCert = NewCertificate(m_pKey, "Lanwisp test CA " + m_strFolder.substr(m_strFolder.size() - 6), 1);
    // Subject and issuer are the same name, which makes this a self-issued root.
    X509_set_issuer_name(m_pCert, X509_get_subject_name(m_pCert));
    AddExtension(m_pCert, m_pCert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(m_pCert, m_pCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Issue depends on this one: the "keyid" of each server certificate is taken from it.
    AddExtension(m_pCert, m_pCert, NID_subject_key_identifier, "hash");
    // The signature covers everything set so far, so a later change to the certificate would
    // invalidate it.
    X509_sign(m_pCert, m_pKey, EVP_sha256());
    WritePem(m_strCaFile, m_pCert, nullptr);
}

CTestCertificateAuthority::~CTestCertificateAuthority()
{
    X509_free(m_pCert);
    EVP_PKEY_free(m_pKey);
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do. The issued files go with the folder.
    std::error_code ignored;
    std::filesystem::remove_all(m_strFolder, ignored);
}

CTestCertificateAuthority::tagISSUED CTestCertificateAuthority::Issue(const std::vector<std::string>& names)
{
    const int index = ++m_nIssued;
    EVP_PKEY* key = NewKey();
    // The first certificate gets serial 101, the next 102; the CA's own is 1, so serials under
    // this issuer don't repeat.
    X509* cert = NewCertificate(key, names.empty() ? "server" : names.front(), 100 + index);
    X509_set_issuer_name(cert, X509_get_subject_name(m_pCert));
    AddExtension(cert, m_pCert, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert, m_pCert, NID_key_usage, "critical,digitalSignature");
    AddExtension(cert, m_pCert, NID_ext_key_usage, "serverAuth");
    AddExtension(cert, m_pCert, NID_authority_key_identifier, "keyid");
    if (!names.empty())
        AddExtension(cert, m_pCert, NID_subject_alt_name, SubjectAltNames(names));
    // Signed with the CA's key, not the new one, which is what lets a client holding CaFile()
    // verify it.
    X509_sign(cert, m_pKey, EVP_sha256());
    tagISSUED issued;
    issued.strCertFile = m_strFolder + "/server" + std::to_string(index) + ".pem";
    issued.strKeyFile = m_strFolder + "/server" + std::to_string(index) + ".key";
    WritePem(issued.strCertFile, cert, nullptr);
    WritePem(issued.strKeyFile, nullptr, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return issued;
}
