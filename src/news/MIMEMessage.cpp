/*
 * Turns a sender, recipients, a subject and a body into the text of one mail. SetSender and
 * AddRecipient check addresses on entry, while subject and body are stored as given and only made
 * fit for mail lines when Format runs. Format writes the header lines and then the body, but
 * encodes the body before it finishes the header, because the header names the encoding that
 * EncodeBody chose.
 */
#include "news/MIMEMessage.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// A word is "=?UTF-8?B?", base64 and "?=". On a folded line after its blank a word of 45
// bytes (60 characters, a word of 72) fits 76; the first, after "Subject: ", takes 39 (52).
constexpr std::size_t kFirstWordBytes = 39;
constexpr std::size_t kWordBytes = 45;
// Base64 body lines of 76 characters; 7bit lines of at most 998 bytes.
constexpr std::size_t kBodyLineBytes = 57;
constexpr std::size_t kLongestLine = 998;

std::string Base64(const std::string& bytes)
{
    // Four characters for each begun group of 3 bytes, and one more for the zero that
    // EVP_EncodeBlock writes behind them, which the resize drops: 57 bytes reserve 77 and yield
    // 76.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// The end of a piece of at most bytes that does not cut a UTF-8 character.
std::size_t WordEnd(const std::string& text, std::size_t start, std::size_t bytes)
{
    // Steps back while the byte at end continues a character. For "A" followed by 3-byte
    // characters and a limit of 39, byte 39 is inside the character begun at 37, so the piece ends
    // at 37. The bound start + 1 keeps a piece from becoming empty, which would stop
    // EncodeSubject's loop from advancing.
    std::size_t end = std::min(text.size(), start + bytes);
    while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string DateHeader(time32_t date)
{
    // Fixed English names, as the mail format requires; those of strftime would follow the locale.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    if (!GmTime32(date, &utc)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000\r\n", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string MessageId(const std::string& sender)
{
    unsigned char random[16];
    // Without random bytes the line is left out and Format goes on with the other headers.
    if (RAND_bytes(random, sizeof random) != 1) return {};
    static const char kHex[] = "0123456789abcdef";
    std::string id = "Message-ID: <";
    for (unsigned char byte : random) id += {kHex[byte >> 4], kHex[byte & 15]};
    return id + "@" + sender.substr(sender.find('@') + 1) + ">\r\n";
}

// ASCII in lines of at most kLongestLine bytes (the text's breaks already CR LF).
bool IsSevenBit(const std::string& text)
{
    std::size_t line = 0;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') return false;
        // LF starts a new count and CR leaves it unchanged, so the two break bytes do not count
        // towards the 998.
        line = c == '\n' ? 0 : c == '\r' ? line : line + 1;
        if (line > kLongestLine) return false;
    }
    return true;
}

}  // namespace

bool CMIMEMessage::IsPlainAddress(const std::string& address)
{
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size() || address.find('@', at + 1) != std::string::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7F || c == '<' || c == '>' || c == ',' || c == ';';
    });
}

std::vector<std::string> CMIMEMessage::SplitAddresses(const std::string& list)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(';', start);
        // "one; ;two" gives "one" and "two". The piece behind the last ";" is added before the
        // loop ends, so a list without any ";" is a single piece.
        std::string piece = Trimmed(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

bool CMIMEMessage::SetSender(const std::string& address)
{
    if (!IsPlainAddress(address)) return false;
    m_strSender = address;
    return true;
}

bool CMIMEMessage::AddRecipient(const std::string& address, ERecipientKind kind)
{
    if (!IsPlainAddress(address)) return false;
    m_recipients[kind].push_back(address);
    return true;
}

std::string CMIMEMessage::EncodeSubject(const std::string& subject)
{
    std::string text = subject;
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string out;
    // Each word is decoded on its own, so it must hold whole characters. Mail readers drop the
    // break and blank between neighbouring words, which joins the subject again without added
    // blanks.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = WordEnd(text, start, out.empty() ? kFirstWordBytes : kWordBytes);
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string CMIMEMessage::NormaliseLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF is taken as one break by skipping its LF; "a\r\r\nb" therefore has two breaks,
            // not three.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string CMIMEMessage::AddressHeader(const char* name, ERecipientKind kind) const
{
    if (m_recipients[kind].empty()) return {};
    std::string line = std::string(name) + ": ";
    // Every address after the first goes on a folded line of its own, so a long list does not make
    // one long header line.
    for (std::size_t i = 0; i < m_recipients[kind].size(); ++i) line += (i ? ",\r\n <" : "<") + m_recipients[kind][i] + ">";
    return line + "\r\n";
}

std::string CMIMEMessage::EncodeBody(const std::string& body, std::string& encoding)
{
    const std::string lines = NormaliseLines(body);
    if (IsSevenBit(lines)) {
        encoding = "7bit";
        return lines;
    }
    // The client cannot declare 8-bit data to the server (BODY=8BITMIME), so it sends none.
    encoding = "base64";
    std::string out;
    // A piece may cut a UTF-8 character here, unlike in the subject, because the body is decoded
    // as a whole. As 57 is a multiple of 3, only the last line can end in padding.
    for (std::size_t start = 0; start < lines.size(); start += kBodyLineBytes)
        out += Base64(lines.substr(start, kBodyLineBytes)) + "\r\n";
    return out;
}

std::string CMIMEMessage::Format(time32_t date) const
{
    std::string text = DateHeader(date) + MessageId(m_strSender) + "From: <" + m_strSender + ">\r\n" +
                       AddressHeader("To", kTo) + AddressHeader("Cc", kCc);
    if (!m_strSubject.empty()) text += "Subject: " + EncodeSubject(m_strSubject) + "\r\n";
    std::string encoding;
    const std::string body = EncodeBody(m_strBody, encoding);
    text += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: " + encoding +
            "\r\n\r\n";
    return text + body;
}
