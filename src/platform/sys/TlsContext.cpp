/*
 * Builds the OpenSSL client context that sessions are made from, with peer verification on and the
 * system's certificate store loaded. A null m_pContext is the mark of failure, with the reason in
 * m_strError.
 */
#include "platform/sys/TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace {

std::string TakeOpenSslError(const char* what)
{
    const unsigned long code = ERR_get_error();
    // Only the oldest error is reported; the rest are dropped so that they are not taken for the
    // cause of a later failure.
    ERR_clear_error();
    if (code == 0)
        return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

}  // namespace

const CTlsContext& CTlsContext::System()
{
    static const CTlsContext s_system;
    return s_system;
}

CTlsContext::CTlsContext()
{
    SetUp();
}

CTlsContext::CTlsContext(const std::string& strExtraCaFile)
{
    if (!SetUp())
        return;
    if (SSL_CTX_load_verify_locations(m_pContext, strExtraCaFile.c_str(), nullptr) != 1) {
        m_strError = TakeOpenSslError("cannot read the CA file");
        SSL_CTX_free(m_pContext);
        // Nulled so that IsValid turns false and the destructor does not free it again.
        m_pContext = nullptr;
    }
}

CTlsContext::~CTlsContext()
{
    SSL_CTX_free(m_pContext);
}

bool CTlsContext::SetUp()
{
    m_pContext = SSL_CTX_new(TLS_client_method());
    if (m_pContext == nullptr) {
        m_strError = TakeOpenSslError("cannot set up TLS");
        return false;
    }
    SSL_CTX_set_min_proto_version(m_pContext, TLS1_2_VERSION);
    SSL_CTX_set_verify(m_pContext, SSL_VERIFY_PEER, nullptr);
    // Peers that end without close_notify are common; a cut answer shows in its own framing.
    SSL_CTX_set_options(m_pContext, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // SSL_write may take part of the data, and a retry may pass the same bytes from another
    // address.
    SSL_CTX_set_mode(m_pContext, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Not fatal: the context stays valid with the error text set, and an extra CA file can still
    // be added.
    if (SSL_CTX_set_default_verify_paths(m_pContext) != 1)
        m_strError = TakeOpenSslError("cannot read the system's certificate store");
    return true;
}
