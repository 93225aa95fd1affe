// CSTKDRV: the first-generation data dispatcher, the pass-through text (code 770) and the
// configuration update (code 1042); the other families' decoders have files of their own.
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/DebugOutput.h"
#include "foundation/XmlEncoding.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinMessages.h"
#include "quotedriver/DriverMessages.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kConfigUpdateText =
    "!!!從伺服器收到市場配置更新檔,程式將關閉!!!\r\n您需要重新打開以便使配置生效.";
constexpr int kUnknownCodeLogKind = -1;

// Codes taken without an effect.
bool IsListedWithoutEffect(std::int32_t code)
{
    // A code named here passes silently, while one outside the list ends as an unknown-data line
    // in the request log. HandleDriverData asks only in its default branch, so a code with a case
    // of its own there never reaches this list.
    switch (code) {
    case 1: case 2:
    case 256: case 257: case 258: case 259:
    case 512: case 520: case 521: case 524: case 525: case 526: case 527:
    case 772: case 773: case 777:
    case 1025: case 1028: case 1029: case 1030: return true;
    default: return false;
    }
}

// A text record: its bytes up to the first 0 byte or the packet's end.
std::string PacketText(const BYTE* records, int bytes)
{
    // Tested before the cast below, which would turn a negative length into a huge limit for
    // strnlen.
    if (records == nullptr || bytes <= 0)
        return {};
    const auto* text = reinterpret_cast<const char*>(records);
    // The four bytes "AB", 0, "C" give "AB"; four bytes without a 0 give all four, so the text
    // needs no terminator.
    return std::string(text, strnlen(text, static_cast<std::size_t>(bytes)));
}

// Whether the bytes hold the records a code's count announces (codes without a record size
// pass).
bool CountFits(std::int32_t code, int count, int bytes)
{
    const std::size_t size = DrvRecordSize(code);
    // The sign tests come first because the casts would make a negative number huge, and the
    // product is taken in 64 bits so that it cannot wrap. With 20-byte records a count of 3 needs
    // 60 bytes: 59 fail, 60 or more pass, as surplus bytes are allowed.
    return size == 0 || (count >= 0 && bytes >= 0 &&
                         static_cast<unsigned long long>(count) * size <= static_cast<unsigned long long>(bytes));
}

}  // namespace

int CSTKDRV::OnDriverData(DWORD, const tagDRV_PACKET& packet)
{
    // A packet without a full header has no count to read, so the total comes back unchanged.
    if (packet.pHeader == nullptr || packet.nHeaderBytes < static_cast<int>(sizeof(tagDRV_DATA)))
        return m_nRecordTotal;
    const auto code = ReadWire<std::int32_t>(packet.pHeader + offsetof(tagDRV_DATA, nCode));
    const auto count = ReadWire<std::int32_t>(packet.pHeader + offsetof(tagDRV_DATA, nCount));
    if (CountFits(code, count, packet.nRecordBytes))
        HandleDriverData(code, count, packet.pRecords, packet.nRecordBytes);
    else
        OutputDebugLine("Driver data code " + std::to_string(code) + ": " + std::to_string(count) +
                        " records announced that the packet does not hold; dropped");
    // The announced count is added whether the packet was handled or dropped, so the total is not
    // a number of decoded records.
    AddToRecordTotal(count);
    return m_nRecordTotal;
}

