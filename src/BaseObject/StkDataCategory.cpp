// The store's category nodes: those of the category data file and the user's own, which
// "UserStkBlock.ini" records (one value, empty, per node in one section).
#include <cstring>
#include <map>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "foundation/TextHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "storage/Storage.h"

namespace {

constexpr const char* kCategoryListKey = "(LIST)";
constexpr const char* kCategorySectionName = "分類板塊";
constexpr const char* kDefaultUserSection = "板塊分類";
constexpr const char* kUserTypeFile = "UserStkBlock.ini";
// A user node's blocks: one section per node, each value a block name and its member labels.
constexpr const char* kUserBlockSectionPrefix = "Block:";

#pragma pack(push, 1)
// Packing leaves no gaps between the fields, so an entry is 5 + 21 + 2 + 8 = 36 bytes, with the
// flag at 5 + 21 = 26 and the code at 28. Entries are copied straight out of the data, so any
// change to a field changes the file layout that can be read.
struct tagCATEGORY_ENTRY {
    char szKey[5];
    char szName[21];
    char szFlag[2];
    char szCode[8];
};
#pragma pack(pop)
static_assert(sizeof(tagCATEGORY_ENTRY) == 36);
static_assert(offsetof(tagCATEGORY_ENTRY, szFlag) == 26);
static_assert(offsetof(tagCATEGORY_ENTRY, szCode) == 28);

// Categories by their code page 950 names; a later record of a name replaces the earlier.
using CategoryMap = std::map<std::string, std::vector<tagCATEGORY_ENTRY>>;

// Records stop at the first one the data cannot hold whole.
CategoryMap ParseCategories(const std::string& bytes)
{
    CategoryMap categories;
    size_t at = 0;
    // A record is a 4-byte name length, the name, a 4-byte entry count and the entries. A 4-byte
    // name with two entries thus takes 4 + 4 + 4 + 72 = 84 bytes.
    while (at + 4 <= bytes.size()) {
        int length = 0;
        std::memcpy(&length, bytes.data() + at, 4);
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        // The 8 covers the count field too, so both reads below stay inside the data.
        if (length < 0 || at + 8 + size_t(length) > bytes.size()) break;
        const std::string name = bytes.substr(at + 4, length);
        int count = 0;
        std::memcpy(&count, bytes.data() + at + 4 + length, 4);
        at += 8 + length;
        // Dividing what is left avoids an overflowing product: with 100 bytes left, 100 / 36
        // allows two entries, and a count of 3 ends the parse.
        if (count < 0 || size_t(count) > (bytes.size() - at) / sizeof(tagCATEGORY_ENTRY)) break;
        std::vector<tagCATEGORY_ENTRY> entries(count);
        if (count > 0) std::memcpy(entries.data(), bytes.data() + at, count * sizeof(tagCATEGORY_ENTRY));
        at += count * sizeof(tagCATEGORY_ENTRY);
        categories[name] = std::move(entries);
    }
    return categories;
}

// An entry with any other flag is a heading: its name becomes the group of the block entries after
// it, up to the next heading or the end of the category.
bool IsBlockEntry(const tagCATEGORY_ENTRY& entry)
{
    return ReadCp950Field(entry.szFlag) == "Y";
}

// One INI file held whole: its sections in file order, each with its names and values.
struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

// Appends to sections without clearing them. Lines that are neither a header nor a pair, and pairs
// before the first header, are not kept, so a later WriteIni of the result leaves them out.
bool ReadIni(const std::string& path, std::vector<IniSection>& sections)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        // The line is converted before its ends are tested, because in code page 950 the second
        // byte of a character can equal '[' or ']'. A newline byte cannot be such a second byte,
        // so splitting the raw bytes first is sound.
        std::string line = Cp950ToUtf8(bytes.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else if (const size_t eq = line.find('='); eq != std::string::npos && !sections.empty())
            sections.back().values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return true;
}

bool WriteIni(const std::string& path, const std::vector<IniSection>& sections)
{
    std::string text;
    for (const IniSection& section : sections) {
        text += "[" + section.name + "]\r\n";
        for (const auto& [name, value] : section.values) text += name + "=" + value + "\r\n";
    }
    return WriteWholeFile(path, Utf8ToCp950(text));
}

// Returns the first section of that name, adding an empty one at the end if there is none. The
// reference points into the vector, so adding another section may invalidate it.
IniSection& SectionOf(std::vector<IniSection>& sections, const std::string& name)
{
    for (IniSection& section : sections)
        if (section.name == name) return section;
    return sections.emplace_back(IniSection{name, {}});
}

// Reads the user node file (created empty when missing) into sections and its section.
bool OpenUserTypes(const std::string& path, std::vector<IniSection>& sections)
{
    std::string unused;
    // This read only tests whether the file is there. Its contents are dropped and ReadIni reads
    // them again.
    if (!ReadWholeFile(path, unused) && !WriteWholeFile(path, {})) return false;
    return ReadIni(path, sections);
}

}  // namespace

