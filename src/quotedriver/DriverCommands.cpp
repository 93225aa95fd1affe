#include "quotedriver/DriverCommands.h"

#include <cstring>

#include "platform/base/CodePage.h"

namespace {

DriverBytes Numbered(int command)
{
    DriverBytes out;
    AppendWire<std::int32_t>(out, command);
    return out;
}

}  // namespace

DriverBytes CDriverCommands::Bare(int command)
{
    return Numbered(command);
}

DriverBytes CDriverCommands::Edition(const std::string& subName)
{
    const std::string text = Utf8ToCp950(CutToCp950Length(subName, kDrvEditionMaxBytes));
    DriverBytes out = Numbered(DRV_CMD_EDITION);
    AppendWire<std::int32_t>(out, static_cast<std::int32_t>(text.size()));
    AppendWire<std::int32_t>(out, 0);
    AppendWireBytes(out, text.data(), text.size());
    return out;
}

DriverBytes CDriverCommands::Client(const tagDRV_HELLO_INFO& info, bool cleanStart)
{
    tagDRV_CLIENT_BLOCK block {};
    block.nLength = sizeof block;
    block.nProtocol = kDrvClientProtocol;
    WriteCp950Field(block.szBuild, info.strBuild);
    WriteCp950Field(block.szProduct, info.strProduct);
    block.nCleanStart = cleanStart ? 1 : 0;
    DriverBytes out = Numbered(DRV_CMD_CLIENT);
    AppendWire(out, block);
    return out;
}

DriverBytes CDriverCommands::Markets(const std::vector<CDriverStore::tagMARKET_ROW>& rows)
{
    const auto count = static_cast<std::int32_t>(rows.size());
    DriverBytes out = Numbered(DRV_CMD_MARKETS);
    AppendWire<std::int32_t>(out, static_cast<std::int32_t>(sizeof(tagDRV_MARKET_ENTRY)) * count + 9);
    AppendWire<std::int32_t>(out, count);
    for (const auto& row : rows) {
        tagDRV_MARKET_ENTRY entry {};
        WriteCp950Field(entry.szCode, row.strCode);
        WriteCp950Field(entry.szName, row.strName);
        WriteCp950Field(entry.szTypes, row.strTypes);
        AppendWire(out, entry);
    }
    out.push_back(0);
    return out;
}

DriverBytes CDriverCommands::Folders(const std::string& infoDir, const std::string& newsDir)
{
    tagDRV_FOLDER_BLOCK block {};
    block.nLength = sizeof block;
    block.nCount = 2;
    WriteCp950Field(block.szInfoDir, infoDir);
    WriteCp950Field(block.szNewsDir, newsDir);
    DriverBytes out = Numbered(DRV_CMD_FOLDERS);
    AppendWire(out, block);
    return out;
}

DriverBytes CDriverCommands::MarketCleared(const std::string& market)
{
    tagDRV_MARKET_CLEARED command {};
    command.nCommand = DRV_CMD_MARKET_CLEARED;
    WriteCp950Field(command.szMarket, market);
    DriverBytes out;
    AppendWire(out, command);
    return out;
}

DriverBytes CDriverCommands::PackagesWanted(const BYTE* body, int length)
{
    if (body == nullptr || length < 4 || length != 4 + 12 * body[3])
        return {};
    DriverBytes out = Numbered(DRV_CMD_PACKAGES_WANTED);
    AppendWireBytes(out, body, static_cast<std::size_t>(length));
    return out;
}

DriverBytes CDriverCommands::Backfill(int command, const BYTE* body, int length)
{
    constexpr int kBodyBytes = sizeof(tagDRV_BACKFILL) - 4;
    if (body == nullptr || length != kBodyBytes)
        return {};
    DriverBytes out = Numbered(command);
    AppendWireBytes(out, body, kBodyBytes);
    return out;
}

DriverBytes CDriverCommands::Request(int command, int kind, const void* payload, int length, int extra)
{
    if (length < 0 || (length > 0 && payload == nullptr))
        return {};
    const tagDRV_REQUEST_HEAD head {command, kind, extra};
    DriverBytes out;
    out.reserve(kDrvCmdRequestExtra + static_cast<std::size_t>(length));
    AppendWire(out, head);
    AppendWireBytes(out, payload, static_cast<std::size_t>(length));
    AppendWire<std::int32_t>(out, 0);
    return out;
}

DriverBytes CDriverCommands::TextRequest(const std::string& text)
{
    tagDRV_TEXT_REQUEST command {};
    command.nCommand = DRV_CMD_TEXT_REQUEST;
    WriteCp950Field(command.szText, text);
    DriverBytes out;
    AppendWire(out, command);
    return out;
}

DriverBytes CDriverCommands::QuoteRegistration(const std::string& code, int value, int key)
{
    tagDRV_QUOTE_REGISTRATION command {};
    command.nCommand = DRV_CMD_QUOTE_REGISTRATION;
    WriteCp950Field(command.szCode, code);
    command.nValue = value;
    command.nKey = key;
    DriverBytes out;
    AppendWire(out, command);
    return out;
}

tagDRV_REQUEST CDriverCommands::ShortRecord(const std::string& market, const std::string& code, int kind,
                                            LONGLONG first, LONGLONG last)
{
    tagDRV_REQUEST record {};
    WriteCp950Field(record.szMarket, market);
    WriteCp950Field(record.szCode, code);
    record.nKind = kind;
    record.nFirst = first;
    record.nLast = last;
    return record;
}

tagDRV_REQUEST_LONG CDriverCommands::LongRecord(const std::string& market, const std::string& code,
                                                const std::string& code2, int kind, LONGLONG first, LONGLONG last)
{
    tagDRV_REQUEST_LONG record {};
    WriteCp950Field(record.szMarket, market);
    WriteCp950Field(record.szCode, code);
    WriteCp950Field(record.szCode2, code2);
    record.nKind = kind;
    record.nFirst = first;
    record.nLast = last;
    return record;
}

tagDRV_LABEL_REQUEST CDriverCommands::LabelRecord(int tag, const std::string& label, int value)
{
    tagDRV_LABEL_REQUEST record {};
    record.nTag = tag;
    WriteCp950Field(record.szLabel, label);
    record.nValue = value;
    return record;
}
