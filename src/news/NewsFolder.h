// CNewsFolder: one item of the news tree, a day folder (depth 0) or a source folder of a day
// (depth 1), under the tree's nameless root (depth -1). Children stay in byte order of their
// texts, a new one after those equal to it, as the tree control sorts them. A folder owns its
// children, which keep their addresses until they are removed with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CNewsFolder {
public:
    // The pictures of the shared tree image list.
    static constexpr int kDayImage = 26;
    static constexpr int kSourceImage = 1;

    CNewsFolder() = default;
    CNewsFolder(std::string text, CNewsFolder* parent);
    CNewsFolder(const CNewsFolder&) = delete;
    CNewsFolder& operator=(const CNewsFolder&) = delete;

    const std::string& GetText() const { return m_strText; }
    // Null for the root.
    CNewsFolder* GetParent() const { return m_pParent; }
    int GetDepth() const { return m_nDepth; }
    int GetImage() const { return m_nDepth == 0 ? kDayImage : kSourceImage; }
    const std::vector<std::unique_ptr<CNewsFolder>>& GetChildren() const { return m_children; }
    CNewsFolder* GetFirstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
    // The next folder after this one among its parent's children; null for the last.
    CNewsFolder* GetNextSibling() const;

    // Inserted in its sorted place.
    CNewsFolder& AddChild(std::string text);
    // The child whose text is exactly the text; null when none.
    CNewsFolder* FindChild(const std::string& text) const;
    void RemoveAllChildren() { m_children.clear(); }

private:
    std::string m_strText;
    CNewsFolder* m_pParent = nullptr;
    int m_nDepth = -1;
    std::vector<std::unique_ptr<CNewsFolder>> m_children;
};
