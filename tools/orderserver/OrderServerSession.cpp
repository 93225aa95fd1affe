#include "OrderServerSession.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "OrderServerCodec.h"
#include "OrderServerRecord.h"
#include "platform/base/CodePage.h"
#include "platform/sys/tests/support/LoopbackConnection.h"

namespace {

constexpr int kPieceGapMs = 100;
constexpr int kSessionKeyFunction = 100;

std::string Unhex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

int Number(const std::vector<std::string>& words, std::size_t i, int nDefault)
{
    return i < words.size() ? std::atoi(words[i].c_str()) : nDefault;
}

std::string FileText(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The "|"-separated fields of a request text.
std::vector<std::string> Fields(const std::string& strText)
{
    std::vector<std::string> fields;
    std::istringstream in(strText);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(field);
    return fields;
}

void Sleep(int nMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(nMs));
}

}  // namespace

COrderServerSession::COrderServerSession(CLoopbackConnection& connection, const tagORDER_SERVER_SETUP& setup,
                                         int nNumber)
    : m_connection(connection), m_setup(setup), m_nNumber(nNumber)
{
}

void COrderServerSession::Run()
{
    const std::string number = std::to_string(m_nNumber);
    m_setup.pRecord->Line("connect " + number);
    bool going = Play(m_setup.pScript->OnConnect(m_nNumber), {});
    tagREQUEST request;
    while (going && ReadRequest(request)) {
        if (const ScriptActions* pActions = m_setup.pScript->OnRequest(request.nFunction))
            going = Play(*pActions, request);
    }
    m_setup.pRecord->Line("closed " + number);
}

bool COrderServerSession::Play(const ScriptActions& actions, const tagREQUEST& request)
{
    for (const tagSCRIPT_ACTION& action : actions) {
        if (!PlayOne(action, request))
            return false;
    }
    return Flush(1);
}

bool COrderServerSession::PlayOne(const tagSCRIPT_ACTION& action, const tagREQUEST& request)
{
    const std::string& verb = action.strVerb;
    const auto& words = action.words;
    if (verb == "key") {
        const std::string key = action.strRest.empty() ? m_setup.strSessionKey : Utf8ToCp950(action.strRest);
        m_pending += m_setup.pCodec->Encode(kSessionKeyFunction, 0, key, m_setup.strPushKey);
        m_strKey = key;
    } else if (verb == "packet" || verb == "empty") {
        Add(Number(words, 0, 0), static_cast<std::uint16_t>(Number(words, 1, 0)), verb == "empty" ? "" : action.strRest);
    } else if (verb == "repeat") {
        std::string text;
        for (int i = Number(words, 2, 0); i > 0; --i)
            text += action.strRest;
        Add(Number(words, 0, 0), static_cast<std::uint16_t>(Number(words, 1, 0)), text);
    } else if (verb == "reply") {
        Add(request.nFunction, request.nSerial, action.strRest);
    } else if (verb == "file") {
        Add(request.nFunction, request.nSerial, FileText(action.strRest));
    } else if (verb == "login") {
        Add(request.nFunction, request.nSerial, LoginAnswer(action, request));
    } else if (verb == "order" || verb == "refuse" || verb == "fill" || verb == "cancel") {
        PlayOrder(action, request);
    } else if (verb == "again") {
        m_pending += m_strLastPacket;
    } else if (verb == "raw") {
        m_pending += Unhex(words.empty() ? "" : words[0]);
    } else if (verb == "flush") {
        return Flush(Number(words, 0, 1));
    } else if (verb == "wait") {
        Sleep(Number(words, 0, 0));
    } else if (verb == "close") {
        Flush(1);
        return false;
    } else if (verb == "silence") {
        Flush(1);
        Hold();
        return false;
    }
    return true;
}

void COrderServerSession::Add(int nFunction, std::uint16_t nSerial, const std::string& strText)
{
    m_strLastPacket = m_setup.pCodec->Encode(nFunction, nSerial, Utf8ToCp950(strText), m_strKey);
    m_pending += m_strLastPacket;
}

