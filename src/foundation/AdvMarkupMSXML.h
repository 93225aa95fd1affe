// CAdvMarkupMSXML: an XML document walked as a root holding a table of repeated items with
// named child fields (order-server answers, broker lists, plug-in order messages), over
// pugixml. Texts are UTF-8: callers convert a document received in another code page first.
// Owns its document; not thread-safe; no copies.
#pragma once

#include <string>

#include <pugixml.hpp>

class CAdvMarkupMSXML {
public:
    CAdvMarkupMSXML() = default;
    virtual ~CAdvMarkupMSXML() = default;
    CAdvMarkupMSXML(const CAdvMarkupMSXML&) = delete;
    CAdvMarkupMSXML& operator=(const CAdvMarkupMSXML&) = delete;

    // Parses the text; false (an empty document) when it is not well-formed XML.
    bool SetDoc(const std::string& xml);
    std::string GetDoc() const;

    // Goes to the document's first element.
    bool FindRoot();
    // Goes into the first child item of the current element, named "item", else "Item",
    // "ShortItem" or "Table" (searched in that order); remembers the name.
    bool IntoTable();
    // The next element at the current level with the remembered name.
    bool NextItem();
    // Goes to the first element of that name in document order and remembers the name;
    // NextElem goes on to the next element of that name in document order, at any depth.
    bool FindElem(const std::string& name);
    bool NextElem();

    // Walking the elements under the current one whatever their names (answers whose tags carry
    // values): into the first child of that name, into the first child element, on to the next
    // sibling element, back to the parent. False, staying put, when there is none.
    bool IntoChild(const std::string& name);
    bool IntoElem();
    bool NextSibling();
    bool OutOfElem();
    std::string GetTagName() const;

    // The current element's attribute and its own text; empty when missing.
    std::string GetAttrib(const std::string& name) const;
    std::string GetData() const;

    // Whether the current element has a child of that name (an empty one counts).
    bool HasChild(const std::string& name) const;
    // The text of the first child of that name; empty when there is none.
    std::string GetChildText(const std::string& name) const;
    // Leading digits as a number; a one-character text that is not a digit gives its code;
    // anything else (a sign, several letters, nothing) gives 0.
    int GetChildInt(const std::string& name) const;
    // strtod of the text: 0 when missing or not a number.
    double GetChildFloat(const std::string& name) const;
    // Replaces the first child's text, adding the child at the end when missing; false when
    // there is no current element.
    bool SetChildText(const std::string& name, const std::string& text);
    bool SetChildInt(const std::string& name, int value);

private:
    pugi::xml_document m_doc;
    pugi::xml_node m_current;
    std::string m_strItemTag;
    std::string m_strElemTag;
};
