/*
 * Checks how CInetDataServer loads and saves HqOnline.ini, with a CServerFolder per test that
 * holds the file and the password store. A test writes the INI text, loads an object from it,
 * changes and saves it, then compares the file's raw text, the store and a fresh load. Passwords
 * are followed apart from the rest, because saving empties them in the file and keeps them in the
 * store. The last tests put an unreadable or damaged file in place and check what is left on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "InetTestSupport.h"
#include "foundation/WholeFile.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "settings/OptionSecrets.h"

namespace {

using inettest::CServerFolder;
using inettest::Cp950Lines;

// What the program writes, with every password in the file blanked.
const std::string kFixture = Cp950Lines({
    "[HQ_Server]", "Server_Num=2", "UID=guest", "PWD=secret0", "PORT=7709", "Cur_Server=1", "Use_Dial=0",
    "Save_Pwd=1", "Auto_Conn=1", "Cycle_Conn=0", "Launch_Conn=1", "Use_Proxy=1", "Proxy_IP=10.1.1.1",
    "Proxy_Port=1080", "Proxy_Type=2", "Proxy_UID=px", "Proxy_PWD=pxpw", "Name_0=台北營業部",
    "Address_0=hq1.example.tw", "ServerType_0=0", "Port_0=8001", "UID_0=alice", "PWD_0=pa", "Name_1=高雄",
    "Address_1=10.2.3.4", "ServerType_1=1", "Port_1=8002", "UID_1=bob", "PWD_1=pb", "Memo=保留", "",
    "[Other]", "Key=值", ""});

// The store's name for a password is "HqOnline." plus its INI key, so "PWD_0" is read as
// "HqOnline.PWD_0". A password that is gone reads as empty.
std::string Secret(CRegistryStore& store, const char* name)
{
    return COptionSecrets(store).Read((std::string("HqOnline.") + name).c_str());
}

TEST(InetDataServer, LoadsEveryValueOfTheFile)
{
    CServerFolder folder;
    folder.WriteIni(kFixture);
    const CInetDataServer server = folder.Loaded();
    EXPECT_EQ(server.m_nServerNum, 2);
    EXPECT_EQ(server.m_strUser, "guest");
    EXPECT_EQ(server.m_strPassword, "secret0");
    EXPECT_EQ(server.m_nPort, 7709);
    // A zero-based index: 1 is the second server, 高雄.
    EXPECT_EQ(server.m_nCurServer, 1);
    EXPECT_EQ(server.m_nSavePwd, 1);
    EXPECT_EQ(server.m_nAutoConn, 1);
    EXPECT_EQ(server.m_nLaunchConn, 1);
    EXPECT_EQ(server.m_nUseProxy, 1);
    EXPECT_EQ(server.m_strProxyIP, "10.1.1.1");
    EXPECT_EQ(server.m_nProxyPort, 1080);
    EXPECT_EQ(server.m_nProxyType, 2);
    EXPECT_EQ(server.m_strProxyUser, "px");
    EXPECT_EQ(server.m_strProxyPassword, "pxpw");
    ASSERT_EQ(server.m_arrServers.size(), 2u);
    EXPECT_EQ(server.m_arrServers[0].strName, "台北營業部");
    EXPECT_EQ(server.m_arrServers[0].strAddress, "hq1.example.tw");
    EXPECT_EQ(server.m_arrServers[1].nType, 1);
    EXPECT_EQ(server.m_arrServers[1].strPassword, "pb");
}

TEST(InetDataServer, SaveKeepsEveryOtherLineAndMovesThePasswordsToTheStore)
{
    CServerFolder folder;
    folder.WriteIni(kFixture);
    CInetDataServer server = folder.Loaded();
    ASSERT_TRUE(server.Save()) << server.GetError();

    std::string expected = kFixture;
    // Builds the expected file from the fixture by cutting out the four password values and
    // leaving their keys. The line feed in front and the carriage return behind make the search
    // match whole lines, so "PWD=secret0" cannot be found inside a longer key.
    for (const char* line : {"PWD=secret0", "Proxy_PWD=pxpw", "PWD_0=pa", "PWD_1=pb"}) {
        const std::string text(line);
        const size_t at = expected.find("\n" + text + "\r");
        ASSERT_NE(at, std::string::npos) << line;
        // For "PWD_0=pa" the equals sign is at 5 and the text is 8 long: the cut starts 6
        // characters into the line and takes 8 - 5 - 1 = 2 of them, leaving "PWD_0=".
        expected.erase(at + 1 + text.find('=') + 1, text.size() - text.find('=') - 1);
    }
    // Compares the whole text, so the unknown "Memo" line, the "[Other]" section and the order of
    // the lines must survive a save too.
    EXPECT_EQ(folder.ReadIni(), expected);
    EXPECT_EQ(Secret(folder.Store(), "PWD"), "secret0");
    EXPECT_EQ(Secret(folder.Store(), "Proxy_PWD"), "pxpw");
    EXPECT_EQ(Secret(folder.Store(), "PWD_0"), "pa");
    EXPECT_EQ(Secret(folder.Store(), "PWD_1"), "pb");

    // The next run finds them in the store, and a second save changes nothing.
    CInetDataServer again = folder.Loaded();
    EXPECT_EQ(again.m_strPassword, "secret0");
    EXPECT_EQ(again.m_strProxyPassword, "pxpw");
    // The current server is number 1, so this is that server's own password and not the common
    // "secret0".
    EXPECT_EQ(again.GetPassword(), "pb");
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(folder.ReadIni(), expected);
    // A second store object opened on the same folder shows that the password can be read back
    // without the object that saved it.
    CRegistryStore reopened;
    reopened.Open(folder.Path());
    EXPECT_EQ(Secret(reopened, "PWD_0"), "pa");
}

TEST(InetDataServer, TheCurrentServersValuesFallBackToTheDefaults)
{
    struct tagCASE {
        const char* name;
        std::string ini;
        int type;
        std::string address;
        int port;
        std::string user;
        std::string password;
    };
    // The values without a number are the common ones, used where the current server has none of
    // its own.
    const std::string defaults = "[HQ_Server]\r\nUID=guest\r\nPWD=dflt\r\nPORT=7709\r\n";
    // Port 0 and empty texts count as not set, so 7709, "guest" and "dflt" take their place. With
    // an index outside the list, 3 or -1, the type is 0 and the address empty although server 0
    // has type 1 and "a.tw": no other server stands in for the current one.
    const tagCASE cases[] = {
        {"own values", defaults + "Server_Num=1\r\nServerType_0=1\r\nAddress_0=a.tw\r\nPort_0=8001\r\nUID_0=u\r\nPWD_0=p\r\n",
         1, "a.tw", 8001, "u", "p"},
        {"port 0", defaults + "Server_Num=1\r\nAddress_0=a.tw\r\nPort_0=0\r\nUID_0=u\r\nPWD_0=p\r\n", 0, "a.tw", 7709, "u", "p"},
        {"empty user and password", defaults + "Server_Num=1\r\nAddress_0=a.tw\r\nPort_0=8001\r\nUID_0=\r\nPWD_0=\r\n", 0,
         "a.tw", 8001, "guest", "dflt"},
        {"current beyond the list", defaults + "Server_Num=1\r\nCur_Server=3\r\nServerType_0=1\r\nAddress_0=a.tw\r\n", 0, "",
         7709, "guest", "dflt"},
        {"negative current", defaults + "Server_Num=1\r\nCur_Server=-1\r\nServerType_0=1\r\nAddress_0=a.tw\r\n", 0, "",
         7709, "guest", "dflt"},
        {"no servers", defaults, 0, "", 7709, "guest", "dflt"},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CServerFolder folder;
        folder.WriteIni(c.ini);
        const CInetDataServer server = folder.Loaded();
        EXPECT_EQ(server.GetServerType(), c.type);
        EXPECT_EQ(server.GetAddress(), c.address);
        EXPECT_EQ(server.GetPort(), c.port);
        EXPECT_EQ(server.GetUser(), c.user);
        EXPECT_EQ(server.GetPassword(), c.password);
    }
}

TEST(InetDataServer, TheSavedCountDecidesWhatTheNextLoadLists)
{
    CServerFolder folder;
    folder.WriteIni(kFixture);
    CInetDataServer server = folder.Loaded();
    // Only the list grows here; m_nServerNum is not touched, yet the file must say 3, so the count
    // written follows the list.
    server.m_arrServers.push_back({0, "新竹", "hq3.example.tw", 8003, "carol", "pc"});
    ASSERT_TRUE(server.Save());
    EXPECT_NE(folder.ReadIni().find("Server_Num=3\r\n"), std::string::npos);
    CInetDataServer grown = folder.Loaded();
    ASSERT_EQ(grown.m_arrServers.size(), 3u);
    EXPECT_EQ(grown.m_arrServers[2].strName, "新竹");
    EXPECT_EQ(grown.m_arrServers[2].strPassword, "pc");

    // Fewer servers: the lines of the dropped one stay in the file, unread; its password goes.
    grown.m_arrServers.pop_back();
    ASSERT_TRUE(grown.Save());
    // The file is in code page 950 and the literals below are UTF-8, so the text is converted
    // before the search.
    const std::string text = Cp950ToUtf8(folder.ReadIni());
    EXPECT_NE(text.find("Server_Num=2\r\n"), std::string::npos);
    EXPECT_NE(text.find("Name_2=新竹\r\n"), std::string::npos);
    EXPECT_EQ(folder.Loaded().m_arrServers.size(), 2u);
    EXPECT_EQ(Secret(folder.Store(), "PWD_2"), "");
}

TEST(InetDataServer, TheProxyValuesAreSavedOnlyWhileTheProxyIsUsed)
{
    CServerFolder folder;
    folder.WriteIni(kFixture);
    CInetDataServer server = folder.Loaded();
    server.m_nUseProxy = 0;
    // Changed along with switching the proxy off, to show that the new address is dropped and the
    // file's old one is still there when the proxy is used again.
    server.m_strProxyIP = "changed";
    ASSERT_TRUE(server.Save());
    const CInetDataServer again = folder.Loaded();
    EXPECT_EQ(again.m_nUseProxy, 0);
    EXPECT_EQ(again.m_strProxyIP, "10.1.1.1");
}

TEST(InetDataServer, AMissingFileLoadsNothingAndIsCreatedBySave)
{
    CServerFolder folder;
    CInetDataServer server(folder.Store());
    server.SetInstallFolder(folder.Path());
    // A missing file makes Load fail but does not block the Save below, unlike a file that exists
    // and cannot be read.
    EXPECT_FALSE(server.Load());
    EXPECT_TRUE(server.m_arrServers.empty());
    server.m_arrServers.push_back({1, "台中", "hq.example.tw", 8001, "dan", "pd"});
    ASSERT_TRUE(server.Save());
    // The whole new file: no proxy values, since the proxy is off, no common user, password or
    // port, and no "PWD_0" line, since that password is in the store.
    EXPECT_EQ(folder.ReadIni(), Cp950Lines({"[HQ_Server]", "Cur_Server=0", "Auto_Conn=0", "Cycle_Conn=0",
                                            "Launch_Conn=0", "Use_Proxy=0", "Server_Num=1", "ServerType_0=1",
                                            "Name_0=台中", "Address_0=hq.example.tw", "Port_0=8001", "UID_0=dan",
                                            ""}));
    EXPECT_EQ(Secret(folder.Store(), "PWD_0"), "pd");
}

TEST(InetDataServer, AFileThatCannotBeReadIsLeftAsItIs)
{
    CServerFolder folder;
    folder.WriteIni(kFixture);
    CInetDataServer server = folder.Loaded();
    // With an empty list, a save that went through would visibly lose both servers of the file.
    server.m_arrServers.clear();
    // File permissions do not stop the super-user, so this half is skipped for that user. The
    // permissions are given back before the file is read for the comparison.
    if (::geteuid() != 0) {
        ::chmod(folder.FilePath().c_str(), 0);
        EXPECT_FALSE(server.Load());
        EXPECT_FALSE(server.Save());
        EXPECT_FALSE(server.GetError().empty());
        ::chmod(folder.FilePath().c_str(), 0600);
        EXPECT_EQ(folder.ReadIni(), kFixture);
    }
    // Also for the super-user, who reads every file: a folder in the file's place.
    std::filesystem::remove(folder.FilePath());
    std::filesystem::create_directory(folder.FilePath());
    EXPECT_FALSE(server.Load());
    EXPECT_FALSE(server.Save());
    EXPECT_FALSE(server.GetError().empty());
    // The failed save must not have replaced the folder with a file.
    EXPECT_TRUE(std::filesystem::is_directory(folder.FilePath()));
}

}  // namespace

namespace {

// Empty, cut after the count, cut in a line, binary: the file goes aside with one message, the list
// is empty, and the next save makes a new file beside it.
TEST(InetDataServer, ADamagedFileIsSetAsideWithOneMessageAndTheListStartsEmpty)
{
    // In order: nothing at all; two servers announced but only the first present; an end in the
    // middle of "UID=guest", after "UID=g"; and control bytes, whose length is given as 4 because
    // a zero byte among them would end the string early.
    const std::string cases[] = {
        std::string(),
        kFixture.substr(0, kFixture.find("Name_1=")),
        kFixture.substr(0, kFixture.find("UID=guest") + 5),
        Cp950Lines({"[HQ_Server]", ""}) + std::string("\x01\x9F\x00\xFE", 4) + "\r\n",
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.size());
        // The sink is shared by the whole test program, so it is emptied for each case; otherwise
        // the count of one message would include the case before.
        GetRecordingUiSink().Clear();
        CServerFolder folder;
        folder.WriteIni(damaged);
        CInetDataServer server(folder.Store());
        server.SetInstallFolder(folder.Path());
        EXPECT_FALSE(server.Load());
        EXPECT_TRUE(server.m_arrServers.empty());
        ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
        EXPECT_EQ(GetRecordingUiSink().Calls()[0].text,
                  "HqOnline.ini 檔案損壞，網際網路報價伺服器清單與連線設定未能讀入，原檔已另存為 HqOnline.ini.err");
        std::string aside;
        // The copy must match the damaged text byte for byte, so that nothing the user had is
        // lost.
        EXPECT_TRUE(ReadWholeFile(folder.FilePath() + ".err", aside) && aside == damaged);
        server.m_arrServers.push_back({1, "台中", "hq.example.tw", 8001, "dan", ""});
        ASSERT_TRUE(server.Save());
        // Checked again after the save, which must leave the copy set aside untouched.
        EXPECT_TRUE(ReadWholeFile(folder.FilePath() + ".err", aside) && aside == damaged);
        EXPECT_EQ(folder.Loaded().m_arrServers.size(), 1u);
    }
}

}  // namespace
