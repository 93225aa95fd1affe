/*
 * Writes a registry tree as lines of text and reads it back, refusing a file that is damaged or
 * incomplete. Format walks the tree, giving each key a K line followed by its S, D and B value
 * lines, and closes with an E line holding the count. Save puts that text in a temporary file and
 * renames it over the real one. Load feeds the lines through a tagREADSTATE, whose current key
 * links value lines to the K line before them, and succeeds only on a matching E line at the very
 * end.
 */
#include "platform/sys/RegistryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kHeader = "LWREG 1";
constexpr char kHexUpper[] = "0123456789ABCDEF";
constexpr char kHexLower[] = "0123456789abcdef";

bool NeedsEscape(unsigned char c)
{
    // Control characters would break the one-line-per-entry form, the quote would end the token
    // and '%' starts an escape. Bytes from 0x80 up pass unchanged.
    return c < 0x20 || c == 0x7F || c == '"' || c == '%';
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (unsigned char c : text) {
        if (NeedsEscape(c)) {
            // A quote (0x22) becomes %22 and a line feed (0x0A) becomes %0A.
            out += '%';
            out += kHexUpper[c >> 4];
            out += kHexUpper[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes one quoted token off the front of `rest`.
bool TakeQuoted(std::string_view& rest, std::string& out)
{
    out.clear();
    if (rest.empty() || rest.front() != '"')
        return false;
    std::size_t i = 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        unsigned char c = static_cast<unsigned char>(rest[i]);
        if (c == '%') {
            // Both digits must lie inside the text; hi stays -1 otherwise, which also keeps lo
            // from being read. "%41" gives 4 * 16 + 1 = 65, the letter A.
            int hi = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
            int lo = hi >= 0 ? HexDigit(rest[i + 2]) : -1;
            if (lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (NeedsEscape(c)) {
            // A raw character that AppendQuoted would have escaped marks the line as malformed.
            return false;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (i >= rest.size())
        return false;
    // Drops the closing quote too, so the caller sees what follows the token.
    rest.remove_prefix(i + 1);
    return true;
}

bool TakeSpace(std::string_view& rest)
{
    if (rest.empty() || rest.front() != ' ')
        return false;
    rest.remove_prefix(1);
    return true;
}

bool ParseDecimal(std::string_view text, unsigned long long limit, unsigned long long& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Checking after each digit stops a number as soon as it passes the limit: with 4294967295
        // as limit, 4294967296 fails at its last digit.
        if (value > limit)
            return false;
    }
    return true;
}

bool ParseHex(const std::string& text, std::vector<BYTE>& bytes)
{
    // Two digits make one byte, so an odd length cannot be valid; empty text is valid and gives no
    // bytes.
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes.push_back(static_cast<BYTE>(hi * 16 + lo));
    }
    return true;
}

void FormatValue(std::string& out, const tagREGVALUE& value)
{
    std::string_view bytes(reinterpret_cast<const char*>(value.data.data()), value.data.size());
    switch (value.type) {
    case REG_SZ:
        out += "S ";
        AppendQuoted(out, value.name);
        out += ' ';
        AppendQuoted(out, bytes);
        break;
    case REG_DWORD:
        out += "D ";
        AppendQuoted(out, value.name);
        out += ' ';
        if (DWORD number = 0; CRegistryKey::DwordOfData(value.data, number))
            out += std::to_string(number);
        else
            out += '0';
        break;
    // Types other than REG_SZ and REG_DWORD share this form, and ReadValueLine loads it as
    // REG_BINARY.
    default:
        out += "B ";
        AppendQuoted(out, value.name);
        out += " \"";
        for (BYTE b : value.data) {
            out += kHexLower[b >> 4];
            out += kHexLower[b & 0xF];
        }
        out += '"';
        break;
    }
    out += '\n';
}

void FormatKey(std::string& out, const CRegistryKey& key, const std::string& path, std::size_t& lines)
{
    out += "K ";
    AppendQuoted(out, path);
    out += '\n';
    ++lines;
    // Value lines do not name their key, so they must come straight after its K line and before
    // any subkey's.
    for (const tagREGVALUE& value : key.Values()) {
        FormatValue(out, value);
        ++lines;
    }
    for (const auto& [name, child] : key.SubKeys())
        FormatKey(out, *child, path.empty() ? child->Name() : path + "\\" + child->Name(), lines);
}

// The reader's position in the file, with the key the value lines belong to.
struct tagREADSTATE {
    CRegistryKey& root;
    CRegistryKey* current = nullptr;
    // Keys that have already had their K line.
    std::set<const CRegistryKey*> seen;
    // Counts K, S, D and B lines, not the header or the E line, to match the count FormatKey
    // keeps.
    std::size_t lines = 0;
};

bool ReadKeyLine(std::string_view rest, tagREADSTATE& state)
{
    std::string path;
    if (!TakeQuoted(rest, path) || !rest.empty())
        return false;
    CRegistryKey* key = &state.root;
    std::size_t start = 0;
    // An empty path means the root and skips the loop. "A\B" adds A, then B below it, and ends
    // with start at 4, past the size of 3. The "<=" lets "A\" make one more turn, where the empty
    // last part is refused, as are a leading or doubled backslash.
    while (!path.empty() && start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end == start)
            return false;
        key = key->AddSubKey(path.substr(start, end - start));
        start = end + 1;
    }
    state.current = key;
    // A second K line for the same key makes the insert fail and the file malformed.
    return state.seen.insert(key).second;
}

bool ReadValueLine(char tag, std::string_view rest, tagREADSTATE& state)
{
    std::string name;
    // Refuses a value before the first K line and a second value of the same name in one key.
    if (!state.current || !TakeQuoted(rest, name) || !TakeSpace(rest) || state.current->FindValue(name))
        return false;
    std::string text;
    std::vector<BYTE> data;
    unsigned long long number = 0;
    if (tag == 'D') {
        // The number stands unquoted and must fill the rest of the line, since ParseDecimal
        // accepts nothing but digits.
        if (!ParseDecimal(rest, 0xFFFFFFFFull, number))
            return false;
        state.current->SetValue(name, REG_DWORD, CRegistryKey::DataOfDword(static_cast<DWORD>(number)));
        return true;
    }
    if (!TakeQuoted(rest, text) || !rest.empty())
        return false;
    if (tag == 'S') {
        state.current->SetValue(name, REG_SZ, std::vector<BYTE>(text.begin(), text.end()));
        return true;
    }
    if (!ParseHex(text, data))
        return false;
    state.current->SetValue(name, REG_BINARY, std::move(data));
    return true;
}

bool ReadLine(std::string_view line, tagREADSTATE& state)
{
    if (line.size() < 2 || line[1] != ' ')
        return false;
    char tag = line[0];
    std::string_view rest = line.substr(2);
    ++state.lines;
    if (tag == 'K')
        return ReadKeyLine(rest, state);
    if (tag == 'S' || tag == 'D' || tag == 'B')
        return ReadValueLine(tag, rest, state);
    return false;
}

bool ReadEndLine(std::string_view line, const tagREADSTATE& state)
{
    unsigned long long count = 0;
    // A root with one value and one empty subkey makes the lines K, S, K, so only "E 3" is
    // accepted.
    return line.size() > 2 && line.substr(0, 2) == "E " && ParseDecimal(line.substr(2), ~0ull, count) &&
           count == state.lines;
}

std::string LineError(const std::string& path, std::size_t lineNo, const char* what)
{
    return path + " line " + std::to_string(lineNo) + ": " + what;
}

bool WriteAndSync(const std::string& path, const std::string& text)
{
    // O_TRUNC clears a temporary file left by an earlier run; mode 0600 gives a newly made file to
    // its owner alone.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            close(fd);
            return false;
        }
        // write may take only part of the data, so the loop goes on from where it stopped.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data has to be on disk before Save renames the file, or a power loss could leave the new
    // name on missing contents. The close result counts too, as it can report a late write error.
    bool synced = fdatasync(fd) == 0;
    return close(fd) == 0 && synced;
}

void SyncFolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    // The folder of "a/b.reg" is "a", of "/b.reg" it is "/", and a bare name lies in ".".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Makes the rename itself last through a power loss. A failure is not reported, since the
        // new file is already in place.
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::string CRegistryFile::Format(const CRegistryKey& root)
{
    std::string out(kHeader);
    out += '\n';
    std::size_t lines = 0;
    FormatKey(out, root, std::string(), lines);
    out += "E " + std::to_string(lines) + "\n";
    return out;
}

bool CRegistryFile::Save(const std::string& path, const CRegistryKey& root, std::string& error)
{
    // The temporary file lies beside the target because rename replaces a file in one step only
    // within one file system. Until then the old file stays whole.
    std::string temp = path + ".tmp";
    if (!WriteAndSync(temp, Format(root))) {
        error = temp + ": " + std::strerror(errno);
        unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool CRegistryFile::Load(const std::string& path, CRegistryKey& root, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (!in || !(buffer << in.rdbuf())) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text = buffer.str();
    // Each line ends with a line feed, so a file without one at its end was cut. This check also
    // guarantees that the find in the loop below succeeds.
    if (text.empty() || text.back() != '\n') {
        error = path + ": cut short";
        return false;
    }
    // The lines go straight into the caller's tree, so after a failure root keeps what was read
    // before the bad line.
    tagREADSTATE state {root, nullptr, {}, 0};
    std::string_view rest(text);
    for (std::size_t lineNo = 1; !rest.empty(); ++lineNo) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (lineNo == 1) {
            if (line != kHeader) {
                error = LineError(path, lineNo, "not a registry file of this version");
                return false;
            }
        } else if (line.starts_with("E ")) {
            // Nothing may follow the E line, even when its count is right.
            if (!ReadEndLine(line, state) || !rest.empty()) {
                error = LineError(path, lineNo, "the line count does not match");
                return false;
            }
            return true;
        } else if (!ReadLine(line, state)) {
            error = LineError(path, lineNo, "malformed line");
            return false;
        }
    }
    error = path + ": cut short (no end line)";
    return false;
}
