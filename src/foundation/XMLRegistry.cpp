/*
 * Keeps a registry-like tree of keys and values in an XML document in memory. LoadFile parses a
 * file or builds the default document. Open and FindPath move the current position m_pos, and the
 * read, write and delete calls for values work on its children, so a key must be opened before its
 * values are used. Keys and values are both elements: one with text is listed as a value, one
 * without as a key. Save writes the document out.
 */
#include "foundation/XMLRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "foundation/FileHelpers.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "foundation/XmlEncoding.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"

IMPLEMENT_DYNAMIC(CXMLRegistry, CRegInterface)

namespace {

constexpr const char* kDocumentElement = "root";
constexpr const char* kUserRoot = "CURRENT_USER";
constexpr const char* kMachineRoot = "LOCAL_MACHINE";

// Lookups and writes of values clean names alike, so "My Key" is stored and found as "MyKey". A
// null name becomes empty.
std::string CleanName(LPCTSTR name)
{
    std::string clean = name ? name : "";
    std::erase_if(clean, [](char c) { return c == '&' || c == ' '; });
    return clean;
}

// Only names a parser reads back may become elements, so that a saved file always loads.
bool IsXmlName(const std::string& name)
{
    // Bytes from 0x80 up pass unchecked, which lets UTF-8 names through. A name such as "1330"
    // fails because a digit cannot come first.
    auto isStart = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; };
    auto isPart = [&](unsigned char c) { return isStart(c) || std::isdigit(c) || c == '-' || c == '.'; };
    return !name.empty() && isStart(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), [&](char c) { return isPart(static_cast<unsigned char>(c)); });
}

// pugixml returns an empty string, not null, for a node without text. An element holding an empty
// value therefore looks the same as a key here.
bool HasText(const pugi::xml_node& node)
{
    return *node.text().get() != '\0';
}

pugi::xml_node AddElement(pugi::xml_node parent, const char* name, const std::string& text = {})
{
    pugi::xml_node node = parent.append_child(name);
    if (!text.empty())
        node.text().set(text.c_str());
    return node;
}

using ElementList = std::initializer_list<std::pair<const char*, std::string>>;

void AddElements(pugi::xml_node parent, ElementList elements)
{
    for (const auto& [name, text] : elements)
        AddElement(parent, name, text);
}

std::string ToHex(const BYTE* data, UINT length)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2u);
    for (UINT i = 0; i < length; ++i) {
        // High half first, as FromHex expects: 0x2F becomes "2f".
        hex += kDigits[data[i] >> 4];
        hex += kDigits[data[i] & 0x0F];
    }
    return hex;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool FromHex(const std::string& hex, std::vector<BYTE>& data)
{
    // An odd length cannot be whole bytes. Empty text is valid and gives no bytes.
    if (hex.size() % 2 != 0)
        return false;
    data.resize(hex.size() / 2);
    for (size_t i = 0; i < data.size(); ++i) {
        const int high = HexValue(hex[2 * i]);
        const int low = HexValue(hex[2 * i + 1]);
        // Leaves data partly filled; ReadBinary clears it on failure.
        if (high < 0 || low < 0)
            return false;
        data[i] = static_cast<BYTE>(high << 4 | low);
    }
    return true;
}

// atoi of the text, wrapping to 32 bits as the stored "%d" of a DWORD needs.
int DecimalValue(const std::string& text)
{
    // "4294967295" becomes -1, which ReadDWORD casts back to 4294967295. Text without a leading
    // number gives 0.
    return static_cast<int>(static_cast<std::uint32_t>(std::strtoll(text.c_str(), nullptr, 10)));
}

}  // namespace

CXMLRegistry::CXMLRegistry(BOOL machine) : CXMLRegistry(std::string(machine ? kMachineRoot : kUserRoot)) {}

CXMLRegistry::CXMLRegistry(std::string rootName) : m_rootName(std::move(rootName)), m_pos(m_doc) {}

