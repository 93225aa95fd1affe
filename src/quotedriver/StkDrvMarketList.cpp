// CSTKDRV: the market definitions the quote server changes: the market upgrade script (code
// 1032), imported by the program's registry importer once the user agrees, and the
// authoritative list of a market's securities (code 771), which removes the unlisted ones.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "app/SettingsKeys.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/CodeConvert.h"
#include "foundation/DebugOutput.h"
#include "foundation/WholeFile.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinMessages.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kBuildValue = "Build";
constexpr const char* kUpgradeScript = "\\data\\Markets.reg";
constexpr std::size_t kMaxScriptBytes = 4u << 20;
constexpr const char* kUpgradeQuestion = "系統已升級,需退出系統重新啟動使更改生效\r\n是否現在退出系統?";
constexpr const char* kUpgradeRefused = "市場設定升級檔有誤,未能匯入,系統未作更改.";

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A key name as the script's build key is looked for: without its quotes, in upper case.
std::string CleanKeyName(const std::string& name)
{
    std::string clean;
    for (const char c : name)
        if (c != '"') clean += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return clean;
}

// A value without the quotes around it, as the profile reader gives it.
std::string ProfileValue(std::string value)
{
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// The script read as an INI file: the value of the first key named BUILD of a section, from
// the first section where it is not 0; 0 without one.
int ScriptBuild(const std::string& text)
{
    bool inSection = false;
    bool sectionDone = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.starts_with("[")) {
            inSection = true;
            sectionDone = false;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || sectionDone || equals == std::string::npos || CleanKeyName(Trim(line.substr(0, equals))) != "BUILD")
            continue;
        sectionDone = true;
        if (const int build = std::atoi(ProfileValue(line.substr(equals + 1)).c_str()); build != 0)
            return build;
    }
    return 0;
}

}  // namespace

void CSTKDRV::OnMarketUpgrade()
{
    std::string stamp = "0";
    CRegistryStore::CurrentUser().ReadString(kSystemKey, kBuildValue, stamp);
    const std::string path = InstallDir() + kUpgradeScript;
    std::string bytes;
    std::string text;
    if (!ReadWholeFile(path, bytes, kMaxScriptBytes) || !TextFileToUtf8(bytes, text))
        return;
    const int build = ScriptBuild(text);
    // Builds compare as numbers.
    if (build == 0 || std::atoi(stamp.c_str()) >= build)
        return;
    if (m_entries.importRegistryScript.IsEmpty()) {
        OutputDebugLine("Driver market upgrade " + std::to_string(build) + ": no registry importer; not applied");
        return;
    }
    if (AfxMessageBox(kUpgradeQuestion, MB_YESNO) != IDYES)
        return;
    if (!m_entries.importRegistryScript.FirstTrue(path)) {
        OutputDebugLine("Driver market upgrade " + std::to_string(build) + ": the script was refused");
        AfxMessageBox(kUpgradeRefused, MB_OK);
        return;
    }
    if (HWND wnd = m_pHost ? m_pHost->GetMainWnd() : m_hMainWnd)
        ::PostMessage(wnd, WM_CLOSE, 0, 0);
}

// A list that names none of the market's securities is refused: it would empty the market.
void CSTKDRV::OnMarketStockList(const std::string& xml)
{
    CStkData* store = GetStkData();
    CAdvMarkupMSXML doc;
    CStkMarket* market = store && doc.SetDoc(xml) && doc.FindElem("Market") ? store->FindMarket(doc.GetAttrib("nam")) : nullptr;
    if (!market) {
        OutputDebugLine("Driver market list: not a list of a known market; nothing removed");
        return;
    }
    std::set<StkHandle> listed;
    if (doc.IntoTable()) {
        do {
            if (StkHandle stk = store->FindStkInMarket(doc.GetData(), market)) listed.insert(std::move(stk));
        } while (doc.NextItem());
    }
    if (listed.empty()) {
        OutputDebugLine("Driver market list of " + market->GetMarketCode() + " names none of its securities; refused");
        return;
    }
    CStkBlock* shown = m_pHost ? m_pHost->GetShownBlock() : nullptr;
    bool shownChanged = false;
    int removed = 0;
    const StkArray securities = market->GetStks();  // each removal shortens the market's own list
    for (const StkHandle& stk : securities) {
        if (listed.contains(stk)) continue;
        if (shown && shown->FindStk(stk) >= 0) {
            shown->RemoveStk(stk);
            shownChanged = true;
        }
        store->RemoveStk(stk);
        ++removed;
    }
    if (shownChanged) shown->Save(false);
    if (removed == 0) return;
    OutputDebugLine("Driver market list of " + market->GetMarketCode() + ": " + std::to_string(removed) +
                    " securities removed");
    BroadcastStkReload({EStkReload::listReload});
}
