/*
 * Turns a range of a QTextDocument into RTF bytes and inserts RTF bytes at a text cursor. Writing
 * goes through blocks and fragments once, building the body while the font and colour lists fill
 * up, and then puts the header with the finished tables in front. Reading is a single pass over
 * the bytes with a stack of groups: text bytes gather in m_bytes, and Flush hands them on by the
 * kind of the group they stand in. Pending text must be flushed before the format, alignment or
 * group changes, or it would take the settings that follow it.
 */
#include "platform/ui/RtfText.h"

#include <QColor>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/base/CodePage.h"

namespace {

// In half points, the unit of \fs: 24 is 12 points. Stands in where a size is missing or not
// positive.
constexpr int kDefaultHalfPoints = 24;

// Appends text in RTF's escaped code page 950 form.
void AppendText(std::string& out, const QString& text)
{
    // Control characters other than the tab, and 0x7F, match no branch and are left out.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += static_cast<char>(u);
        } else if (u >= 0x80) {
            bool lossy = false;
            const std::string bytes = Utf8ToCp950(QString(ch).toStdString(), &lossy);
            if (lossy) {
                out += "\\u" + std::to_string(static_cast<short>(u)) + "?";
                continue;
            }
            char hex[8];
            for (const char b : bytes) {
                // Through unsigned char, or a byte such as 0xA4 would widen to a negative int
                // where char is signed and print as ffffffa4.
                std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(b));
                out += hex;
            }
        }
    }
}

// The place of value in table. A new value goes at the end, so numbers already written into the
// body stay right.
template <typename T>
int IndexOf(std::vector<T>& table, const T& value)
{
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == value)
            return static_cast<int>(i);
    }
    table.push_back(value);
    return static_cast<int>(table.size()) - 1;
}

// Character settings of a run of text; the initial values are what \plain goes back to.
struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    int color = 0;  // 0: automatic
};

// The paragraph alignments the subset knows, as their control words name them.
struct tagRTF_ALIGN {
    const char* word;
    Qt::Alignment alignment;
};
constexpr tagRTF_ALIGN kAligns[] = {
    {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};

const char* AlignWord(Qt::Alignment alignment)
{
    // Vertical flags are masked off first; what then equals no entry is written as \ql.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    for (const tagRTF_ALIGN& a : kAligns) {
        if (horizontal == a.alignment) return a.word;
    }
    return kAligns[0].word;
}

// The reader's state: the current group's format and what kind of group it is.
struct Group {
    Format format;
    // The paragraph's alignment; unset until the stream names one (\pard or \ql ... \qj), so
    // text read into an existing paragraph keeps that paragraph's.
    std::optional<Qt::Alignment> align;
    // Copied into nested groups, so the entries of a font table, each in its own braces, are still
    // read as FontTable.
    enum class Kind { Text, FontTable, ColorTable, Skip } kind = Kind::Text;
    int ucSkip = 1;
};

// Reads one stream, once: m_pos only moves forward. It holds references, so the string and the
// cursor must outlive it.
class CReader {
public:
    CReader(const std::string& rtf, QTextCursor& cursor) : m_rtf(rtf), m_cursor(cursor) {}

    bool Run()
    {
        if (!CRtfText::IsRtf(m_rtf))
            return false;
        std::vector<Group> stack{Group{}};
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos];
            if (c == '{') {
                Flush(stack.back());
                // The new group starts as a copy of the one around it; popping it at its closing
                // brace brings the outer settings back.
                stack.push_back(stack.back());
                ++m_pos;
                // m_pos is at most the size here, so compare does not throw when the brace is the
                // last byte.
                if (m_rtf.compare(m_pos, 2, "\\*") == 0)
                    stack.back().kind = Group::Kind::Skip;
            } else if (c == '}') {
                Flush(stack.back());
                EndGroup(stack.back());
                // A surplus closing brace leaves the outermost group in place, since stack.back()
                // needs one.
                if (stack.size() > 1)
                    stack.pop_back();
                ++m_pos;
            } else if (c == '\\') {
                ControlWord(stack.back());
            } else if (c == '\r' || c == '\n') {
                // Line ends only lay out the stream; paragraphs come from \par.
                ++m_pos;
            } else {
                AddByte(c);
                ++m_pos;
            }
        }
        // Bytes left when the stream ends are still placed, even with groups open, and the result
        // is true all the same.
        Flush(stack.back());
        return true;
    }

