#include "datamanager/dialogs/ExtDataManageModel.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "datamanager/ExtDataDefine.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/dialogs/LocalDay.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_TOO_MANY = 64464;        // "不能超過256個"
constexpr UINT IDS_COMPUTE_NOW = 64465;     // "是否立即計算數據?"
constexpr UINT IDS_SYSTEM_ITEM = 64466;     // "系統保留,不可修改"
constexpr UINT IDS_RECOMPUTE = 64467;       // "修改數據定義後應重新計算, ..."
constexpr UINT IDS_FULL_UPDATE = 64468;     // "提醒:[全部更新]將首先物理移除原來的擴展數據檔案, ..."
constexpr UINT IDS_NEW_NAME = 64938;        // "數據%d"
constexpr const char* kRemoveQuestion = "是否確認移除選中的項目?";
constexpr const char* kNamePrompt = "數據名稱：";
constexpr const char* kReservedPrompt = "系統保留數據個數";
constexpr const char* kEmptyName = "(空)";
constexpr int kDaySeconds = 86400;

}  // namespace

CExtDataManageModel::CExtDataManageModel(CExtDataManage& set, bool extended, tagEXTDATA_ACTIONS actions)
    : m_set(set), m_bExtended(extended), m_actions(std::move(actions))
{
    if (m_set.m_tOnlyAfter == 0)
        m_set.m_tOnlyAfter = LocalDayStart(Time32Now() - kOnlyAfterDays * kDaySeconds);
}

int CExtDataManageModel::GetRowCount() const
{
    if (m_bExtended)
        return std::min(CExtDataManage::kFixedCount, m_set.GetSize());
    return std::max(0, m_set.GetSize() - CExtDataManage::kFixedCount);
}

CExtDataDefine* CExtDataManageModel::GetRowItem(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return m_set.GetItem(m_bExtended ? row : CExtDataManage::kFixedCount + row);
}

std::string CExtDataManageModel::GetRowText(int row, int column) const
{
    const CExtDataDefine* item = GetRowItem(row);
    if (item == nullptr)
        return {};
    if (column == 1)
        return item->GetDescription();
    return FormatStdString("%2d.%s", row + 1, item->m_strName.empty() ? kEmptyName : item->m_strName.c_str());
}

bool CExtDataManageModel::IsReservedRow(int row) const
{
    return m_bExtended && row >= 0 && row < m_set.m_nReservedCount;
}

