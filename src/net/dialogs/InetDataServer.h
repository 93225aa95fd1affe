// CInetDataServer: the internet quote client's server list and connection settings for the
// whole run, kept in "HqOnline.ini" of the installation folder (section HQ_Server). Every value
// keeps its key and text in the file except the passwords (PWD, PWD_<i>, Proxy_PWD), which live
// in the user's registry store; one found in the file is taken from there and blanked at the
// next save. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "net/dialogs/ServerItem.h"
#include "platform/base/WinTypes.h"

class CIniFile;
class CRegistryStore;

class CInetDataServer {
public:
    static constexpr const char* kFileName = "HqOnline.ini";
    static constexpr const char* kSection = "HQ_Server";

    // The passwords go to the store, which must outlive the object.
    explicit CInetDataServer(CRegistryStore& secrets);
    virtual ~CInetDataServer() = default;

    // The installation folder (no trailing separator) that holds the file.
    void SetInstallFolder(const std::string& folder) { m_strInstallFolder = folder; }

    // Empties the list and reads the file; FALSE when it is missing or cannot be read (the other
    // fields keep their values). A damaged file (empty, cut, not INI text, a server count beyond
    // the addresses it holds) is set aside as ".err" with one message.
    BOOL Load();
    // Writes the settings and the list back. A missing file is created; one that exists but
    // cannot be read is left alone: FALSE, with GetError saying why.
    BOOL Save();
    const std::string& GetError() const { return m_strError; }

    // The current server's values; the defaults when the current index is outside the list.
    int GetServerType() const;
    std::string GetAddress() const;
    int GetPort() const;
    std::string GetUser() const;
    std::string GetPassword() const;

    std::string m_strFilePath;
    int m_nServerNum = 0;
    int m_nPort = 0;
    std::string m_strUser;
    std::string m_strPassword;
    int m_nCurServer = 0;
    int m_nUseDial = 0;
    int m_nSavePwd = 0;
    int m_nAutoConn = 0;
    int m_nCycleConn = 0;
    int m_nLaunchConn = 0;
    int m_nUseProxy = 0;
    int m_nProxyType = 0;
    std::string m_strProxyIP;
    int m_nProxyPort = 0;
    std::string m_strProxyUser;
    std::string m_strProxyPassword;
    std::vector<tagServerItem> m_arrServers;

private:
    const tagServerItem* CurrentServer() const;
    // Every server the count promises has its address: a file cut after the count has not.
    static bool NamesEveryServer(CIniFile& ini);
    void ReadServers(CIniFile& ini);
    // The file's password when it holds one, else the store's.
    std::string ReadSecret(CIniFile& ini, const std::string& name) const;
    // Keeps the password in the store and blanks a password line the file still has.
    bool WriteSecret(CIniFile& ini, const std::string& name, const std::string& password);
    bool WriteSecrets(CIniFile& ini);
    void WriteValues(CIniFile& ini);

    CRegistryStore& m_secrets;
    std::string m_strInstallFolder;
    std::string m_strError;
};
