/*
 * Tests the edited fields one rule after another and returns at the first that fails, so one fault
 * at most is reported.
 */
#include "settings/AccountPassword.h"

#include "foundation/StdStringHelpers.h"
#include "platform/res/LoadString.h"
#include "settings/TextInput.h"

namespace {

constexpr UINT IDS_WRONG_PASSWORD = 64300;

}  // namespace

tagFIELD_FAULT CAccountPassword::Check()
{
    // The name is trimmed in place, so the caller gets the trimmed form too.
    TrimStd(m_strName);
    if (m_bAccount && m_strName.empty()) return {kName, "帳戶名不能為空"};
    if (m_bAccount && !CTextInput::IsStorableName(m_strName)) return {kName, "帳戶名中含非法字符"};
    if (!m_bNew && m_checkOld && !m_checkOld(m_strOldPassword)) return {kOldPassword, LoadString(IDS_WRONG_PASSWORD)};
    if (m_strNewPassword != m_strConfirm) return {kNewPassword, "兩次輸入的密碼不一致"};
    return {};
}