BOOL CXMLRegistry::LoadFile(LPCTSTR path)
{
    const std::string file = path ? path : "";
    std::string bytes;
    const bool exists = CFile::Exists(file);
    // A file above the default limit of ReadWholeFile (64 MiB) fails here too, and is then treated
    // like one that does not parse.
    if (exists && ReadWholeFile(file, bytes) && Parse(bytes))
        return TRUE;
    BuildDefaultDocument();
    // A file that does not read is kept aside, told once, and never written over.
    if (!exists || !SetAsideDamagedFile(file, {}).empty())
        Save(file.c_str());
    // TRUE in either case, since a usable document is in memory even when the file was bad or the
    // save failed.
    return TRUE;
}

bool CXMLRegistry::Parse(const std::string& bytes)
{
    const UINT codePage = DeclaredXmlCodePage(bytes);
    // Text in a declared code page is converted first, and the parser is then told outright that
    // it is UTF-8, because the declaration inside still names the old encoding. Otherwise pugixml
    // detects the encoding itself.
    const std::string text = codePage ? ConvertCodePage(bytes, codePage, CP_UTF8) : bytes;
    const pugi::xml_parse_result result =
        m_doc.load_buffer(text.data(), text.size(), pugi::parse_default,
                          codePage ? pugi::encoding_utf8 : pugi::encoding_auto);
    // Loading destroys the old nodes, so a position kept from before would refer to freed memory.
    m_pos = m_doc;
    if (result && m_doc.document_element())
        return true;
    m_doc.reset();
    return false;
}

BOOL CXMLRegistry::Save(LPCTSTR path) const
{
    std::ostringstream out;
    m_doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return WriteWholeFile(path ? path : "", out.str()) ? TRUE : FALSE;
}

void CXMLRegistry::BuildDefaultDocument()
{
    m_doc.reset();
    m_pos = m_doc;
    pugi::xml_node markets = m_doc;
    // Each pass nests a new element in the last one, so markets ends as the innermost "Markets"
    // element, the parent of all that follows.
    for (const char* name : {kDocumentElement, kUserRoot, "Software", "MorvaneRD", "Lanwisp52", "System", "Markets"})
        markets = AddElement(markets, name);
    const std::string system = GetAppDir() + "\\System\\";
    AddElements(markets, {{"user_xml_ver", "1.0.0"}, {"Markets", "TD;UI"}, {"NumOtherMarkets", "0"}});

    // Entries with empty text become elements without a text node: ReadString finds them and
    // returns "", but ReadSubKeys lists them as keys.
    AddElements(AddElement(markets, "UI"), {
        {"Name", "自定義指數"}, {"ShortName", "自"}, {"TimeZone", "8"},
        {"OpenTime1", "900"}, {"CloseTime1", "1330"}, {"OpenTime2", "0"}, {"CloseTime2", "0"},
        {"LabelLen", "4"}, {"BidCallNum", "0"}, {"NameLen", "19"},
        {"SubType", "板塊指數,100,0,2,13;投資指數,100,0,2,12"}, {"TypeMask", "I@##,1;@@##,0"},
        {"MainIndex", "II01"}, {"Forbiden", ""}, {"DataType", "0"},
        {"DayDataPath", system + "UI"}, {"F10TxtPath", system + "UI\\F10"},
    });

    pugi::xml_node td = AddElement(markets, "TD");
    AddElements(td, {{"TimeZone", "8"}, {"OpenTime1", "900"}, {"CloseTime1", "1330"}});
    // Together with the first pair above this gives six numbered pairs of open and close times.
    for (int session = 2; session <= 6; ++session) {
        AddElement(td, ("OpenTime" + std::to_string(session)).c_str(), "0");
        AddElement(td, ("CloseTime" + std::to_string(session)).c_str(), "0");
    }
    AddElements(td, {
        {"LabelLen", "6"}, {"NameLen", "18"}, {"Name", "我的自定義市場"}, {"ShortName", "TD"},
        {"SubType", "自定市場,1000,3,2,8,0,0;"}, {"TypeMask", "******,0"}, {"MainIndex", ""},
        {"Forbiden", ""}, {"BidCallNum", "5"}, {"SplitMinsByHour", "0"}, {"DataType", "0"},
        {"DayDataPath", system + "TD"}, {"F10TxtPath", system + "TD\\F10"},
        {"F10TxtPath2", ""}, {"F10TxtPath3", ""},
        {"F10TxtName1", "資料庫1"}, {"F10TxtName2", "資料庫2"}, {"F10TxtName3", "資料庫3"},
    });
}

