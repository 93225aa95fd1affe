// The trading login's server list: TradeAddr2.xml, its settings and rows, the remembered client
// ids, the proxy password's move to the registry store, and the newer list.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/AppIni.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/VersionText.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/sys/UiService.h"
#include "foundation/SetAsideFile.h"
#include "trading/broker/dialogs/LoginDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/TrustData.h"

namespace {

constexpr UINT WM_TRADE_LIST_DOWNLOADED = WM_USER + 300;
// RowsOf tries these in order: with both "Item" and "ShortItem" under the root, only the "Item"
// rows are read.
constexpr std::array<const char*, 4> kRowNames = {"item", "Item", "ShortItem", "Table"};
// ReadRow and AcceptsNewList pass over rows with another id; the match is exact, case included.
constexpr std::array<const char*, 4> kListedIds = {"TallowSimu", "TallowSimu1", "Tallow", "Tallow1"};
// The settings of the root that are the user's own, never a downloaded list's.
constexpr std::array<const char*, 7> kUserSettings = {"curSel",    "saveClientID", "proxyType", "proxyHost",
                                                      "proxyPort", "proxyUser",    "proxyPass"};
constexpr const char* kRememberedIds = "DefaultClientID";
constexpr int kMaxPort = 65535;

bool IsListed(const std::string& id)
{
    for (const char* listed : kListedIds)
        if (id == listed) return true;
    return false;
}

// Decimal as the file writes it; a text that is no number reads 0.
int ReadInt(const char* text)
{
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// A missing node or child gives an empty string, since pugixml's null handles can be read, so
// callers need no check of their own.
std::string ChildText(pugi::xml_node node, const char* name)
{
    return node.child(name).text().as_string();
}

pugi::xml_node Child(pugi::xml_node node, const char* name)
{
    pugi::xml_node child = node.child(name);
    return child ? child : node.append_child(name);
}

CLoginDlg::SrvInfo ReadServer(pugi::xml_node row)
{
    CLoginDlg::SrvInfo server;
    server.name = ChildText(row, "name");
    server.addr = ChildText(row, "addr");
    server.port = ReadInt(row.child("port").text().as_string());
    server.addr1 = ChildText(row, "addr1");
    server.port1 = ReadInt(row.child("port1").text().as_string());
    server.id = ChildText(row, "id");
    server.IsSimu = ReadInt(row.child("IsSimu").text().as_string());
    return server;
}

// The rows are the returned node and its siblings of the same name, which is why loops step with
// next_sibling(first.name()). Without a known row name the node is null and those loops run zero
// times.
pugi::xml_node RowsOf(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    for (const char* name : kRowNames)
        if (pugi::xml_node row = root.child(name)) return row;
    return {};
}

// Takes 1 to 65535, with white space around it allowed: "080" passes as 80, while "0", "65536" and
// "+80" fail. The five-character limit keeps the number within what atoi can hold.
bool IsPort(const std::string& text)
{
    const std::string trimmed = TrimWhiteStd(text);
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string::npos || trimmed.size() > 5)
        return false;
    const int port = std::atoi(trimmed.c_str());
    return port >= 1 && port <= kMaxPort;
}

bool SameAddresses(const CLoginDlg::SrvInfo& a, const CLoginDlg::SrvInfo& b)
{
    return a.addr == b.addr && a.port == b.port && a.addr1 == b.addr1 && a.port1 == b.port1;
}

std::string DocumentText(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace

std::string CLoginDlg::ListPath()
{
    return MapPath(GetAppDir()) + "/" + kListFileName;
}

// A file that is there but does not read is kept aside with one message, and the list starts
// empty.
void CLoginDlg::LoadListFile()
{
    m_doc.reset();
    const std::string path = ListPath();
    // A missing file is no error: the document stays empty, and RootNode makes a root when one is
    // needed.
    if (!CFile::Exists(path))
        return;
    std::string text;
    if (!ReadWholeFile(path, text) || !m_doc.load_string(text.c_str()) || !m_doc.document_element()) {
        m_doc.reset();
        SetAsideDamagedFile(path, "交易伺服器清單與代理設定");
    }
}

// RootNode is called for its side effect: an empty document would be written without a root
// element, and LoadListFile would then set the file aside as damaged.
bool CLoginDlg::SaveListFile()
{
    RootNode();
    return WriteWholeFile(ListPath(), DocumentText(m_doc));
}

pugi::xml_node CLoginDlg::RootNode()
{
    pugi::xml_node root = m_doc.document_element();
    return root ? root : m_doc.append_child("TradeAddr");
}

// The document's value wins; without one, the member's present value goes into the document as the
// default. It reaches the disk only through SaveListFile.
void CLoginDlg::ReadTextSetting(const char* name, std::string& value)
{
    pugi::xml_node root = RootNode();
    if (pugi::xml_node child = root.child(name))
        value = child.text().as_string();
    else
        root.append_child(name).text().set(value.c_str());
}

void CLoginDlg::ReadIntSetting(const char* name, int& value)
{
    pugi::xml_node root = RootNode();
    if (pugi::xml_node child = root.child(name))
        value = ReadInt(child.text().as_string());
    else
        root.append_child(name).text().set(std::to_string(value).c_str());
}

void CLoginDlg::SetRootText(const char* name, const std::string& value)
{
    Child(RootNode(), name).text().set(value.c_str());
}

pugi::xml_node CLoginDlg::FirstRow() const
{
    return RowsOf(m_doc);
}

// A password the file still holds goes into the registry store and leaves the file; without
// one, the store's is in force.
void CLoginDlg::TakeProxyPassword()
{
    // Created when missing, so that KeepUserSettings finds a proxyPass in the old document and
    // replaces a downloaded one with it.
    pugi::xml_node pass = Child(RootNode(), "proxyPass");
    const std::string inFile = TrimWhiteStd(pass.text().as_string());
    if (inFile.empty()) {
        CBCGPRegImpl registry;
        std::string stored;
        if (registry.Open(kOrderLinkKey, FALSE) && registry.ReadString(kProxyPasswordValue, stored))
            m_proxy.strPassword = stored;
        return;
    }
    m_proxy.strPassword = inFile;
    // The file's copy is cleared only after the registry took the password. If storing fails, the
    // file keeps it and the next load tries again.
    if (StoreProxyPassword(inFile)) {
        pass.text().set("");
        SaveListFile();
    }
}

// An empty password leaves no value behind (none there is as good).
bool CLoginDlg::StoreProxyPassword(const std::string& password)
{
    CBCGPRegImpl registry;
    if (!registry.Open(kOrderLinkKey, TRUE))
        return false;
    if (password.empty()) {
        registry.DeleteValue(kProxyPasswordValue);
        return true;
    }
    return registry.WriteString(kProxyPasswordValue, password.c_str()) != FALSE;
}

// Rebuilds the dialog's state from m_doc, so it also serves after a new list has replaced the
// document. The password is taken before ApplyProxy so that the proxy gets it. m_servers and the
// combo box are emptied and filled together, because the selected index counts in both.
void CLoginDlg::LoadServerList()
{
    m_servers.clear();
    ReadTextSetting("curSel", m_strCurSel);
    ReadIntSetting("saveClientID", m_nRemember);
    ReadIntSetting("proxyType", m_proxy.nType);
    ReadTextSetting("proxyHost", m_proxy.strHost);
    ReadIntSetting("proxyPort", m_proxy.nPort);
    ReadTextSetting("proxyUser", m_proxy.strUser);
    m_proxy.strUser = TrimWhiteStd(m_proxy.strUser);
    TakeProxyPassword();
    ApplyProxy();
    m_cbServer.ResetContent();
    int nSelected = -1;
    const pugi::xml_node first = FirstRow();
    for (pugi::xml_node row = first; row; row = row.next_sibling(first.name()))
        ReadRow(row, static_cast<int>(m_servers.size()), nSelected);
    // A curSel that names no listed server falls back to the first one; with no servers, -1 leaves
    // the box without a selection.
    if (nSelected < 0 && !m_servers.empty())
        nSelected = 0;
    m_cbServer.SetCurSel(nSelected);
    // SetCurSel sends no selection notification, so the handler is called directly.
    OnServerChange();
    UpdateData(FALSE);
}

// nIndex is the position the row gets if it is listed: the caller passes m_servers.size() before
// the push, so skipped rows leave no gap.
void CLoginDlg::ReadRow(pugi::xml_node row, int nIndex, int& rSelected)
{
    const SrvInfo server = ReadServer(row);
    if (!IsListed(server.id))
        return;
    m_servers.push_back(server);
    if (m_strCurSel.empty())
        m_strCurSel = server.name;
    if (m_strCurSel == server.name) {
        rSelected = nIndex;
        TakeServer(server);
        if (pugi::xml_node remembered = row.child(kRememberedIds)) {
            for (std::size_t i = 0; i < m_rememberedIds.size(); ++i)
                m_rememberedIds[i] = ChildText(remembered, ("C" + std::to_string(i)).c_str());
            if (m_nRemember != 0)
                m_strClientId = m_rememberedIds[static_cast<std::size_t>(CurrentSlot())];
        }
    }
    m_cbServer.AddString(server.name.c_str());
}

// Writes the slot's id to every row with the current company id, since several rows may share one.
// nSlot must be a valid index of m_rememberedIds. Only m_doc changes until SaveListFile runs.
void CLoginDlg::SaveDefaultClientId(int nSlot)
{
    const pugi::xml_node first = FirstRow();
    const std::string slotName = "C" + std::to_string(nSlot);
    for (pugi::xml_node row = first; row; row = row.next_sibling(first.name())) {
        if (ChildText(row, "id") != m_strCompanyId)
            continue;
        Child(Child(row, kRememberedIds), slotName.c_str())
            .text()
            .set(m_rememberedIds[static_cast<std::size_t>(nSlot)].c_str());
    }
}

// Unticked, the slot's client id is kept nowhere.
void CLoginDlg::ForgetDefaultClientId(int nSlot)
{
    // Not limited to the current company: the slot's element leaves each row that has remembered
    // ids.
    const pugi::xml_node first = FirstRow();
    const std::string slotName = "C" + std::to_string(nSlot);
    for (pugi::xml_node row = first; row; row = row.next_sibling(first.name()))
        if (pugi::xml_node remembered = row.child(kRememberedIds))
            remembered.remove_child(slotName.c_str());
}

// A result file left from earlier is removed first. m_http posts WM_TRADE_LIST_DOWNLOADED to this
// window when the transfer ends; an empty address starts nothing, and the current list stays.
void CLoginDlg::StartDownload()
{
    std::remove((MapPath(GetAppDir()) + "/" + kDownloadFileName).c_str());
    m_http.Download(GetAppIniString(kListUrlSection, kListUrlKey), GetSafeHwnd(), WM_TRADE_LIST_DOWNLOADED);
}

LRESULT CLoginDlg::OnListDownloaded(WPARAM, LPARAM)
{
    std::string body, errorText;
    if (m_http.TakeResult(body, errorText))
        OnServerListDownloaded(body);
    return 0;
}

// Complete rows only: a row the combo box would list needs a name, an address and a port.
bool CLoginDlg::AcceptsNewList(const pugi::xml_document& list) const
{
    const pugi::xml_node first = RowsOf(list);
    for (pugi::xml_node row = first; row; row = row.next_sibling(first.name())) {
        if (!IsListed(ChildText(row, "id")))
            continue;
        if (TrimWhiteStd(ChildText(row, "name")).empty() || TrimWhiteStd(ChildText(row, "addr")).empty() ||
            !IsPort(ChildText(row, "port")))
            return false;
    }
    // An equal version is refused too, so downloading the same list again neither asks nor writes
    // anything.
    const std::string current = ChildText(m_doc.document_element(), "version");
    return CompareVersionText(ChildText(list.document_element(), "version"), current) > 0;
}

// The list decides where the password goes: a server of the same name at another address
// is taken only when the user agrees.
bool CLoginDlg::ConfirmChangedServers(const pugi::xml_document& list) const
{
    std::string changed;
    const pugi::xml_node first = RowsOf(list);
    for (pugi::xml_node row = first; row; row = row.next_sibling(first.name())) {
        const SrvInfo server = ReadServer(row);
        // New rows are compared by name with the servers now loaded. One changed server is enough
        // for the question, and a "no" drops the whole list.
        for (const SrvInfo& known : m_servers)
            if (known.name == server.name && !SameAddresses(known, server)) changed += "\n" + server.name;
    }
    if (changed.empty())
        return true;
    const std::string question = "新的伺服器清單變更了以下伺服器的位址：" + changed + "\n是否採用新的清單？";
    return AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The user's choices and remembered client ids stay: a list from the web brings servers only.
void CLoginDlg::KeepUserSettings(pugi::xml_document& list)
{
    pugi::xml_node root = list.document_element();
    const pugi::xml_node oldRoot = m_doc.document_element();
    // A setting missing from the old document would leave the new list's element in place.
    // LoadServerList creates all seven, so it must have run before.
    for (const char* name : kUserSettings) {
        if (!oldRoot.child(name))
            continue;
        root.remove_child(name);
        root.append_copy(oldRoot.child(name));
    }
    const pugi::xml_node first = RowsOf(list);
    const pugi::xml_node oldFirst = RowsOf(m_doc);
    for (pugi::xml_node row = first; row; row = row.next_sibling(first.name())) {
        // Removed even when no old row matches, so ids that came with the download are not kept.
        row.remove_child(kRememberedIds);
        for (pugi::xml_node old = oldFirst; old; old = old.next_sibling(oldFirst.name()))
            if (ChildText(old, "name") == ChildText(row, "name") && old.child(kRememberedIds)) {
                row.append_copy(old.child(kRememberedIds));
                // The first old row with ids wins; without the break, a second old row of the same
                // name would add another element.
                break;
            }
    }
}

// The question comes last, so the user is asked only about a list that parses, has complete rows
// and is newer.
void CLoginDlg::OnServerListDownloaded(const std::string& text)
{
    std::remove((MapPath(GetAppDir()) + "/" + kDownloadFileName).c_str());
    pugi::xml_document list;
    if (!list.load_string(text.c_str()) || !list.document_element() || !AcceptsNewList(list) ||
        !ConfirmChangedServers(list))
        return;
    // Must come before the reset, which replaces m_doc, the source of the settings to keep. Saving
    // after LoadServerList also writes the defaults it filled in.
    KeepUserSettings(list);
    m_doc.reset(list);
    LoadServerList();
    SaveListFile();
}
