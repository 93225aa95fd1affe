#include "settings/TextInput.h"

#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/res/LoadString.h"

namespace {

constexpr UINT IDS_ENTER_TEXT = 64407;
constexpr UINT IDS_BAD_NAME = 64408;

}  // namespace

tagFIELD_FAULT CTextInput::Check() const
{
    if (!m_bNameCheck) return {};
    if (m_strText.empty()) return {kText, LoadString(IDS_ENTER_TEXT)};
    if (!IsStorableName(m_strText)) return {kText, LoadString(IDS_BAD_NAME)};
    return {};
}

bool CTextInput::IsStorableName(const std::string& name)
{
    bool lossy = false;
    Utf8ToCp950(name, &lossy);
    return !lossy && IsValidFileName(name.c_str()) != 0;
}