void COrderServerSession::PlayOrder(const tagSCRIPT_ACTION& action, const tagREQUEST& request)
{
    static std::atomic<int> s_nNextOrder{1001};
    constexpr int kCancelPush = 8003;
    constexpr int kFillPush = 8008;
    const std::string& verb = action.strVerb;
    const std::string serial = "<SeriNo>" + std::to_string(request.nSerial) + "</SeriNo>";
    if (verb == "order") {
        m_strOrder = std::to_string(s_nNextOrder++);
        Add(request.nFunction, request.nSerial,
            "<root><bSuccess>Y</bSuccess>" + serial + "<Htxh>" + m_strOrder + "</Htxh>" + action.strRest + "</root>");
    } else if (verb == "refuse") {
        Add(request.nFunction, request.nSerial,
            "<root><bSuccess>N</bSuccess>" + serial + "<errorMsg>" + action.strRest + "</errorMsg></root>");
    } else if (verb == "fill") {
        const auto& w = action.words;
        Add(kFillPush, 0,
            "<root><Htxh>" + m_strOrder + "</Htxh><CjNo>" + (w.size() > 0 ? w[0] : "") + "</CjNo><Cjsl>" +
                (w.size() > 1 ? w[1] : "") + "</Cjsl><Cjjg>" + (w.size() > 2 ? w[2] : "") + "</Cjjg>" +
                action.strRest + "</root>");
    } else {
        Add(request.nFunction, request.nSerial, "<root><bSuccess>Y</bSuccess><Htxh>" + m_strOrder + "</Htxh></root>");
        Add(kCancelPush, 0, "<root><Htxh>" + m_strOrder + "</Htxh><Stat>d</Stat><OpenClose>0</OpenClose></root>");
    }
}

// A login request's client id and password are its seventh and eighth fields.
std::string COrderServerSession::LoginAnswer(const tagSCRIPT_ACTION& action, const tagREQUEST& request)
{
    constexpr std::size_t kClientField = 6;
    const std::vector<std::string> fields = Fields(request.strText);
    const bool accepted = action.words.size() == 2 && fields.size() > kClientField + 1 &&
                          fields[kClientField] == action.words[0] && fields[kClientField + 1] == action.words[1];
    if (!accepted)
        return "<root><bSuccess>N</bSuccess><errorMsg>帳號或密碼錯誤</errorMsg></root>";
    return "<root><bSuccess>Y</bSuccess>" + action.strRest + "</root>";
}

bool COrderServerSession::Flush(int nPieces)
{
    const std::size_t pieces = static_cast<std::size_t>(nPieces < 1 ? 1 : nPieces);
    const std::size_t step = (m_pending.size() + pieces - 1) / pieces;
    bool ok = true;
    for (std::size_t at = 0; ok && at < m_pending.size(); at += step) {
        if (at != 0)
            Sleep(kPieceGapMs);
        ok = m_connection.Write(m_pending.substr(at, step));
    }
    m_pending.clear();
    return ok;
}

bool COrderServerSession::ReadRequest(tagREQUEST& rRequest)
{
    const std::string number = std::to_string(m_nNumber);
    while (!m_connection.WaitReadable(50)) {
        if (m_setup.pStopping->load())
            return false;
    }
    std::string head;
    if (!m_connection.ReadExact(COrderServerCodec::kHeadSize, head))
        return false;
    const std::uint32_t total = COrderServerCodec::TotalLength(head);
    std::string body;
    // A head out of frame ends the connection before its body is waited for.
    if (!COrderServerCodec::HasMagic(head) || total < COrderServerCodec::kHeadSize || total > kMaxOrderPacket ||
        !m_connection.ReadExact(total - COrderServerCodec::kHeadSize, body)) {
        m_setup.pRecord->Line("bad " + number + " " + COrderServerRecord::Hex(head));
        return false;
    }
    rRequest.nFunction = COrderServerCodec::Function(head);
    rRequest.nSerial = COrderServerCodec::Serial(head);
    std::string text;
    if (!m_setup.pCodec->Decode(body, m_strKey, text))
        text = "<undecodable>";
    rRequest.strText = Cp950ToUtf8(text);
    m_setup.pRecord->Line("request " + number + " " + std::to_string(rRequest.nFunction) + " " +
                          std::to_string(rRequest.nSerial) + " " + COrderServerRecord::Hex(head) + " " +
                          Cp950ToUtf8(text));
    return true;
}

// Neither reads nor writes, so the peer's idle time-out is what ends the connection.
void COrderServerSession::Hold()
{
    while (!m_setup.pStopping->load())
        Sleep(50);
}
