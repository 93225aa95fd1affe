// The member streams of a block: its node's block file, or the category data file for kind 35.
#include <algorithm>
#include <cstring>

#include <boost/algorithm/string/predicate.hpp>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType_V6.h"
#include "foundation/TextHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "storage/Storage.h"

namespace {

// Moves a block's members between memory and a keyed storage, and fills a block from a text file.
// The block's kind picks the form: category blocks are runs of seven-byte codes under the block's
// memo, while the system and custom kinds are comma-joined labels under a key looked up by block
// name in their node's file. Saving a block that has become empty may ask the user first, and a
// refusal leads back into loading. Securities and files are both reached through the live store,
// so loading and saving fail when there is none.
constexpr size_t kCategoryCodeBytes = 7;
constexpr size_t kTextLabelChars = 22;

bool IsStoredKind(int kind)
{
    return (kind >= 0 && kind <= 3) || kind == STK_TYPE_SYSTEM || kind == STK_TYPE_CUSTOM;
}

// The node whose block file holds the kind's member streams; null for kinds stored elsewhere.
CStkType_V6* NodeOfKind(int kind)
{
    const CStkData* store = GetStkData();
    if (!store || !IsStoredKind(kind)) return nullptr;
    // Kinds 0 to 3 share the system node with STK_TYPE_SYSTEM; the cast turns a missing node or
    // one of another class into null, so callers test one pointer.
    CStkType* node = kind == STK_TYPE_CUSTOM ? store->GetCustomType() : store->GetSystemType();
    return dynamic_cast<CStkType_V6*>(node);
}

// These two blocks may be saved empty without asking the user.
bool IsScreeningBlock(const std::string& name)
{
    return name == kSystemBlockNames[0] || name == kSystemBlockNames[1];
}

std::string ReadStream(stg::CStorage& file, const std::string& key)
{
    stg::ByteString bytes;
    file.ReadLast(key, bytes, 1);
    // Built from the byte range, so the zero bytes that pad category codes survive; an empty
    // result makes both loaders return false.
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

bool CStkBlock::Load()
{
    return m_nKind == STK_TYPE_CATEGORY ? LoadCategoryStream() : LoadBlockFileStream();
}

bool CStkBlock::LoadCategoryStream()
{
    CStkData* store = GetStkData();
    if (!store) return false;
    const auto found = store->GetStorageMap().find(kCategoryFileKind);
    if (found == store->GetStorageMap().end() || !found->second) return false;
    stg::CStorage& file = *found->second;
    ULONGLONG stamp = m_nStreamStamp, unused = 0;
    DWORD count = 0;
    file.GetKeyInfo(m_strMemo, stamp, unused, count);
    // An unchanged stamp means the members in memory still match the stream; a stamp of 0 never
    // counts as a match, so a first load reads.
    if (stamp == m_nStreamStamp && m_nStreamStamp != 0) return true;
    m_nStreamStamp = stamp;
    if (!m_stks.empty()) ClearStks();
    const std::string bytes = ReadStream(file, m_strMemo);
    if (bytes.empty()) return false;
    const CStkMarket* tw = store->FindMarket("TW");
    const CStkMarket* to = store->FindMarket("TO");
    // A partial record at the end is ignored: 20 bytes give codes at 0 and 7, and the last six
    // bytes are skipped.
    for (size_t at = 0; at + kCategoryCodeBytes <= bytes.size(); at += kCategoryCodeBytes) {
        // strnlen stops at the padding, or at seven bytes when a field has no zero.
        const std::string code(bytes.c_str() + at, strnlen(bytes.data() + at, kCategoryCodeBytes));
        StkHandle stk = tw ? store->FindStkInMarket(code, tw) : nullptr;
        if (!stk && to) stk = store->FindStkInMarket(code, to);
        // A code found in neither market is kept as a bare code, without a market prefix.
        if (stk)
            AddStk(stk, true);
        else
            m_pendingLabels.push_back(code);
    }
    return true;
}

bool CStkBlock::LoadBlockFileStream()
{
    const CStkType_V6* node = NodeOfKind(m_nKind);
    const tagBLOCK_LIST_ITEM* item = node ? node->FindItem(m_strName) : nullptr;
    stg::CStorage* file = node ? node->GetBlockFile() : nullptr;
    if (!item || !file) return false;
    const std::string text = ReadStream(*file, item->strKey);
    if (text.empty()) return false;
    std::vector<std::string> labels;
    SplitString(text, labels, ",");
    // Doubled or trailing commas leave empty fields, which are not labels.
    for (const std::string& label : labels)
        if (!label.empty()) AddLabel(label);
    return true;
}

// False (the stored members back) when the user keeps a stored list that would be emptied.
bool CStkBlock::ConfirmEmptying()
{
    // A temporary block of the same name and kind reads the stored list without touching this one.
    CStkBlock stored(m_strName, m_nKind);
    stored.Load();
    if (stored.GetStkCount() == 0) return true;
    if (AfxMessageBox("請問是否確認把板塊<" + m_strName + ">清空", MB_YESNO) == IDYES) return true;
    // Save comes here only with no members, so this reload fills an empty block.
    Load();
    return false;
}

// Category blocks: a package's block (named by its memo) back into the category data file, a
// user node's block into the user node file.
bool CStkBlock::SaveCategoryBlock()
{
    CStkData* store = GetStkData();
    if (!store) return false;
    // Without a memo there is no key in the category file; the whole user node that owns the block
    // is rewritten instead.
    if (m_strMemo.empty()) {
        const int index = store->FindTypeOfBlock(this);
        if (index < 0 || !store->SaveUserTypeBlocks(store->GetType(index))) return false;
        m_bModified = false;
        return true;
    }
    const auto found = store->GetStorageMap().find(kCategoryFileKind);
    if (found == store->GetStorageMap().end() || !found->second) return false;
    stg::CStorage& file = *found->second;
    std::string bytes;
    for (const StkHandle& stk : m_stks) {
        std::string field(kCategoryCodeBytes, '\0');
        const std::string& code = stk->GetCode();
        // At most six bytes are copied, so the seventh is always a zero: "2330" becomes four
        // characters and three zeros.
        std::memcpy(field.data(), code.data(), std::min(code.size(), kCategoryCodeBytes - 1));
        bytes += field;
    }
    if (bytes.empty())
        file.DeleteKey(m_strMemo);
    else if (file.Write(m_strMemo, 1, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()), false, true)
             != stg::EWriteResult::stored)
        return false;
    file.Commit(true, true);
    ULONGLONG unused = 0;
    DWORD count = 0;
    // Taking over the stamp of our own write keeps the next Load from reading the same members
    // back.
    file.GetKeyInfo(m_strMemo, m_nStreamStamp, unused, count);
    m_bModified = false;
    return true;
}

bool CStkBlock::Save(bool force)
{
    if (m_nKind == STK_TYPE_CATEGORY) return SaveCategoryBlock();
    if (!IsStoredKind(m_nKind)) return false;
    // The question comes before the file is touched; force skips it.
    if (m_stks.empty() && !force && !IsScreeningBlock(m_strName) && !ConfirmEmptying()) return false;
    std::string text;
    for (const StkHandle& stk : m_stks) text += (text.empty() ? "" : ",") + stk->GetStkLabelString();
    CStkType_V6* node = NodeOfKind(m_nKind);
    const tagBLOCK_LIST_ITEM* item = node ? node->FindItem(m_strName) : nullptr;
    stg::CStorage* file = node ? node->GetBlockFile() : nullptr;
    if (!item || !file) return false;
    // An empty list is stored as a missing key, not as an empty stream.
    if (text.empty())
        file->DeleteKey(item->strKey);
    else if (file->Write(item->strKey, 1, reinterpret_cast<const BYTE*>(text.data()), DWORD(text.size()), false,
                         true) != stg::EWriteResult::stored)
        return false;
    file->Commit(true, true);
    m_bModified = false;
    return true;
}

bool CStkBlock::ImportText(const std::string& path)
{
    if (boost::algorithm::iends_with(path, ".blk")) return false;
    std::string bytes;
    // The file is read before the members are cleared, so an unreadable one leaves the block as it
    // was.
    if (!ReadWholeFile(path, bytes)) return false;
    const CStkData* store = GetStkData();
    ClearStks();
    std::vector<std::string> lines;
    SplitString(bytes, lines, "\n");
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The label lies in the first 22 bytes, up to a zero byte if there is one; the cut is made
        // before conversion because it counts code page 950 bytes, not UTF-8 ones.
        const std::string head = line.substr(0, kTextLabelChars);
        const std::string label = Cp950ToUtf8(head.substr(0, head.find('\0')));
        if (StkHandle stk = store && !label.empty() ? store->FindStkById(label) : nullptr) AddStk(stk, true);
    }
    // Nothing is stored here; the flag marks the new members as still to be saved.
    m_bModified = true;
    return true;
}