std::string CStkData::UserTypeFilePath() const
{
    return m_strBlockFolder + kUserTypeFile;
}

// Looks at every node from the first category index on, so the names from the category data file
// count as taken as well as the user's own.
bool CStkData::IsUserTypeName(std::string_view name) const
{
    for (int i = GetFirstCategoryTypeIndex(); i < GetTypeCount(); ++i)
        if (m_types[i]->GetName() == name) return true;
    return false;
}

CStkType* CStkData::NewUserType(std::string_view name)
{
    if (IsUserTypeName(name)) return nullptr;
    return AddUserType(std::make_unique<CStkType>(name, STK_TYPE_CATEGORY));
}

// Writes the file before the node joins the store. If either file step fails, the store is
// unchanged, the node is destroyed with its unique_ptr and the caller gets null.
CStkType* CStkData::AddUserType(std::unique_ptr<CStkType> type)
{
    std::vector<IniSection> sections;
    const std::string path = UserTypeFilePath();
    if (!OpenUserTypes(path, sections)) return nullptr;
    // LoadCategoryBlocks sets the section name; until then the default section is used. Adding,
    // deleting, renaming and loading must all choose the section in this same way to find each
    // other's entries.
    auto& values = SectionOf(sections, m_strCategorySection.empty() ? kDefaultUserSection : m_strCategorySection).values;
    bool present = false;
    for (const auto& [name, value] : values) present = present || name == type->GetName();
    if (!present) values.emplace_back(type->GetName(), std::string());
    if (!WriteIni(path, sections)) return nullptr;
    return AddType(std::move(type));
}

bool CStkData::DeleteUserType(CStkType* type)
{
    const int index = IndexOfType(type);
    if (index < GetFirstCategoryTypeIndex()) return false;
    // Going from the last block down keeps the indices still to be visited valid as blocks go.
    for (int i = type->GetBlockCount() - 1; i >= 0; --i) type->DeleteBlock(type->GetBlock(i));
    std::vector<IniSection> sections;
    const std::string path = UserTypeFilePath();
    if (!OpenUserTypes(path, sections)) return false;
    auto& values = SectionOf(sections, m_strCategorySection.empty() ? kDefaultUserSection : m_strCategorySection).values;
    std::erase_if(values, [&](const auto& value) { return value.first == type->GetName(); });
    // The node's block section goes as well; otherwise a later node of the same name would take up
    // these old blocks when loaded.
    std::erase_if(sections, [&](const IniSection& section) {
        return section.name == kUserBlockSectionPrefix + type->GetName();
    });
    if (!WriteIni(path, sections)) return false;
    for (int i = 0; i < type->GetBlockCount(); ++i)
        if (type->GetBlock(i) == m_pFirstCategoryBlock) m_pFirstCategoryBlock = nullptr;
    m_types.erase(m_types.begin() + index);
    return true;
}

bool CStkData::RenameUserType(CStkType* type, std::string_view name)
{
    if (IndexOfType(type) < GetFirstCategoryTypeIndex()) return false;
    std::vector<IniSection> sections;
    const std::string path = UserTypeFilePath();
    if (!OpenUserTypes(path, sections)) return false;
    auto& values = SectionOf(sections, m_strCategorySection.empty() ? kDefaultUserSection : m_strCategorySection).values;
    // The cut name is used for both the file and the node, so the two still match after the next
    // load.
    const std::string newName = CutToCp950Length(name, kTypeNameBytes);
    for (auto& value : values)
        if (value.first == type->GetName()) value.first = newName;
    // The block section is tied to its node only by name, so it has to be renamed in the same
    // write. The node keeps its old name until that write succeeds, since both loops search by it.
    for (IniSection& section : sections)
        if (section.name == kUserBlockSectionPrefix + type->GetName()) section.name = kUserBlockSectionPrefix + newName;
    if (!WriteIni(path, sections)) return false;
    type->SetName(newName);
    return true;
}

