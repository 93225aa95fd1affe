// The play of the test order server, read from a text file. Sections start with a line
// "connect N" (the N-th connection, from 1, when it is accepted), "connect *" (every connection
// without a section of its own) or "on CODE" (each request of that function code); the lines
// below a section are its actions, one a line ('#' starts a comment):
//   key [TEXT]                the function-100 push: TEXT (default the session key) becomes the key
//   packet CODE SERIAL TEXT   a packet with the rest of the line as its text
//   empty CODE SERIAL         a packet with an empty body
//   repeat CODE SERIAL N TEXT a packet whose text is TEXT N times
//   reply TEXT                a packet answering the request (its code and serial)
//   file PATH                 a packet answering the request with the file's text
//   login CLIENT PASSWORD [XML] answers a login request: bSuccess "Y" and the XML elements
//                             for that client id and password, else "N" with an errorMsg
//   order [XML]               answers a place-order request: bSuccess "Y", SeriNo the request's
//                             serial, Htxh a new order number (from 1001, over the whole run)
//                             and the XML elements
//   refuse TEXT               answers a place-order request: "N", its SeriNo and TEXT as errorMsg
//   fill CJNO LOTS PRICE [XML] a fill push (8008) of the last order number with the XML elements
//   cancel                    answers a cancel with "Y" and the last order number, then pushes
//                             that order cancelled (8003)
//   again                     the last packet once more
//   raw HEX                   bytes as given
//   flush [N]                 writes what was added, in N pieces 100 ms apart (default 1)
//   wait MS | close | silence (reads and writes nothing more)
// Without a section, a connection gets "key" and nothing else happens. What is added is
// written at the end of a section's actions when no flush came.
#pragma once

#include <map>
#include <string>
#include <vector>

struct tagSCRIPT_ACTION {
    std::string strVerb;
    std::vector<std::string> words;  // after the verb
    std::string strRest;             // the line after the verb's first words (see the verbs)
};

using ScriptActions = std::vector<tagSCRIPT_ACTION>;

class COrderScript {
public:
    // False with a reason for a line that belongs to no section or an unknown verb.
    bool Load(const std::string& strPath, std::string& rError);

    const ScriptActions& OnConnect(int nConnection) const;
    // Null when the script does nothing on that code.
    const ScriptActions* OnRequest(int nFunction) const;

private:
    std::map<int, ScriptActions> m_connect;  // 0: "connect *"
    std::map<int, ScriptActions> m_requests;
    ScriptActions m_defaultConnect{{"key", {}, ""}};
};
