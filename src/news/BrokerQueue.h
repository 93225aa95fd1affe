// CBrokerQueue: one broker-queue answer of the driver (root "Wisp": "ID", the queried broker, and
// "B" and "S", the buy and sell sides, each of level elements "s<level>" holding broker numbers).
// Broker numbers are decimal, 0 to 9999; others are skipped. A text that is not XML, or whose
// root is not "Wisp", reads as nothing; a partial one as far as it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One row of a side's list: a level's header ("-1s", "+2s") without a number, or a broker.
struct tagBROKER_QUEUE_ROW {
    std::string strText;
    std::string strNumber;  // "%04d"; empty for a header
};

class CBrokerQueue {
public:
    // The security's name for a broker number that is also a security's code; empty for none.
    using SecurityName = std::function<std::string(const std::string& number)>;

    // False when the text is not XML with the root "Wisp" (the queue is then empty).
    bool Read(const std::string& xml, const SecurityName& securityName);

    // A broker number's text, blanks around it allowed; -1 when it is none.
    static int ParseNumber(const std::string& text);
    static std::string FormatNumber(int number);

    int m_nID = -1;  // the queried broker; -1 when the answer gave none
    std::vector<tagBROKER_QUEUE_ROW> m_buy;
    std::vector<tagBROKER_QUEUE_ROW> m_sell;
};
