/*
 * Makes and checks the stored text of a password. Making draws a fresh salt, derives a key and
 * joins scheme, iteration count, salt and key with '$'. Checking splits the text again and repeats
 * the derivation with the salt and count found in it, so texts written with another count still
 * verify after kIterations changes.
 */
#include "foundation/StartupPassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <vector>

namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr int kIterations = 200000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kKeyBytes = 32;

std::string ToHex(const std::vector<unsigned char>& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

bool FromHex(const std::string& hex, std::vector<unsigned char>& bytes)
{
    // Two digits make one byte, so an odd length cannot be valid; an empty text gives no bytes and
    // true.
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // Both characters must be used up: "4g" parses as 4 but stops before the g and is refused.
        if (error != std::errc() || end != hex.data() + i + 2) return false;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

bool Derive(const std::string& password, const std::vector<unsigned char>& salt, int iterations,
            std::vector<unsigned char>& key)
{
    key.assign(kKeyBytes, 0);
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(key.size()),
                             key.data()) == 1;
}

}  // namespace

std::string MakeStartupPasswordKey(const std::string& password)
{
    std::vector<unsigned char> salt(kSaltBytes);
    std::vector<unsigned char> key;
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 || !Derive(password, salt, kIterations, key))
        return {};
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + ToHex(salt) + "$" + ToHex(key);
}

bool CheckStartupPasswordKey(const std::string& password, const std::string& key)
{
    const size_t a = key.find('$');
    // A separator that was not found is passed on as npos, so the one test of c below covers all
    // three.
    const size_t b = a == std::string::npos ? a : key.find('$', a + 1);
    const size_t c = b == std::string::npos ? b : key.find('$', b + 1);
    if (c == std::string::npos || key.compare(0, a, kScheme) != 0) return false;
    int iterations = 0;
    const auto [end, error] = std::from_chars(key.data() + a + 1, key.data() + b, iterations);
    std::vector<unsigned char> salt, stored, derived;
    // The count must fill its whole field and be at least 1. The stored key must have exactly
    // kKeyBytes bytes, because the comparison below reads that many from both buffers.
    if (error != std::errc() || end != key.data() + b || iterations < 1 || !FromHex(key.substr(b + 1, c - b - 1), salt) ||
        !FromHex(key.substr(c + 1), stored) || stored.size() != kKeyBytes || !Derive(password, salt, iterations, derived))
        return false;
    return CRYPTO_memcmp(derived.data(), stored.data(), kKeyBytes) == 0;
}
