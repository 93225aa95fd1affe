/*
 * Builds and searches a tree in which each parent owns its children through unique_ptr, while the
 * pointer back to the parent owns nothing.
 */
#include "news/NewsFolder.h"

#include <algorithm>
#include <utility>

CNewsFolder::CNewsFolder(std::string text, CNewsFolder* parent)
    : m_strText(std::move(text)), m_pParent(parent), m_nDepth(parent ? parent->m_nDepth + 1 : -1)
{
}

CNewsFolder* CNewsFolder::GetNextSibling() const
{
    if (!m_pParent) return nullptr;
    const auto& siblings = m_pParent->m_children;
    // A folder does not know its own position, so each step to a sibling searches the parent's
    // children from the start.
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    return self != siblings.end() && self + 1 != siblings.end() ? (self + 1)->get() : nullptr;
}

CNewsFolder& CNewsFolder::AddChild(std::string text)
{
    // Relies on the children being sorted already. Equal texts are not refused, so a caller that
    // wants no duplicates tries FindChild first.
    const auto at = std::upper_bound(m_children.begin(), m_children.end(), text,
                                     [](const std::string& t, const auto& child) { return t < child->m_strText; });
    return **m_children.insert(at, std::make_unique<CNewsFolder>(std::move(text), this));
}

CNewsFolder* CNewsFolder::FindChild(const std::string& text) const
{
    const auto found = std::find_if(m_children.begin(), m_children.end(), [&](const auto& child) { return child->m_strText == text; });
    return found != m_children.end() ? found->get() : nullptr;
}
