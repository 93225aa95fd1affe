#include "OrderScript.h"

#include <fstream>
#include <sstream>

namespace {

// How many words of each verb come before the rest of the line.
const std::map<std::string, std::size_t> kVerbs = {
    {"key", 0},   {"packet", 2}, {"empty", 2}, {"repeat", 3}, {"reply", 0},  {"raw", 1},
    {"flush", 1}, {"wait", 1},   {"close", 0}, {"silence", 0}, {"file", 0}, {"login", 2},
    {"order", 0}, {"refuse", 0}, {"fill", 3},  {"cancel", 0}, {"again", 0},
};

tagSCRIPT_ACTION ParseAction(std::istringstream& line, const std::string& strVerb, std::size_t nWords)
{
    tagSCRIPT_ACTION action{strVerb, {}, ""};
    std::string word;
    for (std::size_t i = 0; i < nWords && line >> word; ++i)
        action.words.push_back(word);
    std::getline(line >> std::ws, action.strRest);
    return action;
}

}  // namespace

bool COrderScript::Load(const std::string& strPath, std::string& rError)
{
    std::ifstream file(strPath);
    if (!file) {
        rError = "cannot read " + strPath;
        return false;
    }
    ScriptActions* pSection = nullptr;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        std::istringstream line(text);
        std::string verb;
        if (!(line >> verb) || verb[0] == '#')
            continue;
        if (verb == "connect" || verb == "on") {
            std::string which;
            line >> which;
            const int n = which == "*" ? 0 : std::atoi(which.c_str());
            pSection = verb == "connect" ? &m_connect[n] : &m_requests[n];
            continue;
        }
        const auto it = kVerbs.find(verb);
        if (pSection == nullptr || it == kVerbs.end()) {
            rError = strPath + ":" + std::to_string(number) + ": no section or unknown action '" + verb + "'";
            return false;
        }
        pSection->push_back(ParseAction(line, verb, it->second));
    }
    return true;
}

const ScriptActions& COrderScript::OnConnect(int nConnection) const
{
    if (const auto it = m_connect.find(nConnection); it != m_connect.end())
        return it->second;
    if (const auto it = m_connect.find(0); it != m_connect.end())
        return it->second;
    return m_defaultConnect;
}

const ScriptActions* COrderScript::OnRequest(int nFunction) const
{
    const auto it = m_requests.find(nFunction);
    return it != m_requests.end() ? &it->second : nullptr;
}
