// The start-up password's stored form: "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>", a key
// derived from the password with a random salt (OpenSSL's PBKDF2-HMAC-SHA-256), compared in
// constant time. The older stored form, a 32-bit hash of the text, is still understood so that
// it can be taken once and replaced. Thread-safe.
#pragma once

#include <string>


// Empty when the random salt could not be had.
std::string MakeStartupPasswordKey(const std::string& password);
// False also for a key that is not of the stored form.
bool CheckStartupPasswordKey(const std::string& password, const std::string& key);