private:
    // A byte of text; control bytes and DEL are dropped (a tab comes as \tab), as the writer
    // drops them.
    void AddByte(char c)
    {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) m_bytes += c;
    }

    void ControlWord(Group& group)
    {
        ++m_pos;
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        if (c == '\'') {
            // A byte of two hexadecimal digits; an escape with fewer is passed over, digits and all.
            size_t digits = 0;
            while (digits < 2 && m_pos + 1 + digits < m_rtf.size() &&
                   std::isxdigit(static_cast<unsigned char>(m_rtf[m_pos + 1 + digits])))
                ++digits;
            // The byte only joins m_bytes: a double-byte character comes as two escapes in a row
            // and is converted whole in Flush.
            if (digits == 2) AddByte(static_cast<char>(std::strtol(m_rtf.substr(m_pos + 1, 2).c_str(), nullptr, 16)));
            m_pos += 1 + digits;
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            if (c == '\\' || c == '{' || c == '}')
                m_bytes += c;
            else if (c == '~')
                m_bytes += ' ';
            else if (c == '*')
                group.kind = Group::Kind::Skip;
            ++m_pos;
            return;
        }
        std::string word;
        while (m_pos < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_pos])))
            word += m_rtf[m_pos++];
        bool hasValue = false;
        int value = 0;
        size_t start = m_pos;
        // Example: \fs24 gives the word fs and the value 24. A minus without digits counts as the
        // value 0.
        if (m_pos < m_rtf.size() && (m_rtf[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_rtf[m_pos])))) {
            ++m_pos;
            while (m_pos < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_pos])))
                ++m_pos;
            value = std::atoi(m_rtf.substr(start, m_pos - start).c_str());
            hasValue = true;
        }
        // One space ends the control word and is not text; a second one is.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos;
        Apply(group, word, hasValue, value);
    }

    void Apply(Group& group, const std::string& word, bool hasValue, int value)
    {
        Format& f = group.format;
        // A bare \b switches on, \b0 switches off.
        const bool on = !hasValue || value != 0;
        if (word == "fonttbl") { Flush(group); group.kind = Group::Kind::FontTable; return; }
        if (word == "colortbl") { Flush(group); group.kind = Group::Kind::ColorTable; m_colors.clear(); m_colors.push_back(QColor()); return; }
        if (word == "stylesheet" || word == "info" || word == "pict" || word == "object" || word == "header" ||
            word == "footer") {
            group.kind = Group::Kind::Skip;
            return;
        }
        if (group.kind == Group::Kind::ColorTable) {
            if (word == "red") m_color.setRed(value);
            else if (word == "green") m_color.setGreen(value);
            else if (word == "blue") m_color.setBlue(value);
            return;
        }
        // Inside the font table \f names the entry being defined; returning here keeps it from
        // changing the group's current font.
        if (group.kind == Group::Kind::FontTable) {
            if (word == "f") m_fontIndex = value;
            return;
        }
        if (SetAlign(group, word)) return;
        // A newline given to insertText starts a new block, so \line makes a paragraph just as
        // \par does.
        if (word == "par" || word == "line") { Flush(group); Insert(group, QStringLiteral("\n")); }
        else if (word == "tab") { Flush(group); Insert(group, QStringLiteral("\t")); }
        else if (word == "u") {
            Flush(group);
            // A control character is no text, as for the bytes; a tab is one.
            const auto unit = static_cast<char16_t>(static_cast<unsigned short>(value));
            if ((unit >= 0x20 && unit != 0x7F) || unit == u'\t') Insert(group, QString(QChar(unit)));
            // ControlWord has already taken the space after the number, so m_pos is at the
            // fallback text.
            SkipFallback(group.ucSkip);
        } else if (word == "uc") group.ucSkip = value;
        else { Flush(group); }
        if (word == "plain") f = Format{};
        else if (word == "b") f.bold = on;
        else if (word == "i") f.italic = on;
        else if (word == "ul") f.underline = on;
        else if (word == "ulnone") f.underline = false;
        else if (word == "strike") f.strike = on;
        else if (word == "f") f.font = value;
        else if (word == "fs") f.halfPoints = value > 0 ? value : kDefaultHalfPoints;
        else if (word == "cf") f.color = value;
    }

    // \pard (back to a left paragraph) and the alignment words; false for any other word.
    bool SetAlign(Group& group, const std::string& word)
    {
        if (word == "pard") {
            Flush(group);
            // Only noted in the group; the block takes it at the next Insert.
            group.align = Qt::AlignLeft;
            return true;
        }
        for (const tagRTF_ALIGN& a : kAligns) {
            if (word == a.word) {
                Flush(group);
                group.align = a.alignment;
                return true;
            }
        }
        return false;
    }

    void SkipFallback(int count)
    {
        for (int i = 0; i < count && m_pos < m_rtf.size(); ++i) {
            if (m_rtf[m_pos] == '\\' && m_pos + 1 < m_rtf.size() && m_rtf[m_pos + 1] == '\'')
                m_pos += 4;
            else if (m_rtf[m_pos] == '{' || m_rtf[m_pos] == '}')
                break;
            else
                ++m_pos;
        }
    }

    // Stores a finished font name under m_fontIndex. Flush calls it at a semicolon and Run at the
    // closing brace; the later call finds m_fontName empty and does nothing.
    void EndGroup(Group& group)
    {
        if (group.kind == Group::Kind::FontTable && !m_fontName.empty()) {
            std::string name = Cp950ToUtf8(m_fontName);
            if (!name.empty() && name.back() == ';')
                name.pop_back();
            if (m_fontIndex >= 0) {
                // Font numbers may leave gaps; the slots between stay empty and Insert passes over
                // them.
                if (static_cast<int>(m_fonts.size()) <= m_fontIndex)
                    m_fonts.resize(static_cast<size_t>(m_fontIndex) + 1);
                m_fonts[static_cast<size_t>(m_fontIndex)] = QString::fromStdString(name);
            }
            m_fontName.clear();
        }
    }

    // Puts the bytes gathered so far where they belong.
    void Flush(Group& group)
    {
        if (m_bytes.empty())
            return;
        std::string bytes;
        // Taken out of m_bytes before use, so the same bytes cannot be placed twice.
        bytes.swap(m_bytes);
        switch (group.kind) {
        case Group::Kind::FontTable:
            m_fontName += bytes;
            if (bytes.find(';') != std::string::npos)
                EndGroup(group);
            break;
        case Group::Kind::ColorTable:
            for (const char c : bytes) {
                if (c == ';') {
                    m_colors.push_back(m_color);
                    m_color = QColor(0, 0, 0);
                }
            }
            break;
        // m_bytes has been emptied above, so leaving here drops the bytes.
        case Group::Kind::Skip:
            break;
        case Group::Kind::Text:
            Insert(group, QString::fromStdString(Cp950ToUtf8(bytes)));
            break;
        }
    }

    // Puts text in with a format built from nothing, so it takes no character settings from the
    // text around the cursor. A font number with no name in m_fonts leaves the family unset.
    void Insert(const Group& group, const QString& text)
    {
        const Format& f = group.format;
        QTextCharFormat format;
        format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(f.italic);
        format.setFontUnderline(f.underline);
        format.setFontStrikeOut(f.strike);
        // 25 half points give 12.5 points.
        format.setFontPointSize(f.halfPoints / 2.0);
        if (f.font >= 0 && f.font < static_cast<int>(m_fonts.size()) && !m_fonts[static_cast<size_t>(f.font)].isEmpty())
            format.setFontFamilies({m_fonts[static_cast<size_t>(f.font)]});
        if (f.color > 0 && f.color < static_cast<int>(m_colors.size()))
            format.setForeground(m_colors[static_cast<size_t>(f.color)]);
        // The paragraph's properties at its end are its own: set before the break goes in.
        if (group.align) {
            QTextBlockFormat block;
            block.setAlignment(*group.align);
            m_cursor.mergeBlockFormat(block);
        }
        m_cursor.insertText(text, format);
    }

    const std::string& m_rtf;
    QTextCursor& m_cursor;
    size_t m_pos = 0;
    // Code page 950 bytes not yet placed; they stay unconverted until Flush.
    std::string m_bytes;
    std::string m_fontName;
    // -1 until a \f is met in a font table; EndGroup stores no name before that.
    int m_fontIndex = -1;
    std::vector<QString> m_fonts;
    std::vector<QColor> m_colors{QColor()};
    QColor m_color{0, 0, 0};
};

}  // namespace

