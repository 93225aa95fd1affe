/*
 * Plays a small FTP server that offers the files below a root folder to a client under test. Serve
 * runs a control connection: it reads a line, logs it and passes verb and argument to Answer,
 * whose result says whether the session goes on. A transfer takes two commands, since EPSV or PASV
 * opens the listening socket from which Retrieve or Store then accepts the data link. What belongs
 * to one client sits in its session, while the command log is shared and guarded by m_lock.
 */
#include "platform/sys/tests/support/LoopbackFtpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackListen.h"

namespace {

// A client that never opens its data link costs a test ten seconds and a 425 reply, not a hang.
constexpr int kAcceptLimitMs = 10000;

// Gives an empty string for an empty file and also for one that cannot be opened.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

struct CLoopbackFtpServer::tagSESSION {
    // Borrowed from Serve's caller; the session never closes it.
    CLoopbackConnection* pControl = nullptr;
    std::string strUser;
    std::string strFolder;  // below the root, "" or "a/b"
    bool bLoggedIn = false;
    bool bProtected = false;
    int nPassive = -1;      // the passive data link's listening socket

    ~tagSESSION()
    {
        // Reached when a client asked for a passive port and left without a transfer.
        if (nPassive >= 0)
            ::close(nPassive);
    }
    void Reply(const std::string& line) const { pControl->Write(line + "\r\n"); }
    // The client's data link, over TLS when it asked for protection; null when none came.
    std::unique_ptr<CLoopbackConnection> AcceptData(const std::string& cert, const std::string& key)
    {
        pollfd p{nPassive, POLLIN, 0};
        const int fd = ::poll(&p, 1, kAcceptLimitMs) == 1 ? ::accept4(nPassive, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        ::close(nPassive);
        // A listening socket serves one transfer; -1 keeps the destructor from closing the same
        // number again.
        nPassive = -1;
        if (fd < 0)
            return nullptr;
        auto data = std::make_unique<CLoopbackConnection>(fd);
        if (bProtected && !data->StartTls(cert, key))
            return nullptr;
        return data;
    }
};

// The handler captures this, so the object must stay at its address while connections are served.
CLoopbackFtpServer::CLoopbackFtpServer(tagOPTIONS options)
    : m_options(std::move(options)), m_server([this](CLoopbackConnection& control) { Serve(control); })
{
}

std::string CLoopbackFtpServer::Server() const
{
    return "127.0.0.1:" + std::to_string(Port());
}

std::vector<std::string> CLoopbackFtpServer::Commands() const
{
    // Returns a copy made under the lock, because Serve may be appending while a test looks.
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_commands;
}

void CLoopbackFtpServer::Serve(CLoopbackConnection& control)
{
    tagSESSION session;
    session.pControl = &control;
    session.Reply("220 ready");
    // The loop ends when the client closes, stays silent until the time-out, or sends more than
    // ReadUntil's limit without a line end.
    for (std::string line; control.ReadUntil("\r\n", line);) {
        line.resize(line.size() - 2);
        {
            // Logged before the answer goes out, so a client that has its reply can count on
            // finding the command here. The lock is released first, so a slow transfer does not
            // block Commands.
            const std::lock_guard<std::mutex> lock(m_lock);
            m_commands.push_back(line);
        }
        // "CWD a" splits into "CWD" and "a". Without a blank, find gives npos and substr takes the
        // whole line as the verb.
        const size_t blank = line.find(' ');
        const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (!Answer(session, line.substr(0, blank), argument))
            return;
    }
}

// The order of the branches is the login rule: AUTH, USER and PASS work at once, and any other
// verb meets the bLoggedIn check before its own branch. Verbs are matched in upper case only.
bool CLoopbackFtpServer::Answer(tagSESSION& session, const std::string& verb, const std::string& argument)
{
    const bool tls = !m_options.strCertFile.empty();
    if (verb == "AUTH") {
        if (!tls) {
            session.Reply("502 no TLS here");
            return true;
        }
        // Must go out in plain text, since the client starts its handshake on this reply. A failed
        // handshake returns false and ends the session.
        session.Reply("234 go ahead");
        return session.pControl->StartTls(m_options.strCertFile, m_options.strKeyFile);
    }
    if (verb == "USER") {
        session.strUser = argument;
        session.Reply("331 password please");
    } else if (verb == "PASS") {
        // With no user configured, "anonymous" gets in with any password and other names are
        // turned away.
        session.bLoggedIn = m_options.strUser.empty()
                                ? session.strUser == "anonymous"
                                : session.strUser == m_options.strUser && argument == m_options.strPassword;
        session.Reply(session.bLoggedIn ? "230 logged in" : "530 login incorrect");
    } else if (!session.bLoggedIn) {
        session.Reply(verb == "QUIT" ? "221 bye" : "530 log in first");
        return verb != "QUIT";
    } else if (verb == "PBSZ" || verb == "TYPE") {
        session.Reply("200 ok");
    } else if (verb == "PROT") {
        session.bProtected = argument == "P";
        session.Reply("200 ok");
    } else if (verb == "PWD") {
        session.Reply("257 \"/" + session.strFolder + "\"");
    } else if (verb == "CWD") {
        // Folders are taken relative to the current one: "b" after "a" gives "a/b". The session
        // moves only if that folder exists.
        const std::string folder = session.strFolder.empty() ? argument : session.strFolder + "/" + argument;
        const bool exists = argument.find("..") == std::string::npos &&
                            std::filesystem::is_directory(m_options.strRoot + "/" + folder);
        if (exists)
            session.strFolder = folder;
        session.Reply(exists ? "250 ok" : "550 no such folder");
    } else if (verb == "EPSV" || verb == "PASV") {
        int port = 0;
        // Port 0 leaves the choice to the system, and the reply has to carry the number it picked.
        session.nPassive = ListenOnLoopback(0, &port);
        // EPSV carries the port whole, PASV as two bytes: 50000 becomes 195,80, because 195 * 256
        // + 80 = 50000.
        session.Reply(verb == "EPSV" ? "229 passive (|||" + std::to_string(port) + "|)"
                                     : "227 passive (127,0,0,1," + std::to_string(port / 256) + "," +
                                           std::to_string(port % 256) + ")");
    } else if (verb == "SIZE") {
        const std::string path = PathOf(session, argument);
        if (std::filesystem::is_regular_file(path))
            session.Reply("213 " + std::to_string(std::filesystem::file_size(path)));
        else
            session.Reply("550 no such file");
    } else if (verb == "RETR") {
        Retrieve(session, argument);
    } else if (verb == "STOR") {
        Store(session, argument);
    } else if (verb == "QUIT") {
        session.Reply("221 bye");
        return false;
    } else {
        session.Reply("502 not implemented");
    }
    return true;
}

void CLoopbackFtpServer::Retrieve(tagSESSION& session, const std::string& name)
{
    const std::string path = PathOf(session, name);
    // Checked before the 150 reply, so a missing file is refused without waiting for a data link.
    if (!std::filesystem::is_regular_file(path)) {
        session.Reply("550 no such file");
        return;
    }
    // Sent before the accept, as a client may hold back its TLS handshake on the data link until
    // it sees this.
    session.Reply("150 sending");
    auto data = session.AcceptData(m_options.strCertFile, m_options.strKeyFile);
    if (data == nullptr || !data->Write(ReadFile(path))) {
        session.Reply("425 no data link");
        return;
    }
    // FTP marks the end of a file by ending the data stream, so this comes before the 226 reply.
    data->ShutdownWrite();
    data->Close();
    session.Reply("226 done");
}

void CLoopbackFtpServer::Store(tagSESSION& session, const std::string& name)
{
    session.Reply("150 receiving");
    auto data = session.AcceptData(m_options.strCertFile, m_options.strKeyFile);
    if (data == nullptr) {
        session.Reply("425 no data link");
        return;
    }
    const std::string bytes = data->ReadToEnd();
    data->Close();
    // The temporary stream is flushed and closed at the end of this statement, so the file is on
    // disk in full before the client reads 226. A file of the same name is replaced.
    std::ofstream(PathOf(session, name), std::ios::binary) << bytes;
    session.Reply("226 done");
}

std::string CLoopbackFtpServer::PathOf(const tagSESSION& session, const std::string& name) const
{
    // With root "/r", folder "a/b" and name "f" this gives "/r/a/b/f"; with an empty folder,
    // "/r/f".
    return m_options.strRoot + "/" + (session.strFolder.empty() ? "" : session.strFolder + "/") + name;
}
