// The packets of the test order server: the 20-byte head, then the text enciphered with the
// installation's cipher module and compressed with zlib, as the order link frames them.
// Thread-safe after Load.
#pragma once

#include <cstdint>
#include <string>

#include "trading/orderlink/OrderPacketHead.h"

class CMemFile;

class COrderServerCodec {
public:
    static constexpr std::size_t kHeadSize = kOrderPacketHeadSize;

    // The module "RoRorir2.so" of the folder; false with a reason.
    bool Load(const std::string& strFolder, std::string& rError);

    // One packet whose text (code page 950) is enciphered with the key.
    std::string Encode(int nFunction, std::uint16_t nSerial, const std::string& strText, const std::string& strKey) const;
    // The text of a body; false when it does not inflate or decipher.
    bool Decode(const std::string& strBody, const std::string& strKey, std::string& rText) const;

    // The fields of a head this server reads.
    static int Function(const std::string& strHead);
    static std::uint16_t Serial(const std::string& strHead);
    static std::uint32_t TotalLength(const std::string& strHead);
    static bool HasMagic(const std::string& strHead);

private:
    // The module's two entries, each called through its own type.
    using CipherProc = int (*)(const char* data, int length, CMemFile* out, const char* key);
    using DecipherProc = int (*)(const void* data, int length, CMemFile* out, const char* key);

    CipherProc m_cipher = nullptr;
    DecipherProc m_decipher = nullptr;
};
