#include "settings/OptionSecrets.h"

#include <optional>
#include <vector>

#include "formulas/EncryptXOR.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RegistryStore.h"

namespace {

std::optional<BYTE> HexValue(char c)
{
    if (c >= '0' && c <= '9') return static_cast<BYTE>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<BYTE>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<BYTE>(c - 'a' + 10);
    return std::nullopt;
}

std::optional<std::vector<BYTE>> HexBytes(const std::string& text)
{
    if (text.empty() || text.size() % 2 != 0)
        return std::nullopt;
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const std::optional<BYTE> high = HexValue(text[i]);
        const std::optional<BYTE> low = HexValue(text[i + 1]);
        if (!high || !low)
            return std::nullopt;
        bytes.push_back(static_cast<BYTE>(*high << 4 | *low));
    }
    return bytes;
}

}  // namespace

std::string COptionSecrets::Read(const char* name) const
{
    std::string password;
    return m_store.ReadString(kSecretsKey, name, password) ? password : std::string();
}

bool COptionSecrets::Write(const char* name, const std::string& password)
{
    if (password.empty()) {
        m_store.DeleteValue(kSecretsKey, name);
        return m_store.GetValueType(kSecretsKey, name) == REG_NONE;
    }
    return m_store.CreateKey(kSecretsKey) && m_store.WriteString(kSecretsKey, name, password);
}

bool COptionSecrets::Flush()
{
    return m_store.Flush();
}

std::string COptionSecrets::DecodeLegacy(const std::string& stored)
{
    const std::optional<std::vector<BYTE>> bytes = HexBytes(stored);
    if (!bytes)
        return stored;
    const std::vector<BYTE> plain = CEncryptXOR().Decrypt(bytes->data(), bytes->size());
    return Cp950ToUtf8(std::string(plain.begin(), plain.end()));
}