void CXMLRegistry::Reset()
{
    m_pos = m_doc;
}

// Adds the document element and the root-name element when they are absent, even when Open was
// called without create.
bool CXMLRegistry::PositionOnRootName()
{
    pugi::xml_node root = m_doc.document_element();
    if (!root)
        root = m_doc.append_child(kDocumentElement);
    else if (std::string_view(root.name()) != kDocumentElement)
        return false;  // another document: nothing is added beside its element
    pugi::xml_node user = root.child(m_rootName.c_str());
    m_pos = user ? user : root.append_child(m_rootName.c_str());
    return true;
}

// With a root name, a plain path starts below that element and one with a leading backslash at the
// document element: "Software\X" leads to root, CURRENT_USER, Software, X for a user registry.
// With an empty root name the walk goes on from the current position. On failure m_pos stays where
// the walk stopped, so it must be set again before further use.
BOOL CXMLRegistry::Open(LPCTSTR path, BOOL create)
{
    std::string walk = CleanName(path);
    if (!m_rootName.empty()) {
        Reset();
        if (!walk.starts_with('\\')) {
            if (!PositionOnRootName())
                return FALSE;
        } else {
            walk.erase(0, 1);
            if (m_doc.document_element())
                m_pos = m_doc.document_element();
            else if (create)
                m_pos = m_doc.append_child(kDocumentElement);
            else
                return FALSE;
        }
    }
    // Ends each segment with a backslash, so the find in the loop always succeeds.
    if (!walk.ends_with('\\'))
        walk += '\\';
    for (size_t start = 0; start < walk.size();) {
        const size_t end = walk.find('\\', start);
        const std::string segment = walk.substr(start, end - start);
        start = end + 1;
        // Comes from a doubled backslash or an empty path and leads back to the document element:
        // in A\\B, B is looked up directly below it.
        if (segment.empty()) {
            if (!m_doc.document_element())
                return FALSE;
            m_pos = m_doc.document_element();
            continue;
        }
        pugi::xml_node child = m_pos.child(segment.c_str());
        if (!child) {
            // The last test keeps a second top-level element out, since an XML document may have
            // only one.
            if (!create || !IsXmlName(segment) || (m_pos == m_doc && m_doc.document_element()))
                return FALSE;
            child = m_pos.append_child(segment.c_str());
        }
        m_pos = child;
    }
    return TRUE;
}

BOOL CXMLRegistry::CreateKey(LPCTSTR path)
{
    return Open(path, TRUE);
}

BOOL CXMLRegistry::DeleteKey(LPCTSTR path, BOOL)
{
    // An empty path is refused before Open, which would resolve it to the document element. The
    // unnamed flag has no effect: the element goes with everything below it.
    if (CleanName(path).empty() || !Open(path, FALSE) || m_pos == m_doc)
        return FALSE;
    const pugi::xml_node key = m_pos;
    // Moved up before the removal, so that m_pos does not refer to a deleted node.
    m_pos = key.parent();
    return m_pos.remove_child(key) ? TRUE : FALSE;
}

// Appends to names without clearing it. Comments and other nodes that are not elements are passed
// over.
BOOL CXMLRegistry::ReadSubKeys(std::vector<std::string>& names)
{
    for (const pugi::xml_node& child : m_pos.children())
        if (child.type() == pugi::node_element && !HasText(child))
            names.emplace_back(child.name());
    return TRUE;
}

BOOL CXMLRegistry::ReadKeyValues(std::vector<std::string>& names)
{
    for (const pugi::xml_node& child : m_pos.children())
        if (child.type() == pugi::node_element && HasText(child))
            names.emplace_back(child.name());
    return TRUE;
}

pugi::xml_node CXMLRegistry::ValueNode(LPCTSTR name) const
{
    // Gives a null node when there is no such child; it tests false in the callers.
    return m_pos.child(CleanName(name).c_str());
}