std::string CRtfText::Write(const QTextDocument& document, int from, int to)
{
    std::vector<QString> fonts;
    std::vector<QColor> colors;
    std::string body;
    const char* alignWord = kAligns[0].word;  // paragraphs start left
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        // Left paragraphs alone write what they always did; a change of alignment starts anew.
        const char* word = AlignWord(block.blockFormat().alignment());
        if (word != alignWord) {
            body += std::string("\\pard\\") + word + ' ';
            alignWord = word;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the range: with from 3 and to 7, a fragment at 0 of length 10
            // gives start 3 and end 7, so four characters from offset 3.
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QFont font = format.font();
            const int f = IndexOf(fonts, font.family());
            // Number 0 is kept for text without a colour of its own; real colours start at 1,
            // after the empty first entry of the table.
            const int cf = format.foreground().style() == Qt::NoBrush ? 0 : IndexOf(colors, format.foreground().color()) + 1;
            // Rounded to the nearest half point: 10.3 points give 20.6 + 0.5, cut to 21. A font
            // sized in pixels has no point size and gets the default.
            const int halfPoints = static_cast<int>(font.pointSizeF() > 0 ? font.pointSizeF() * 2 + 0.5 : kDefaultHalfPoints);
            // \plain clears what the previous fragment switched on, so only the attributes in
            // force need writing.
            body += "\\plain\\f" + std::to_string(f) + "\\fs" + std::to_string(halfPoints) + "\\cf" + std::to_string(cf);
            if (font.bold()) body += "\\b";
            if (font.italic()) body += "\\i";
            if (font.underline()) body += "\\ul";
            if (font.strikeOut()) body += "\\strike";
            // Ends the last control word; without it a letter or digit of the text could be read
            // as part of that word.
            body += ' ';
            AppendText(body, fragment.text().mid(start - fragment.position(), end - start));
        }
        // The break between blocks takes one position. With five characters in a first block at 0
        // the next starts at 6: a range up to 6 includes the break, one up to 5 does not.
        if (block.next().isValid() && block.next().position() <= to)
            body += "\\par\r\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg950\\deff0{\\fonttbl";
    // \deff0 refers to font 0, so the table needs an entry even when no text was written.
    if (fonts.empty())
        fonts.push_back(document.defaultFont().family());
    for (size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset136 ";
        AppendText(out, fonts[i]);
        out += ";}";
    }
    out += "}{\\colortbl ;";
    for (const QColor& c : colors)
        out += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" + std::to_string(c.blue()) + ";";
    out += "}\r\n" + body + "}\r\n";
    return out;
}

bool CRtfText::IsRtf(const std::string& bytes)
{
    // A shorter string compares unequal, so empty input is no RTF.
    return bytes.compare(0, 5, "{\\rtf") == 0;
}

bool CRtfText::Read(const std::string& rtf, QTextCursor& cursor)
{
    CReader reader(rtf, cursor);
    return reader.Run();
}
