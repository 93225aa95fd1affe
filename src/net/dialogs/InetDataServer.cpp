/*
 * Moves the server list and connection settings between memory, an INI file and the registry
 * store. Load checks the whole file before it takes a value, then reads the shared settings, then
 * the servers, which fall back on them. Save goes the other way: values into the INI object,
 * passwords into the store, and the file last. The getters read through the current index, so they
 * follow a change to the list or the index at once.
 */
#include "net/dialogs/InetDataServer.h"

#include <algorithm>

#include "app/IniFile.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"
#include "settings/OptionSecrets.h"

namespace {

constexpr const char* kSecretPrefix = "HqOnline.";
constexpr const char* kUnreadable = "HqOnline.ini cannot be read; it was left as it is.";
constexpr const char* kSecretsFailed = "The passwords could not be kept in the registry store.";
constexpr const char* kServersLost = "網際網路報價伺服器清單與連線設定";

// Indexed("Address", 0) gives "Address_0", the key of the first server.
std::string Indexed(const char* name, int i)
{
    return std::string(name) + "_" + std::to_string(i);
}

std::string SecretName(const std::string& name)
{
    return kSecretPrefix + name;
}

}  // namespace

CInetDataServer::CInetDataServer(CRegistryStore& secrets) : m_secrets(secrets) {}

// A failed load leaves the list empty but m_nServerNum at its earlier value, which is why
// CurrentServer checks the list's size as well.
BOOL CInetDataServer::Load()
{
    m_arrServers.clear();
    m_strFilePath = m_strInstallFolder + "\\" + kFileName;
    std::string bytes;
    // A file that is missing or cannot be opened returns here and is not set aside; that is for a
    // file whose content was read and found damaged.
    if (!CFile::Exists(m_strFilePath) || !ReadWholeFile(m_strFilePath, bytes))
        return FALSE;
    CIniFile ini(m_strFilePath);
    // The order matters: NamesEveryServer looks into the parsed section, so it runs after ReadFile
    // has succeeded.
    if (!CIniFile::IsWholeText(bytes) || !ini.ReadFile() || !NamesEveryServer(ini)) {
        SetAsideDamagedFile(m_strFilePath, kServersLost);
        return FALSE;
    }
    m_nServerNum = ini.GetValueI(kSection, "Server_Num");
    m_strUser = ini.GetValue(kSection, "UID");
    m_strPassword = ReadSecret(ini, "PWD");
    m_nPort = ini.GetValueI(kSection, "PORT");
    m_nCurServer = ini.GetValueI(kSection, "Cur_Server");
    m_nUseDial = ini.GetValueI(kSection, "Use_Dial");
    m_nSavePwd = ini.GetValueI(kSection, "Save_Pwd");
    m_nAutoConn = ini.GetValueI(kSection, "Auto_Conn");
    m_nCycleConn = ini.GetValueI(kSection, "Cycle_Conn");
    m_nLaunchConn = ini.GetValueI(kSection, "Launch_Conn");
    m_nUseProxy = ini.GetValueI(kSection, "Use_Proxy");
    m_strProxyIP = ini.GetValue(kSection, "Proxy_IP");
    m_nProxyPort = ini.GetValueI(kSection, "Proxy_Port");
    m_nProxyType = ini.GetValueI(kSection, "Proxy_Type");
    m_strProxyUser = ini.GetValue(kSection, "Proxy_UID");
    m_strProxyPassword = ReadSecret(ini, "Proxy_PWD");
    // Comes after the shared port, user and password are read, since ReadServers fills the gaps of
    // a server from them.
    ReadServers(ini);
    m_nServerNum = static_cast<int>(m_arrServers.size());
    return TRUE;
}

bool CInetDataServer::NamesEveryServer(CIniFile& ini)
{
    // With Server_Num=3 and just Address_0 and Address_1 present, the lookup of Address_2 fails
    // and the file counts as damaged. A count of 0 passes, as the loop does not run.
    const int count = ini.GetValueI(kSection, "Server_Num");
    const int key = ini.FindKey(kSection);
    if (count < 0 || count > std::max(ini.GetNumValues(kSection), 0))
        return false;
    for (int i = 0; i < count; ++i)
        if (ini.FindValue(key, Indexed("Address", i)) < 0)
            return false;
    return true;
}

void CInetDataServer::ReadServers(CIniFile& ini)
{
    // A damaged count cannot make the start-up list millions of servers: a server the file
    // names has at least one line of its own.
    const int count = std::min(m_nServerNum, std::max(ini.GetNumValues(kSection), 0));
    for (int i = 0; i < count; ++i) {
        tagServerItem item;
        item.strName = ini.GetValue(kSection, Indexed("Name", i));
        item.strAddress = ini.GetValue(kSection, Indexed("Address", i));
        item.nType = ini.GetValueI(kSection, Indexed("ServerType", i));
        item.nPort = ini.GetValueI(kSection, Indexed("Port", i));
        // Port 0 stands for no port of its own: with PORT=8000 such a server gets 8000. The next
        // Save writes that filled-in value as the server's own.
        if (item.nPort == 0) item.nPort = m_nPort;
        item.strUser = ini.GetValue(kSection, Indexed("UID", i));
        if (item.strUser.empty()) item.strUser = m_strUser;
        item.strPassword = ReadSecret(ini, Indexed("PWD", i));
        if (item.strPassword.empty()) item.strPassword = m_strPassword;
        m_arrServers.push_back(std::move(item));
    }
}