// The user nodes come back after the category nodes; a name a category node has is not repeated.
int CStkData::LoadUserTypes()
{
    std::vector<IniSection> sections;
    // A missing file is not created here; it simply means no user nodes.
    if (!ReadIni(UserTypeFilePath(), sections)) return 0;
    const std::string sectionName = m_strCategorySection.empty() ? kDefaultUserSection : m_strCategorySection;
    int loaded = 0;
    for (const IniSection& section : sections) {
        if (section.name != sectionName) continue;
        for (const auto& [name, value] : section.values) {
            // Each node added below is seen by this test in turn, so a name listed twice in the
            // file is loaded once.
            if (name.empty() || IsUserTypeName(name)) continue;
            CStkType* type = AddType(std::make_unique<CStkType>(name, STK_TYPE_CATEGORY));
            for (const IniSection& blocks : sections)
                if (blocks.name == kUserBlockSectionPrefix + name)
                    for (const auto& [blockName, labels] : blocks.values) LoadUserBlock(*type, blockName, labels);
            ++loaded;
        }
    }
    return loaded;
}

// Rebuilds one block from its comma-separated labels. For "A1,,B2" with only A1 known, A1 becomes
// a member, the empty item is skipped and B2 is kept as a pending label, so that
// SaveUserTypeBlocks can write it back. The first block of a repeated name wins.
void CStkData::LoadUserBlock(CStkType& type, const std::string& name, const std::string& labels)
{
    if (name.empty() || type.FindBlockIndex(name, false) >= 0) return;
    auto block = std::make_unique<CStkBlock>(name, STK_TYPE_CATEGORY);
    block->DeriveShortCode();
    block->SetSerial(NextBlockSerial());
    std::vector<std::string> items;
    SplitString(labels, items, ",");
    for (const std::string& label : items) {
        if (label.empty()) continue;
        if (StkHandle stk = FindStkById(label))
            block->AddStk(stk, true);
        else
            block->AddPendingLabel(label);
    }
    // Filling the block from the file is not a change that needs saving.
    block->SetModified(false);
    type.AppendBlock(std::move(block));
}

bool CStkData::SaveUserTypeBlocks(const CStkType* type)
{
    if (IndexOfType(type) < GetFirstCategoryTypeIndex()) return false;
    std::vector<IniSection> sections;
    const std::string path = UserTypeFilePath();
    if (!OpenUserTypes(path, sections)) return false;
    auto& values = SectionOf(sections, kUserBlockSectionPrefix + type->GetName()).values;
    // The section is rebuilt from the blocks the node has now, so blocks removed since the last
    // save drop out of the file.
    values.clear();
    for (int i = 0; i < type->GetBlockCount(); ++i) {
        const CStkBlock* block = type->GetBlock(i);
        std::string labels;
        for (const StkHandle& stk : block->GetStks()) labels += (labels.empty() ? "" : ",") + stk->GetStkLabel();
        // Pending labels come after the members, so "A1,B2,C3" with B2 unknown is saved with B2 at
        // the end.
        for (const std::string& label : block->GetPendingLabels()) labels += (labels.empty() ? "" : ",") + label;
        values.emplace_back(block->GetName(), labels);
    }
    return WriteIni(path, sections);
}

bool CStkData::ReadCategoryList(std::string& bytes)
{
    const auto found = m_storageMap.find(kCategoryFileKind);
    if (found == m_storageMap.end() || !found->second) return false;
    stg::ByteString list;
    found->second->ReadLast(kCategoryListKey, list, 1);
    bytes.assign(list.begin(), list.end());
    // The result of ReadLast is not looked at; an empty list is what counts as failure.
    return !bytes.empty();
}

// The entry type is local to this file, so the method takes plain bytes, which must hold one whole
// entry. Copying them puts no alignment demand on the source. The block comes back unloaded and
// without a serial; the callers see to both.
std::unique_ptr<CStkBlock> CStkData::MakeCategoryBlock(const void* entryBytes, const std::string& group)
{
    tagCATEGORY_ENTRY entry;
    std::memcpy(&entry, entryBytes, sizeof entry);
    auto block = std::make_unique<CStkBlock>(ReadCp950Field(entry.szName), STK_TYPE_CATEGORY);
    const std::string code = ReadCp950Field(entry.szCode);
    if (code.empty())
        block->DeriveShortCode();
    else
        block->SetShortCode(code);
    block->m_strGroup = group;
    block->m_strMemo = ReadCp950Field(entry.szKey);
    return block;
}