BOOL CXMLRegistry::DeleteValue(LPCTSTR name)
{
    const pugi::xml_node value = ValueNode(name);
    return value && m_pos.remove_child(value) ? TRUE : FALSE;
}

BOOL CXMLRegistry::ReadString(LPCTSTR name, std::string& value)
{
    const pugi::xml_node node = ValueNode(name);
    // A missing value overwrites the caller's variable with "", and ReadInt does the same with 0,
    // so a default must be applied after a FALSE return.
    value = node ? node.text().get() : "";
    return node ? TRUE : FALSE;
}

BOOL CXMLRegistry::ReadInt(LPCTSTR name, int& value)
{
    std::string text;
    const BOOL found = ReadString(name, text);
    value = found ? DecimalValue(text) : 0;
    return found;
}

BOOL CXMLRegistry::ReadDWORD(LPCTSTR name, DWORD& value)
{
    int number = 0;
    const BOOL found = ReadInt(name, number);
    value = static_cast<DWORD>(number);
    return found;
}

BOOL CXMLRegistry::ReadBinary(LPCTSTR name, std::vector<BYTE>& data)
{
    std::string text;
    if (ReadString(name, text) && FromHex(text, data))
        return TRUE;
    data.clear();
    return FALSE;
}

BOOL CXMLRegistry::WriteString(LPCTSTR name, LPCTSTR value)
{
    const std::string clean = CleanName(name);
    // At the document itself a value would become a top-level element, so a key must be opened
    // first.
    if (!IsXmlName(clean) || m_pos == m_doc)
        return FALSE;
    // An existing element is reused, so writing again replaces the value and adds no duplicate.
    pugi::xml_node node = m_pos.child(clean.c_str());
    if (!node)
        node = m_pos.append_child(clean.c_str());
    return node.text().set(value ? value : "") ? TRUE : FALSE;
}

BOOL CXMLRegistry::WriteInt(LPCTSTR name, int value)
{
    return WriteString(name, std::to_string(value).c_str());
}

BOOL CXMLRegistry::WriteDWORD(LPCTSTR name, DWORD value)
{
    // Large values are stored as negative numbers: 4294967295 is written as "-1" and ReadDWORD
    // restores it.
    return WriteInt(name, static_cast<int>(value));
}

BOOL CXMLRegistry::WriteBinary(LPCTSTR name, const BYTE* data, UINT length)
{
    // Null data with length 0 is allowed and stores an empty text.
    if (!data && length > 0)
        return FALSE;
    return WriteString(name, ToHex(data, length).c_str());
}

// Walks a path separated by "/" without creating anything. A leading slash starts at the document:
// "/root/CURRENT_USER" must name the document element first and then its child. Other paths go on
// from m_pos. As with Open, a failed walk leaves m_pos moved.
BOOL CXMLRegistry::FindPath(const std::string& path)
{
    if (path == "/") {
        Reset();
        if (!m_doc.document_element())
            return FALSE;
        m_pos = m_doc.document_element();
        return TRUE;
    }
    std::vector<std::string> segments;
    for (size_t start = 0;;) {
        const size_t end = path.find('/', start);
        segments.push_back(path.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].empty()) {
            Reset();
            const pugi::xml_node element = m_doc.document_element();
            // The segment after the empty one must be the document element's own name; it is
            // consumed here by the extra step of i. A trailing slash or an empty path has no such
            // segment and fails.
            if (!element || i + 1 >= segments.size() || segments[i + 1] != element.name())
                return FALSE;
            m_pos = element;
            ++i;
            continue;
        }
        const pugi::xml_node child = m_pos.child(segments[i].c_str());
        if (!child)
            return FALSE;
        m_pos = child;
    }
    return TRUE;
}

BOOL CXMLRegistry::FindRoot()
{
    // The search covers the level of the current position, so m_pos moves to its first sibling
    // element, or from the document to the top element.
    const pugi::xml_node level = m_pos == m_doc ? m_pos : m_pos.parent();
    const pugi::xml_node first = level.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!first)
        return FALSE;
    m_pos = first;
    return TRUE;
}