BOOL CInetDataServer::Save()
{
    m_strError.clear();
    m_strFilePath = m_strInstallFolder + "\\" + kFileName;
    CIniFile ini(m_strFilePath);
    // An existing file is read first so that keys WriteValues does not set keep their text when
    // the file is written again.
    if (CFile::Exists(m_strFilePath) && !ini.ReadFile()) {
        m_strError = kUnreadable;
        return FALSE;
    }
    // Taken before WriteValues puts the new count over it; the clean-up of removed servers below
    // needs the old one.
    const int oldCount = ini.GetValueI(kSection, "Server_Num");
    WriteValues(ini);
    // The passwords reach the store before the file loses them.
    if (!WriteSecrets(ini)) {
        m_strError = kSecretsFailed;
        return FALSE;
    }
    COptionSecrets secrets(m_secrets);
    // Going from 5 servers to 3 writes empty text over the stored PWD_3 and PWD_4, so that a later
    // server at that index does not inherit a removed one's password.
    for (int i = m_nServerNum; i < oldCount; ++i)
        secrets.Write(SecretName(Indexed("PWD", i)).c_str(), std::string());
    // The flush comes before WriteFile: if the store fails, the file on disk still holds what it
    // held.
    if (!secrets.Flush()) {
        m_strError = kSecretsFailed;
        return FALSE;
    }
    if (!ini.WriteFile()) {
        m_strError = ini.GetError();
        return FALSE;
    }
    return TRUE;
}

void CInetDataServer::WriteValues(CIniFile& ini)
{
    ini.SetValueI(kSection, "Cur_Server", m_nCurServer);
    ini.SetValueI(kSection, "Auto_Conn", m_nAutoConn);
    ini.SetValueI(kSection, "Cycle_Conn", m_nCycleConn);
    ini.SetValueI(kSection, "Launch_Conn", m_nLaunchConn);
    ini.SetValueI(kSection, "Use_Proxy", m_nUseProxy);
    // With the proxy off, its address, port, type and user are not written, and the file keeps the
    // earlier ones for the next time it is switched on.
    if (m_nUseProxy != 0) {
        ini.SetValue(kSection, "Proxy_IP", m_strProxyIP);
        ini.SetValueI(kSection, "Proxy_Port", m_nProxyPort);
        ini.SetValueI(kSection, "Proxy_Type", m_nProxyType);
        ini.SetValue(kSection, "Proxy_UID", m_strProxyUser);
    }
    // The list is the source of the count. WriteSecrets and the clean-up in Save loop up to this
    // field, so WriteValues has to run before them.
    m_nServerNum = static_cast<int>(m_arrServers.size());
    ini.SetValueI(kSection, "Server_Num", m_nServerNum);
    for (int i = 0; i < m_nServerNum; ++i) {
        const tagServerItem& item = m_arrServers[i];
        ini.SetValueI(kSection, Indexed("ServerType", i), item.nType);
        ini.SetValue(kSection, Indexed("Name", i), item.strName);
        ini.SetValue(kSection, Indexed("Address", i), item.strAddress);
        ini.SetValueI(kSection, Indexed("Port", i), item.nPort);
        ini.SetValue(kSection, Indexed("UID", i), item.strUser);
    }
}

bool CInetDataServer::WriteSecrets(CIniFile& ini)
{
    // The first failure ends the run: && skips the proxy password, and kept stops the loop over
    // the servers.
    bool kept = WriteSecret(ini, "PWD", m_strPassword) && WriteSecret(ini, "Proxy_PWD", m_strProxyPassword);
    for (int i = 0; kept && i < m_nServerNum; ++i)
        kept = WriteSecret(ini, Indexed("PWD", i), m_arrServers[i].strPassword);
    return kept;
}

std::string CInetDataServer::ReadSecret(CIniFile& ini, const std::string& name) const
{
    // A line blanked by WriteSecret reads as empty here and so leads to the store.
    const std::string inFile = ini.GetValue(kSection, name);
    return inFile.empty() ? COptionSecrets(m_secrets).Read(SecretName(name).c_str()) : inFile;
}

bool CInetDataServer::WriteSecret(CIniFile& ini, const std::string& name, const std::string& password)
{
    if (!COptionSecrets(m_secrets).Write(SecretName(name).c_str(), password))
        return false;
    // The key is looked up first so that a file without the password line does not gain an empty
    // one.
    if (ini.FindValue(ini.FindKey(kSection), name) >= 0)
        ini.SetValue(kSection, name, std::string(), FALSE);
    return true;
}

// The pointer goes into m_arrServers and is good until the list changes. Null makes the getters
// fall back: the shared port, user and password, but type 0 and an empty address.
const tagServerItem* CInetDataServer::CurrentServer() const
{
    if (m_nCurServer < 0 || m_nCurServer >= m_nServerNum || m_nCurServer >= static_cast<int>(m_arrServers.size()))
        return nullptr;
    return &m_arrServers[m_nCurServer];
}

int CInetDataServer::GetServerType() const
{
    const tagServerItem* item = CurrentServer();
    return item ? item->nType : 0;
}

std::string CInetDataServer::GetAddress() const
{
    const tagServerItem* item = CurrentServer();
    return item ? item->strAddress : std::string();
}

int CInetDataServer::GetPort() const
{
    const tagServerItem* item = CurrentServer();
    return item ? item->nPort : m_nPort;
}

std::string CInetDataServer::GetUser() const
{
    const tagServerItem* item = CurrentServer();
    return item ? item->strUser : m_strUser;
}

std::string CInetDataServer::GetPassword() const
{
    const tagServerItem* item = CurrentServer();
    return item ? item->strPassword : m_strPassword;
}