// Goes through the list again for nodes that may already exist. A known block is loaded in place
// and keeps its serial and position; a new one is appended only if it stands before any heading of
// its category and loads.
bool CStkData::ReloadCategoryBlocks()
{
    // Taken before the loop adds nodes, because the first category block is chosen below only if
    // there were no category nodes at the start.
    const bool hadNone = GetTypeCount() == GetFirstCategoryTypeIndex();
    std::string bytes;
    if (!ReadCategoryList(bytes)) return false;
    for (const auto& [cp950Name, entries] : ParseCategories(bytes)) {
        const std::string name = Cp950ToUtf8(cp950Name);
        CStkType* type = FindTypeByName(name);
        // A name held by a node of another kind skips the whole category rather than mixing blocks
        // into that node.
        if (!type)
            type = AddType(std::make_unique<CStkType>(name, STK_TYPE_CATEGORY));
        else if (type->GetKind() != STK_TYPE_CATEGORY)
            continue;
        std::string group;
        for (const tagCATEGORY_ENTRY& entry : entries) {
            if (!IsBlockEntry(entry)) {
                group = ReadCp950Field(entry.szName);
                continue;
            }
            if (CStkBlock* known = FindBlockByName(ReadCp950Field(entry.szName))) {
                known->Load();
                continue;
            }
            if (!group.empty()) continue;
            std::unique_ptr<CStkBlock> block = MakeCategoryBlock(&entry, group);
            if (!block->Load()) continue;
            block->SetSerial(NextBlockSerial());
            type->AppendBlock(std::move(block));
        }
    }
    if (hadNone && !m_pFirstCategoryBlock)
        if (CStkType* first = GetType(GetFirstCategoryTypeIndex())) m_pFirstCategoryBlock = first->GetBlock(0);
    return true;
}

bool CStkData::LoadMarketFiles()
{
    // The last market is left out: with four, indices 0 to 2 are loaded.
    for (int i = 0; i + 1 < GetMarketArraySize(); ++i) {
        m_markets[i]->LoadSecurityFiles();
        m_markets[i]->LoadEntrustCache();
    }
    return true;
}

bool CStkData::SaveAllMarkets()
{
    for (const auto& market : m_markets) market->SaveStkFiles();
    return true;
}

bool CStkData::LoadCategoryBlocks()
{
    // Set before the list is read, so the user nodes have their section even when there is no
    // list.
    m_strCategorySection = kCategorySectionName;
    std::string bytes;
    if (!ReadCategoryList(bytes)) return false;
    // The map hands out categories in the byte order of their code page 950 names, not in file
    // order, and the nodes are added in that order.
    for (const auto& [cp950Name, entries] : ParseCategories(bytes)) {
        const std::string name = Cp950ToUtf8(cp950Name);
        CStkType* type = AddType(std::make_unique<CStkType>(name, STK_TYPE_CATEGORY));
        // These two categories show their blocks by name; the others keep the file order.
        const bool byName = name == "2-概念股" || name == "4-集團股";
        std::map<std::string, std::unique_ptr<CStkBlock>> sorted;
        std::string group;
        for (const tagCATEGORY_ENTRY& entry : entries) {
            if (!IsBlockEntry(entry)) {
                group = ReadCp950Field(entry.szName);
                continue;
            }
            std::unique_ptr<CStkBlock> block = MakeCategoryBlock(&entry, group);
            // A block under a heading stays even without members.
            if (!block->Load() && group.empty()) continue;
            if (byName) {
                // The key is the code page 950 form, so the order is that of its bytes. A later
                // block of the same name replaces the earlier one.
                sorted[Utf8ToCp950(block->GetName())] = std::move(block);
            } else {
                block->SetSerial(NextBlockSerial());
                type->AppendBlock(std::move(block));
            }
        }
        // Serials are given only now, so that they rise in the sorted order.
        for (auto& [key, block] : sorted) {
            block->SetSerial(NextBlockSerial());
            type->AppendBlock(std::move(block));
        }
    }
    if (!m_pFirstCategoryBlock)
        if (CStkType* first = GetType(GetFirstCategoryTypeIndex())) m_pFirstCategoryBlock = first->GetBlock(0);
    return true;
}
