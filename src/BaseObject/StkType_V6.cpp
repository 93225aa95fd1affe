#include "BaseObject/StkType_V6.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "platform/sys/UiService.h"
#include "storage/RawStorage.h"

IMPLEMENT_DYNAMIC(CStkType_V6, CStkType)

namespace {

constexpr BYTE kBlockFileKind = 50;
constexpr size_t kListKeyField = 8;
constexpr size_t kListCodeField = 8;
constexpr size_t kSbkLabelBytes = 12;
constexpr unsigned kSbkWithLabels = 257;
constexpr unsigned kSbkWithCode = 258;
constexpr int kHighestKey = 999999;

std::string FormatKey(int number)
{
    char key[16];
    std::snprintf(key, sizeof key, "%06d", number);
    return key;
}

// The text before the first NUL of a fixed field.
std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

void AppendField(std::string& out, const std::string& cp950, size_t size)
{
    std::string field(size, '\0');
    std::memcpy(field.data(), cp950.data(), std::min(cp950.size(), size - 1));
    out += field;
}

// The file's name without folder and extension.
std::string FileTitle(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

CStkType_V6::CStkType_V6(std::string_view name, int kind) : CStkType(name, kind) {}

CStkType_V6::~CStkType_V6() = default;

stg::CStorage* CStkType_V6::GetBlockFile() const
{
    return m_pFile && m_pFile->IsOpen() ? m_pFile.get() : nullptr;
}

const tagBLOCK_LIST_ITEM* CStkType_V6::FindItem(std::string_view blockName) const
{
    const auto it = m_byName.find(Utf8ToCp950(blockName));
    return it == m_byName.end() ? nullptr : it->second.get();
}

bool CStkType_V6::IsFixedBlock(const CStkBlock* block) const
{
    if (GetKind() == STK_TYPE_SYSTEM) return block->GetKind() < STK_TYPE_MARKET;
    return block == GetBlock(0);
}

CStkType_V6::ItemHandle CStkType_V6::AddItem(std::string_view key, std::string_view name, std::string_view code,
                                              std::string memo)
{
    auto item = std::make_shared<tagBLOCK_LIST_ITEM>();
    item->strKey = std::string(key.substr(0, kBlockKeyBytes));
    item->strName = CutToCp950Length(name, kBlockListNameBytes);
    item->strCode = CutToCp950Length(code, kBlockCodeBytes);
    item->strMemo = std::move(memo);
    m_byName[Utf8ToCp950(item->strName)] = item;
    m_byNumber[std::atoi(item->strKey.c_str())] = item;
    return item;
}

void CStkType_V6::EraseItem(const ItemHandle& item)
{
    m_byNumber.erase(std::atoi(item->strKey.c_str()));
    m_byName.erase(Utf8ToCp950(item->strName));
}

std::string CStkType_V6::NextFreeKey() const
{
    if (m_byNumber.empty()) return FormatKey(1);
    const int top = m_byNumber.rbegin()->first;
    if (top < kHighestKey) return FormatKey(top + 1);
    int expected = m_byNumber.begin()->first;
    for (const auto& [number, item] : m_byNumber) {
        if (number != expected) break;
        expected = number + 1;
    }
    return FormatKey(expected);
}

// Records stop at the first one the data cannot hold whole.
void CStkType_V6::ParseList(const std::string& bytes)
{
    size_t at = 0;
    while (at + kListKeyField + 1 <= bytes.size()) {
        const std::string key = FieldText(bytes.data() + at, kListKeyField);
        const size_t n = static_cast<BYTE>(bytes[at + kListKeyField]);
        const size_t codeAt = at + kListKeyField + 1 + n + 1;
        if (codeAt + kListCodeField + 2 > bytes.size()) return;
        const std::string name = bytes.substr(at + kListKeyField + 1, n);
        const std::string code = FieldText(bytes.data() + codeAt, kListCodeField);
        WORD m = 0;
        std::memcpy(&m, bytes.data() + codeAt + kListCodeField, 2);
        const size_t memoAt = codeAt + kListCodeField + 2;
        if (m > 0 && memoAt + m + 1 > bytes.size()) return;
        AddItem(key, Cp950ToUtf8(name), Cp950ToUtf8(code), m > 0 ? Cp950ToUtf8(bytes.substr(memoAt, m)) : std::string());
        at = memoAt + (m > 0 ? m + 1 : 0);
    }
}

std::string CStkType_V6::BuildList() const
{
    std::string out;
    for (int i = 0; i < GetBlockCount(); ++i) {
        const CStkBlock* block = GetBlock(i);
        const tagBLOCK_LIST_ITEM* item = FindItem(block->GetName());
        if (!item) continue;
        AppendField(out, item->strKey, kListKeyField);
        const std::string name = Utf8ToCp950(item->strName);
        out += static_cast<char>(name.size());
        out += name;
        out += '\0';
        AppendField(out, Utf8ToCp950(item->strCode), kListCodeField);
        std::string memo = Utf8ToCp950(block->m_strMemo);
        if (memo.size() > 0xFFFF) memo.resize(0xFFFF);
        const WORD m = static_cast<WORD>(memo.size());
        out.append(reinterpret_cast<const char*>(&m), 2);
        if (m > 0) out += memo + '\0';
    }
    return out;
}

bool CStkType_V6::SaveList()
{
    stg::CStorage* file = GetBlockFile();
    if (!file) return false;
    const std::string list = BuildList();
    bool stored = true;
    if (list.empty())
        file->DeleteKey(kBlockListKey);
    else
        stored = file->Write(kBlockListKey, 1, reinterpret_cast<const BYTE*>(list.data()), DWORD(list.size()), false,
                             true) == stg::EWriteResult::stored;
    file->Commit(true, true);
    return stored;
}

bool CStkType_V6::Load()
{
    const CStkData* store = GetStkData();
    const std::string folder = store ? store->GetBlockFolder() : std::string();
    auto file = std::make_shared<stg::CRawStorage>();
    const bool isSystem = GetKind() == STK_TYPE_SYSTEM;
    if (file->Open(folder + (isSystem ? "System.BLK" : "Custom.BLK"), "00", kBlockFileKind, 0, false, true))
        m_pFile = std::move(file);
    stg::ByteString list;
    if (m_pFile) m_pFile->ReadLast(kBlockListKey, list, 1);
    ParseList(std::string(list.begin(), list.end()));
    if (isSystem) {
        BuildSystemBlocks();
    } else {
        BuildCustomBlocks();
        if (m_pFile && list.empty() && ImportLegacyFiles()) {
            SaveList();
            for (int i = 0; i < GetBlockCount(); ++i) GetBlock(i)->Save(false);
            return true;
        }
    }
    SaveList();
    return m_pFile != nullptr;
}

void CStkType_V6::BuildSystemBlocks()
{
    for (int i = 0; i < GetBlockCount(); ++i) {
        const CStkBlock* block = GetBlock(i);
        if (block->GetKind() <= 3 && !FindItem(block->GetName()))
            AddItem(FormatKey(block->GetKind()), block->GetName(), block->GetShortCode());
    }
    CStkData* store = GetStkData();
    bool past = false;
    std::vector<ItemHandle> items;
    for (const auto& [number, item] : m_byNumber) items.push_back(item);
    for (const ItemHandle& item : items) {
        past = past || FindBlockIndex(item->strName, false) < 0;
        if (!past) continue;
        auto block = std::make_unique<CStkBlock>(item->strName, STK_TYPE_SYSTEM);
        block->SetShortCode(item->strCode);
        if (!item->strMemo.empty()) block->m_strMemo = item->strMemo;
        if (store) block->SetSerial(store->NextBlockSerial());
        AppendBlock(std::move(block));
    }
    for (int i = 0; i < GetBlockCount(); ++i) {
        CStkBlock* block = GetBlock(i);
        if (block->GetKind() <= 3 || block->GetKind() == STK_TYPE_SYSTEM) block->Load();
    }
}

void CStkType_V6::BuildCustomBlocks()
{
    auto first = std::make_unique<CStkBlock>(kCustomBlockName, STK_TYPE_CUSTOM);
    if (const tagBLOCK_LIST_ITEM* item = FindItem(kCustomBlockName)) {
        first->SetShortCode(item->strCode);
    } else {
        first->DeriveShortCode();
        AddItem(FormatKey(0), kCustomBlockName, first->GetShortCode());
    }
    AppendBlock(std::move(first));
    CStkData* store = GetStkData();
    std::vector<ItemHandle> items;
    for (const auto& [name, item] : m_byName) items.push_back(item);
    for (const ItemHandle& item : items) {
        if (item->strName == kCustomBlockName) continue;
        auto block = std::make_unique<CStkBlock>(item->strName, STK_TYPE_CUSTOM);
        block->SetShortCode(item->strCode);
        if (!item->strMemo.empty()) block->m_strMemo = item->strMemo;
        if (store) block->SetSerial(store->NextBlockSerial());
        AppendBlock(std::move(block));
    }
    for (int i = 0; i < GetBlockCount(); ++i) GetBlock(i)->Load();
    for (const StkHandle& stk : GetBlock(0)->GetStks()) stk->AddFlags(STK_FLAG_MY_BLOCK);
}

bool CStkType_V6::ImportLegacyFiles()
{
    const CStkData* store = GetStkData();
    if (!store) return false;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(MapPath(store->GetBlockFolder()), ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        if (!entry.is_directory(ec) && ext == ".SBK" && entry.path().stem().string().rfind("自選", 0) == 0)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    bool imported = false;
    for (const std::filesystem::path& file : files)
        imported = ImportSbkFile(file.string(), file.stem().string() == kCustomBlockName ? GetBlock(0) : nullptr);
    return imported;
}

bool CStkType_V6::ImportSbkFile(const std::string& path, CStkBlock* target)
{
    bool created = false;
    CStkBlock* block = target;
    const bool read = ReadSbk(path, block, created);
    if (!created) return read;
    std::unique_ptr<CStkBlock> owned(block);
    if (!read) return false;
    AddItem(NextFreeKey(), block->GetName(), block->GetShortCode());
    AppendBlock(std::move(owned));
    return true;
}

// target null: a new block (created set, owned by the caller) named after the file.
bool CStkType_V6::ReadSbk(const std::string& path, CStkBlock*& target, bool& created)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return false;
    CStkData* store = GetStkData();
    try {
        CArchive ar(&file, CArchive::load, 4096);
        int type = 0;
        unsigned version = 0;
        ar >> type >> version;
        if (type != kFileTypeLegacyBlock.nCode) return false;
        if (version > kFileTypeLegacyBlock.nVersion) {
            ShowFileVersionError(GetName() + "板塊");
            return false;
        }
        if (!target) {
            target = new CStkBlock(FileTitle(path), STK_TYPE_CUSTOM);
            created = true;
            if (store) target->SetSerial(store->NextBlockSerial());
        }
        unsigned format = 0;
        ar >> format;
        if (format < kSbkWithCode) {
            target->DeriveShortCode();
        } else {
            std::string code;
            ar >> code;
            target->SetShortCode(code);
        }
        std::string memo;
        int count = 0;
        ar >> memo >> count;
        if (count < 0) throw CArchiveException(CArchiveException::genericException, path);
        target->m_strMemo = memo;
        for (int i = 0; i < count; ++i) {
            std::string label;
            if (format >= kSbkWithLabels) {
                char field[kSbkLabelBytes];
                ar.Read(field, kSbkLabelBytes);
                label = FieldText(field, kSbkLabelBytes);
            } else {
                std::string market, code;
                ar >> market >> code;
                label = market + code;
            }
            const StkHandle stk = store ? store->FindStkById(label) : nullptr;
            if (stk)
                target->AddStk(stk, true);
            else
                target->AddPendingLabel(label);
        }
    } catch (const CException& e) {
        ShowFileException(e, path);
        return false;
    }
    return true;
}

CStkBlock* CStkType_V6::AddBlock(std::string_view name)
{
    CStkData* store = GetStkData();
    if (store && store->FindBlockByName(name)) {
        AfxMessageBox(kSameBlockNameText);
        return nullptr;
    }
    auto block = std::make_unique<CStkBlock>(name, GetKind());
    block->DeriveShortCode();
    AddItem(NextFreeKey(), block->GetName(), block->GetShortCode());
    if (store) block->SetSerial(store->NextBlockSerial());
    CStkBlock* added = AppendBlock(std::move(block));
    SaveList();
    return added;
}

// The short code follows the new name.
bool CStkType_V6::RenameBlock(CStkBlock* block, std::string_view name)
{
    if (IsFixedBlock(block) || FindBlockIndex(name, false) >= 0) return false;
    RenameBlockFiles(*block, std::string(name));
    const std::string oldName = block->GetName();
    block->SetName(name);
    block->DeriveShortCode();
    if (const auto it = m_byName.find(Utf8ToCp950(oldName)); it != m_byName.end()) {
        ItemHandle item = it->second;
        m_byName.erase(it);
        item->strName = block->GetName();
        item->strCode = CutToCp950Length(block->GetShortCode(), kBlockCodeBytes);
        m_byName[Utf8ToCp950(item->strName)] = item;
    }
    RenameHotBlockItems(oldName, block->GetName());
    SaveList();
    return true;
}

bool CStkType_V6::DeleteBlock(CStkBlock* block)
{
    if (IsFixedBlock(block) || IndexOfBlock(block) < 0) return false;
    stg::CStorage* file = GetBlockFile();
    const auto it = m_byName.find(Utf8ToCp950(block->GetName()));
    if (!file || it == m_byName.end()) return false;
    const ItemHandle item = it->second;
    file->DeleteKey(item->strKey);
    if (file->HasKey(item->strKey)) return false;
    DeleteBlockFiles(*block);
    EraseItem(item);
    ReleaseBlock(block);
    SaveList();
    return true;
}

bool CStkType_V6::SetBlockCode(CStkBlock* block, std::string_view code)
{
    if (IsFixedBlock(block) || code == block->GetShortCode()) return false;
    block->SetShortCode(code);
    const auto it = m_byName.find(Utf8ToCp950(block->GetName()));
    if (it == m_byName.end()) return false;
    it->second->strCode = CutToCp950Length(code, kBlockCodeBytes);
    SaveList();
    return true;
}
