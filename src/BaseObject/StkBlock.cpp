#include "BaseObject/StkBlock.h"

#include "foundation/PinyinInitials.h"
#include "platform/base/CodePage.h"

IMPLEMENT_DYNAMIC(CStkBlock, CObject)

CStkBlock::CStkBlock(std::string_view name, int kind) : m_nKind(kind)
{
    SetName(name);
}

void CStkBlock::SetName(std::string_view name)
{
    m_strName = CutToCp950Length(name, kBlockNameBytes);
}

void CStkBlock::DeriveShortCode()
{
    char initials[kPinyinCodeSize] = {};
    if (!m_strName.empty()) GetPinyinInitials(m_strName.c_str(), initials);
    m_strShortCode = initials;
}

int CStkBlock::AddStk(const StkHandle& stk, bool unique)
{
    return AddStkToArray(m_stks, stk, unique);
}

int CStkBlock::RemoveStk(const StkHandle& stk)
{
    m_bModified = true;
    return RemoveStkFromArray(m_stks, stk);
}

void CStkBlock::ClearStks()
{
    m_stks.clear();
    m_bModified = true;
}

int CStkBlock::FindStk(const StkHandle& stk) const
{
    return FindStkInArray(m_stks, stk);
}
