/*
 * Keeps a parsed pugixml tree and one cursor node in it, on which the reads and writes act. SetDoc
 * leaves the cursor empty, so a caller next places it with FindRoot or FindElem; apart from
 * FindRoot, a move that finds nothing leaves it where it was. Two remembered names drive
 * repetition: the tag IntoTable matched serves NextItem among siblings, and the name given to
 * FindElem serves NextElem through the rest of the tree. Reading through an empty cursor gives
 * empty text or zero, because pugixml's null nodes accept these calls.
 */
#include "foundation/AdvMarkupMSXML.h"

#include <cstdlib>
#include <sstream>

namespace {

// The order here outranks document order: with a "Table" child followed by an "item" child,
// IntoTable enters the "item".
constexpr const char* kTableTags[] = {"item", "Item", "ShortItem", "Table"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The node after this one in document order (its first child, else the next sibling of it or
// of its nearest ancestor that has one).
pugi::xml_node NextInDocument(pugi::xml_node node)
{
    if (node.first_child())
        return node.first_child();
    // In <a><b><c/></b><d/></a> the step after c climbs to b and takes its sibling d. After the
    // last node the climb runs out of parents and the null node ends the search.
    while (node && !node.next_sibling())
        node = node.parent();
    return node ? node.next_sibling() : pugi::xml_node();
}

pugi::xml_node NextElementNamed(pugi::xml_node node, const std::string& name)
{
    // Stepping before testing leaves out the start node, so NextElem cannot find the element it
    // already stands on; its descendants are still searched.
    for (node = NextInDocument(node); node; node = NextInDocument(node))
        if (node.type() == pugi::node_element && name == node.name())
            return node;
    return {};
}
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool CAdvMarkupMSXML::SetDoc(const std::string& xml)
{
    // The cursor refers to nodes that load_buffer destroys, so it is dropped before parsing.
    m_current = pugi::xml_node();
    m_strItemTag.clear();
    if (m_doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return true;
    // A failed parse can leave the part read so far in the tree; the reset discards it.
    m_doc.reset();
    return false;
}

std::string CAdvMarkupMSXML::GetDoc() const
{
    std::ostringstream out;
    // parse_default drops the declaration and comments of the source, so the saved text starts
    // with a newly written declaration.
    m_doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool CAdvMarkupMSXML::FindRoot()
{
    m_current = m_doc.document_element();
    return !m_current.empty();
}

bool CAdvMarkupMSXML::IntoTable()
{
    for (const char* tag : kTableTags) {
        const pugi::xml_node item = m_current.child(tag);
        if (!item.empty()) {
            m_current = item;
            m_strItemTag = tag;
            return true;
        }
    }
    return false;
}

bool CAdvMarkupMSXML::IntoChild(const std::string& name)
{
    const pugi::xml_node child = m_current.child(name.c_str());
    if (child.empty())
        return false;
    m_current = child;
    return true;
}

bool CAdvMarkupMSXML::IntoElem()
{
    pugi::xml_node child = m_current.first_child();
    while (child && child.type() != pugi::node_element)
        child = child.next_sibling();
    if (child.empty())
        return false;
    m_current = child;
    return true;
}

bool CAdvMarkupMSXML::NextSibling()
{
    pugi::xml_node next = m_current.next_sibling();
    while (next && next.type() != pugi::node_element)
        next = next.next_sibling();
    if (next.empty())
        return false;
    m_current = next;
    return true;
}

bool CAdvMarkupMSXML::OutOfElem()
{
    const pugi::xml_node parent = m_current.parent();
    // The root element's parent is the document node, which is not an element, so the walk out
    // stops at the root.
    if (parent.empty() || parent.type() != pugi::node_element)
        return false;
    m_current = parent;
    return true;
}

std::string CAdvMarkupMSXML::GetTagName() const
{
    return m_current.name();
}

bool CAdvMarkupMSXML::NextItem()
{
    if (m_strItemTag.empty())
        return false;
    const pugi::xml_node next = m_current.next_sibling(m_strItemTag.c_str());
    if (next.empty())
        return false;
    m_current = next;
    return true;
}

bool CAdvMarkupMSXML::FindElem(const std::string& name)
{
    // The name is remembered even when the search fails; a later NextElem then looks for it from
    // the unmoved cursor.
    m_strElemTag = name;
    const pugi::xml_node found = NextElementNamed(m_doc, name);
    if (found.empty())
        return false;
    m_current = found;
    return true;
}

bool CAdvMarkupMSXML::NextElem()
{
    if (m_strElemTag.empty() || m_current.empty())
        return false;
    const pugi::xml_node next = NextElementNamed(m_current, m_strElemTag);
    if (next.empty())
        return false;
    m_current = next;
    return true;
}

std::string CAdvMarkupMSXML::GetAttrib(const std::string& name) const
{
    return m_current.attribute(name.c_str()).value();
}

std::string CAdvMarkupMSXML::GetData() const
{
    // Gives only the first piece of text: <a>1<b/>2</a> yields "1".
    return m_current.text().get();
}

bool CAdvMarkupMSXML::HasChild(const std::string& name) const
{
    return static_cast<bool>(m_current.child(name.c_str()));
}

std::string CAdvMarkupMSXML::GetChildText(const std::string& name) const
{
    return m_current.child(name.c_str()).text().get();
}

int CAdvMarkupMSXML::GetChildInt(const std::string& name) const
{
    const std::string text = GetChildText(name);
    size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    if (start == text.size())
        return 0;
    // " 12a" gives 12, while "-5" falls through to 0 because a sign is not a digit.
    if (IsDigit(text[start]))
        return static_cast<int>(std::strtol(text.c_str() + start, nullptr, 10));
    // Trailing blanks count towards the length: "B" gives 66 but "B " gives 0. The unsigned cast
    // keeps a byte above 127 positive.
    if (text.size() - start == 1)
        return static_cast<unsigned char>(text[start]);
    return 0;
}

double CAdvMarkupMSXML::GetChildFloat(const std::string& name) const
{
    return std::strtod(GetChildText(name).c_str(), nullptr);
}

bool CAdvMarkupMSXML::SetChildText(const std::string& name, const std::string& text)
{
    if (m_current.empty())
        return false;
    pugi::xml_node child = m_current.child(name.c_str());
    if (child.empty())
        child = m_current.append_child(name.c_str());
    return child.text().set(text.c_str());
}

bool CAdvMarkupMSXML::SetChildInt(const std::string& name, int value)
{
    return SetChildText(name, std::to_string(value));
}