// Handlers such as DecodeEntrustMinutes and OnInfoMineList get no byte length and step through the
// records by count alone. They rely on the CountFits check OnDriverData makes first; another
// caller would have to make it too.
void CSTKDRV::HandleDriverData(std::int32_t code, int count, const BYTE* records, int bytes)
{
    switch (code) {
    case DRV_CODE_SPLIT: DecodeSplits(count, records); break;
    case DRV_CODE_INFO_FIRST:
    case DRV_CODE_INFO_FIRST + 1:
    case DRV_CODE_INFO_LAST: OnInfoMineList(count, records); break;
    case DRV_CODE_INFO_MESSAGE: OnInfoMineMessage(records, bytes); break;
    case DRV_CODE_ENTRUST_MIN: DecodeEntrustMinutes(count, records); break;
    case DRV_CODE_ENTRUST_SYS: OnSystemData(count, records); break;
    // The count is taken here as the package's length in bytes, not as a number of records.
    case DRV_CODE_FORMULAS: OnFormulaPackage(records, count); break;
    case DRV_CODE_BROKER_QUEUE: OnBrokerQueue(count, records); break;
    case DRV_CODE_BROKER_NAMES: OnBrokerNames(XmlFileToUtf8(PacketText(records, bytes))); break;
    case DRV_CODE_MARKET_LIST: OnMarketStockList(XmlFileToUtf8(PacketText(records, bytes))); break;
    case DRV_CODE_MARKET_UPGRADE: OnMarketUpgrade(); break;
    case DRV_CODE_CONTRACT_MONTHS: OnContractMonths(PacketText(records, bytes)); break;
    case DRV_CODE_FINANCE: DecodeFinance(count, records); break;
    case DRV_CODE_EXT_21:
    case DRV_CODE_EXT_22:
    case DRV_CODE_EXT_23:
    case DRV_CODE_EXT_24:
        // One handler serves the four codes: it gets the record size and a number counted from 21,
        // which DRV_CODE_EXT_21 itself yields.
        OnExtHistory(static_cast<int>(DrvRecordSize(code)), code - DRV_CODE_EXT_21 + 21, count, records);
        break;
    case DRV_CODE_MIN1:
    case DRV_CODE_MIN5: DecodeHisBars(code, count, records); break;
    case DRV_CODE_DAY: OnDayBars(count, records); break;
    case DRV_CODE_PASSTHROUGH: OnPassthrough(records, bytes); break;
    case DRV_CODE_CONFIG_UPDATE: OnConfigUpdate(); break;
    default:
        if (!IsListedWithoutEffect(code))
            LogRequest(kUnknownCodeLogKind, nullptr, 0, 0, "未知數據:" + std::to_string(code), {});
        break;
    }
}

void CSTKDRV::AddToRecordTotal(int count)
{
    // Added as unsigned because signed overflow is undefined: 2147483647 plus 1 wraps to
    // -2147483648, and a count of -1 lowers the total by one.
    m_nRecordTotal = static_cast<int>(static_cast<std::uint32_t>(m_nRecordTotal) + static_cast<std::uint32_t>(count));
}

// Outside components that hook the main window may take the text; its copy ends at the packet.
void CSTKDRV::OnPassthrough(const BYTE* records, int bytes)
{
    // The window is asked for anew for each text; without a host the last one known is used.
    if (m_pHost)
        m_hMainWnd = m_pHost->GetMainWnd();
    if (m_hMainWnd == nullptr)
        return;
    // The string lives only until this method returns. SendMessage waits for the receiver, so the
    // pointer holds during the call; a posted message would carry a dangling one, and a receiver
    // that keeps the text must copy it.
    const std::string text =
        bytes > 0 ? ReadCp950Field(reinterpret_cast<const char*>(records), static_cast<std::size_t>(bytes)) : std::string();
    ::SendMessage(m_hMainWnd, WM_DRIVER_PASSTHROUGH, reinterpret_cast<WPARAM>(text.c_str()), 0);
}

void CSTKDRV::OnConfigUpdate()
{
    // The box is modal, so the close request goes out only after the user has answered it. It is
    // posted, not sent, which lets this handler return before the window acts on it.
    AfxMessageBox(kConfigUpdateText, MB_OK);
    if (HWND wnd = m_pHost ? m_pHost->GetMainWnd() : m_hMainWnd)
        ::PostMessage(wnd, WM_CLOSE, 0, 0);
}
