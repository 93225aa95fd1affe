/*
 * Turns a broker-queue answer into two flat lists of rows ready for display. Read checks the root
 * and hands each side to ReadSide, which adds a header per level and lets ReadLevel add the
 * brokers below it. All of them move one shared position in the document, so each step into an
 * element must be matched by a step out, or the next lookup starts from the wrong place.
 */
#include "news/BrokerQueue.h"

#include <cstdio>

#include "foundation/AdvMarkupMSXML.h"

namespace {

constexpr int kLargestBroker = 9999;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The level of a tag "s<digits>"; 0 for a tag "s" without digits after it.
int LevelOf(const std::string& tag)
{
    int level = 0;
    // The cap stops the loop before level can overflow; reading also ends at the first character
    // that is no digit, so "s12x" gives 12.
    for (size_t i = 1; i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && level < 100000; ++i)
        level = level * 10 + (tag[i] - '0');
    return level;
}

void ReadLevel(CAdvMarkupMSXML& doc, const CBrokerQueue::SecurityName& securityName,
               std::vector<tagBROKER_QUEUE_ROW>& rows)
{
    if (!doc.IntoElem())
        return;
    do {
        const int number = CBrokerQueue::ParseNumber(doc.GetData());
        // In a do-while loop, continue still evaluates NextSibling, so a bad entry is passed over
        // without repeating it.
        if (number < 0)
            continue;
        const std::string text = CBrokerQueue::FormatNumber(number);
        const std::string name = securityName ? securityName(text) : std::string();
        rows.push_back({name.empty() ? text : text + "   " + name, text});
    } while (doc.NextSibling());
    doc.OutOfElem();
}

// The levels of the side the document stands on, each after its header; back to the root.
void ReadSide(CAdvMarkupMSXML& doc, const char* headerSign, const CBrokerQueue::SecurityName& securityName,
              std::vector<tagBROKER_QUEUE_ROW>& rows)
{
    if (doc.IntoElem()) {
        do {
            const std::string tag = doc.GetTagName();
            if (tag.empty() || tag[0] != 's')
                continue;
            // A level of 0 gets no header, but its brokers are still listed.
            if (const int level = LevelOf(tag); level > 0)
                rows.push_back({headerSign + std::to_string(level) + "s", {}});
            ReadLevel(doc, securityName, rows);
        } while (doc.NextSibling());
        doc.OutOfElem();
    }
    // Leaves the side itself, which Read entered with IntoChild; the step out above left only its
    // levels.
    doc.OutOfElem();
}

}  // namespace

int CBrokerQueue::ParseNumber(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end)
        return -1;
    int number = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
        // Tested after each digit, so number never passes 99999 and long input cannot overflow.
        // Leading zeros are harmless: "000012" gives 12.
        if (number > kLargestBroker)
            return -1;
    }
    return number;
}

std::string CBrokerQueue::FormatNumber(int number)
{
    char text[8];
    // Pads to four digits, so 50 becomes "0050", the form in which the security's name is looked
    // up.
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

bool CBrokerQueue::Read(const std::string& xml, const SecurityName& securityName)
{
    // Emptied before parsing, so a failed read leaves nothing of the previous answer.
    m_nID = -1;
    m_buy.clear();
    m_sell.clear();
    CAdvMarkupMSXML doc;
    if (!doc.SetDoc(xml) || !doc.FindRoot() || doc.GetTagName() != "Wisp")
        return false;
    if (doc.IntoChild("ID")) {
        m_nID = ParseNumber(doc.GetData());
        doc.OutOfElem();
    }
    if (doc.IntoChild("B"))
        ReadSide(doc, "-", securityName, m_buy);
    if (doc.IntoChild("S"))
        ReadSide(doc, "+", securityName, m_sell);
    return true;
}