bool CExtDataManageModel::AskYes(const std::string& text) const
{
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CExtDataManageModel::ComputeAndReload(CExtDataDefine& item)
{
    m_actions.compute(item);
    m_actions.reload();
}

void CExtDataManageModel::RenameOrAdd(int row)
{
    if (!m_bExtended) {
        AddStatItem();
        return;
    }
    CExtDataDefine* item = GetRowItem(row);
    if (item == nullptr)
        return;
    std::string name = item->m_strName;
    if (!m_actions.input(kNamePrompt, name))
        return;
    item->m_strName = name;
    m_bChanged = true;
}

void CExtDataManageModel::AddStatItem()
{
    if (m_set.m_nStatCount >= kMaxStatItems || GetRowCount() >= kMaxStatItems) {
        AfxMessageBox(LoadResString(IDS_TOO_MANY));
        return;
    }
    auto item = std::make_unique<CExtDataDefine>();
    item->m_nKind = CExtDataDefine::kHorizontal;
    item->m_strName = FormatStdString(LoadResString(IDS_NEW_NAME).c_str(), m_set.m_nStatCount + 1);
    item->m_bRanking = 1;
    if (!m_actions.edit(*item, false))
        return;
    CExtDataDefine* added = item.release();
    added->m_nSlot = m_set.Add(added) - CExtDataManage::kFixedCount;
    m_set.m_nStatCount = GetRowCount();
    m_bChanged = true;
    if (AskYes(LoadResString(IDS_COMPUTE_NOW)))
        ComputeAndReload(*added);
}

void CExtDataManageModel::Modify(int row)
{
    CExtDataDefine* item = GetRowItem(row);
    if (item == nullptr)
        return;
    if (item->m_nKind == CExtDataDefine::kSystem) {
        AfxMessageBox(LoadResString(IDS_SYSTEM_ITEM));
        return;
    }
    const bool isNew = item->m_strName.empty();
    const std::string oldName = item->m_strName;
    if (isNew)
        item->m_strName = FormatStdString(LoadResString(IDS_NEW_NAME).c_str(), row + 1);
    if (!m_actions.edit(*item, m_bExtended)) {
        item->m_strName = oldName;
        return;
    }
    m_bChanged = true;
    if (AskYes(LoadResString(isNew ? IDS_COMPUTE_NOW : IDS_RECOMPUTE)))
        ComputeAndReload(*item);
}

bool CExtDataManageModel::Remove(const std::vector<int>& rows)
{
    if (rows.empty() || !AskYes(kRemoveQuestion))
        return false;
    for (const int row : rows) {
        CExtDataDefine* item = GetRowItem(row);
        if (item == nullptr || item->m_nKind == CExtDataDefine::kSystem)
            continue;
        m_set.ResetItem(*item);
        m_bChanged = true;
    }
    return true;
}

void CExtDataManageModel::Update(const std::vector<int>& rows)
{
    for (const int row : rows) {
        CExtDataDefine* item = GetRowItem(row);
        if (item != nullptr && item->m_nKind != CExtDataDefine::kSystem)
            ComputeAndReload(*item);
    }
}

void CExtDataManageModel::UpdateAll()
{
    int from = 0;
    if (m_bExtended) {
        if (!m_set.m_bOnlyAfter && m_set.m_nReservedCount == 0) {
            // The files go only when the user agrees: a refusal keeps every stored value.
            if (!AskYes(LoadResString(IDS_FULL_UPDATE)))
                return;
            m_actions.resetFiles();
        }
        from = m_set.m_nReservedCount;
    }
    for (int row = from; row < GetRowCount(); ++row) {
        CExtDataDefine* item = GetRowItem(row);
        if (item->m_nKind != CExtDataDefine::kSystem)
            m_actions.compute(*item);
    }
    m_actions.reload();
}

void CExtDataManageModel::AskReserved()
{
    std::string text = FormatStdString("%d", m_set.m_nReservedCount);
    if (m_actions.input(kReservedPrompt, text))
        SetReserved(std::atoi(text.c_str()));
}

void CExtDataManageModel::SetReserved(int count)
{
    const int fixed = std::min(CExtDataManage::kFixedCount, m_set.GetSize());
    count = std::clamp(count, 0, CExtDataManage::kFixedCount);
    for (int i = 0; i < std::min(m_set.m_nReservedCount, fixed); ++i) m_set.GetItem(i)->m_nKind = CExtDataDefine::kFixed;
    m_set.m_nReservedCount = count;
    for (int i = 0; i < std::min(count, fixed); ++i) m_set.GetItem(i)->m_nKind = CExtDataDefine::kSystem;
    m_bChanged = true;
}

bool CExtDataManageModel::GetSync() const { return (m_bExtended ? m_set.m_bSyncFixed : m_set.m_bSyncStat) != 0; }

void CExtDataManageModel::SetSync(bool on)
{
    (m_bExtended ? m_set.m_bSyncFixed : m_set.m_bSyncStat) = on ? 1 : 0;
    m_bChanged = true;
}

bool CExtDataManageModel::GetOnlyAfter() const { return m_set.m_bOnlyAfter; }

time32_t CExtDataManageModel::GetOnlyAfterDate() const { return m_set.m_tOnlyAfter; }

void CExtDataManageModel::SetOnlyAfter(bool on, time32_t picked)
{
    m_set.m_bOnlyAfter = on;
    if (on)
        m_set.m_tOnlyAfter = LocalDayStart(picked);
}

void CExtDataManageModel::Close()
{
    if (m_bChanged)
        m_set.Save();
}
