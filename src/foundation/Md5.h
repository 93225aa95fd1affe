// MD5 message digest (RFC 1321) of texts and byte blocks, written as 32 lower-case hex digits.
// The context functions are reentrant; the hex helpers return their own string (no shared buffer).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct MD5_CTX {
    uint32_t state[4];
    uint32_t count[2];  // bits processed, low word first
    unsigned char buffer[64];
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const char* data, unsigned length);
// Appends the padding and the length, writes the 16 digest bytes and clears the context.
void MD5Final(unsigned char digest[16], MD5_CTX* context);

std::string MD5String(std::string_view text);
std::string MD5Buffer(const char* data, int length);
