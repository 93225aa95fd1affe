#include "OrderServerCodec.h"

#include <zlib.h>

#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/MemFile.h"
#include "platform/sys/ModuleLoader.h"

namespace {

std::uint32_t Le(const std::string& bytes, std::size_t offset, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

void PutLe(std::string& bytes, std::size_t offset, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Contents(CMemFile& file)
{
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

}  // namespace

bool COrderServerCodec::Load(const std::string& strFolder, std::string& rError)
{
    CModuleLoader::SetInstallFolder(strFolder);
    HMODULE module = CModuleLoader::Load(strFolder + "/RoRorir2.so");
    if (module == nullptr) {
        rError = CModuleLoader::LastError();
        return false;
    }
    m_cipher = reinterpret_cast<CipherProc>(CModuleLoader::GetProc(module, "CipherBuffer"));
    m_decipher = reinterpret_cast<DecipherProc>(CModuleLoader::GetProc(module, "DeCipherBuffer"));
    if (m_cipher == nullptr || m_decipher == nullptr) {
        rError = "the cipher module lacks an entry";
        return false;
    }
    return true;
}

std::string COrderServerCodec::Encode(int nFunction, std::uint16_t nSerial, const std::string& strText,
                                      const std::string& strKey) const
{
    std::string body;
    if (!strText.empty()) {
        CMemFile enciphered;
        m_cipher(strText.data(), static_cast<int>(strText.size()), &enciphered, strKey.c_str());
        const std::string plain = Contents(enciphered);
        uLongf size = compressBound(static_cast<uLong>(plain.size()));
        body.resize(size);
        compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
                 static_cast<uLong>(plain.size()));
        body.resize(size);
    }
    std::string head(kHeadSize, '\0');
    PutLe(head, 0, 0xFDFDFDFD, 4);
    PutLe(head, 4, nSerial, 2);
    PutLe(head, 8, static_cast<std::uint32_t>(Time32Now()), 4);
    PutLe(head, 12, static_cast<std::uint16_t>(nFunction), 2);
    PutLe(head, 16, static_cast<std::uint32_t>(kHeadSize + body.size()), 4);
    return head + body;
}

bool COrderServerCodec::Decode(const std::string& strBody, const std::string& strKey, std::string& rText) const
{
    rText.clear();
    if (strBody.empty())
        return true;
    std::vector<Bytef> inflated(strBody.size() * 4 + 64);
    uLongf size = 0;
    for (;;) {
        size = static_cast<uLongf>(inflated.size());
        const int result = uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(strBody.data()),
                                      static_cast<uLong>(strBody.size()));
        if (result == Z_OK)
            break;
        if (result != Z_BUF_ERROR || inflated.size() > kMaxOrderAnswerText)
            return false;
        inflated.resize(inflated.size() * 2);
    }
    CMemFile text;
    if (!m_decipher(inflated.data(), static_cast<int>(size), &text, strKey.c_str()))
        return false;
    rText = Contents(text);
    return true;
}

int COrderServerCodec::Function(const std::string& strHead)
{
    return static_cast<std::int16_t>(Le(strHead, 12, 2));
}

std::uint16_t COrderServerCodec::Serial(const std::string& strHead)
{
    return static_cast<std::uint16_t>(Le(strHead, 4, 2));
}

std::uint32_t COrderServerCodec::TotalLength(const std::string& strHead)
{
    return Le(strHead, 16, 4);
}

bool COrderServerCodec::HasMagic(const std::string& strHead)
{
    return Le(strHead, 0, 4) == 0xFDFDFDFD;
}
