// CSTKDRV: content the quote server pushes besides market data: information-mine lists
// (codes 262 to 264) and messages (265), formula packages (519) and the index futures' contract
// months (1033). Their owners are reached through the link's entries.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BaseObject/StkData.h"
#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/FormulaTree.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr int kInfoMineLogKind = 8;

std::string ItemText(const BYTE* records, int i)
{
    // Items are fixed-size slots. The first is read as an id and a name, the later ones as a
    // single text over the whole slot, which is why the limit is the size of the full item.
    return ReadCp950Field(reinterpret_cast<const char*>(records) + sizeof(tagDRV_INFO_ITEM) * static_cast<std::size_t>(i),
                          sizeof(tagDRV_INFO_ITEM));
}

// The message's text: within the bytes received and the buffer it announces, which its ending
// 0 byte must fit.
std::string MessageText(const BYTE* text, std::size_t received, std::uint32_t bufferSize)
{
    // Of 10 bytes received with an announced buffer of 5, 4 are read; with one of 100, all 10. A
    // size of 0 is handled apart, as subtracting 1 from it would wrap to the largest value.
    const std::size_t limit = std::min<std::size_t>(received, bufferSize > 0 ? bufferSize - 1 : 0);
    return ReadCp950Field(reinterpret_cast<const char*>(text), limit);
}

}  // namespace

void CSTKDRV::OnInfoMineList(int count, const BYTE* records)
{
    if (count < 1) return;
    const auto first = ReadWire<tagDRV_INFO_ITEM>(records);
    const std::string name = ReadCp950Field(first.szName);
    // A later list with the same id replaces the name; an unnamed one leaves the known name alone.
    if (!name.empty()) m_InfoCategories[static_cast<int>(first.dwId)] = name;
    // Without a category name the first store code stands in for it. The number logged leaves out
    // the head item, so "ABC" with a count of 4 is logged as "ABC(3)".
    const std::string shown = !name.empty() ? name : count > 1 ? ItemText(records, 1) : std::string();
    LogRequest(kInfoMineLogKind, nullptr, 0, 0, shown + "(" + std::to_string(count - 1) + ")", {});
    int unopened = 0;
    for (int i = 1; i < count; ++i) {
        const std::string code = ItemText(records, i);
        // Blank slots are passed over and do not count as unopened, though the number logged above
        // includes them.
        if (code.empty()) continue;
        if (!m_entries.openInfoMine.IsEmpty())
            m_entries.openInfoMine.Each(code);
        else
            ++unopened;
    }
    if (unopened > 0)
        OutputDebugLine("Driver information mine: " + std::to_string(unopened) + " stores not opened: no manager");
}

void CSTKDRV::OnInfoMineMessage(const BYTE* records, int bytes)
{
    // This also keeps the subtraction of the head's size further down from wrapping; a message of
    // exactly that size has an empty text.
    if (bytes < static_cast<int>(sizeof(tagDRV_INFO_MESSAGE))) {
        OutputDebugLine("Driver information mine: a message shorter than its head is dropped");
        return;
    }
    const auto head = ReadWire<tagDRV_INFO_MESSAGE>(records);
    tagINFO_MINE_MESSAGE message;
    message.strLabel = ReadCp950Field(head.szLabel);
    if (message.strLabel.empty()) return;
    CStkData* store = GetStkData();
    // The label must name a known market before it is looked up again as a security's id.
    if (!store || !store->FindMarket(message.strLabel)) {
        OutputDebugLine("Driver information mine: a message for " + message.strLabel + " names no market; dropped");
        return;
    }
    message.stk = store->FindStkById(message.strLabel);
    message.dwValue = head.dwValue;
    message.strText = MessageText(records + sizeof head, static_cast<std::size_t>(bytes) - sizeof head, head.dwSize);
    if (!m_entries.showInfoMineMessage.IsEmpty())
        m_entries.showInfoMineMessage.Each(message);
    else
        OutputDebugLine("Driver information mine: the message for " + message.strLabel + " is not shown: no browser");
}

// Delivered formulas join the library for this run; a user formula of the same name stays.
void CSTKDRV::OnFormulaPackage(const BYTE* records, int length)
{
    // The length is tested first because the cast would make a negative one huge. A package that
    // fails to load leaves the library's indicators and the host's tree without a reload.
    if (length < 1 || !ImportFormulasFromMemory(records, static_cast<std::size_t>(length), TRUE)) {
        OutputDebugLine("Driver formula package of " + std::to_string(length) + " bytes did not load");
        return;
    }
    // The reloads come after the import so that they can pick up the new formulas, the library's
    // indicators before the host's tree.
    if (CFormulaTree* library = CProgramObject<CFormulaTree>::Get())
        library->ReloadHotIndicators();
    if (m_pHost)
        m_pHost->ReloadFormulaTree();
}

// Each item is a contract key followed directly by its month number.
void CSTKDRV::OnContractMonths(const std::string& text)
{
    // Starts at zero, so a key missing from the text ends with month 0 and does not keep its
    // earlier value.
    ContractMonths months {};
    for (std::size_t start = 0; start <= text.size();) {
        // At the last item find returns npos, which min cuts to the text's length; start then
        // passes the end and the loop stops. "A7,B12" yields "A7" and "B12", and an empty text one
        // empty item.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        // Each item is tried against every key, so no key may be the beginning of another. If a
        // key occurs twice the later item wins, and one without digits after it gives 0.
        for (std::size_t k = 0; k < kContractMonthKeys.size(); ++k)
            if (item.starts_with(kContractMonthKeys[k]))
                months[k] = std::atoi(item.c_str() + std::strlen(kContractMonthKeys[k]));
        start = end + 1;
    }
    // Kept before the entries are called, so the months are held even when nobody takes them.
    m_ContractMonths = months;
    if (!m_entries.sendContractMonths.IsEmpty())
        m_entries.sendContractMonths.Each(months);
    else
        OutputDebugLine("Driver contract months: no trade plug-in manager takes them");
}
