/*
 * Evaluates a typed calculator expression: the text is measured, normalised to ASCII operators,
 * then parsed and computed in a single pass by recursive descent. An empty optional stands for
 * failure and travels up through every level, so the caller's value is written only for a
 * complete, finite result.
 */
#include "options/dialogs/CalcExpression.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The operators' UTF-8 forms beside their ASCII ones.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // −
constexpr std::string_view kTimesSign = "\xC3\x97";      // ×
constexpr std::string_view kDivideSign = "\xC3\xB7";     // ÷

int CountChars(std::string_view text)
{
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the two-byte
    // multiplication sign counts as one character.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The text with blanks removed and the operators turned into their ASCII forms.
std::string Normalise(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kMinusSign)) {
            out += '-';
            i += kMinusSign.size();
        } else if (rest.starts_with(kTimesSign)) {
            out += '*';
            i += kTimesSign.size();
        } else if (rest.starts_with(kDivideSign)) {
            out += '/';
            i += kDivideSign.size();
        } else {
            // Blanks go even between digits, so "1 000" is read as 1000.
            if (text[i] != ' ' && text[i] != '\t') out += text[i];
            ++i;
        }
    }
    return out;
}

// expression := term {(+|-) term}; term := factor {(*|/) factor};
// factor := - factor | ( expression ) | number. Nesting is bounded by the text's length.
class CCalcParser {
public:
    // The parser keeps a view and not a copy; the text must outlive it.
    explicit CCalcParser(std::string_view text) : m_text(text) {}

    std::optional<double> Parse()
    {
        const std::optional<double> value = Expression();
        // The whole text must be used up: "2+3)" yields 5 but stops at the bracket, so it fails.
        return value && m_pos == m_text.size() ? value : std::nullopt;
    }

private:
    bool Take(char c)
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
        ++m_pos;
        return true;
    }

    // The operator of ops at the position, taken; 0 for none.
    char TakeOneOf(std::string_view ops)
    {
        if (m_pos >= m_text.size() || ops.find(m_text[m_pos]) == std::string_view::npos) return 0;
        return m_text[m_pos++];
    }

    static std::optional<double> Apply(char op, double left, std::optional<double> right)
    {
        // Refuses a missing right operand and a zero divisor, which would otherwise give an
        // infinity or a NaN.
        if (!right || (op == '/' && *right == 0.0)) return std::nullopt;
        switch (op) {
        case '+': return left + *right;
        case '-': return left - *right;
        case '*': return left * *right;
        default: return left / *right;
        }
    }

    // The loop folds from the left, so 8-3-2 is 5-2 = 3. Since Term takes all multiplications and
    // divisions first, 2+3*4 gives 14.
    std::optional<double> Expression()
    {
        std::optional<double> value = Term();
        while (value) {
            const char op = TakeOneOf("+-");
            if (!op) break;
            value = Apply(op, *value, Term());
        }
        return value;
    }

    std::optional<double> Term()
    {
        std::optional<double> value = Factor();
        while (value) {
            const char op = TakeOneOf("*/");
            if (!op) break;
            value = Apply(op, *value, Factor());
        }
        return value;
    }

    std::optional<double> Factor()
    {
        // The minus sign belongs to the factor, so "2*-3" is -6 and "--2" is 2.
        if (Take('-')) {
            const std::optional<double> value = Factor();
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        if (Take('(')) {
            const std::optional<double> value = Expression();
            // The closing bracket is taken only after a valid inner expression; without it the
            // factor fails.
            return value && Take(')') ? value : std::nullopt;
        }
        return Number();
    }

    // Digits with at most one decimal point, at least one digit.
    std::optional<double> Number()
    {
        // Both ".5" and "5." pass, a lone "." does not. In "1.2.3" the scan ends at the second
        // point, and Parse then fails on the rest.
        const size_t start = m_pos;
        bool point = false;
        int digits = 0;
        for (; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text[m_pos];
            if (c >= '0' && c <= '9') {
                ++digits;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        double value = 0;
        // from_chars reads the point whatever the locale the user interface set.
        if (digits == 0 || std::from_chars(m_text.data() + start, m_text.data() + m_pos, value).ec != std::errc())
            return std::nullopt;
        return value;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

}  // namespace

bool EvaluateCalcExpression(std::string_view text, double& value)
{
    // The limit applies to the text as typed, blanks included, and bounds how deep the recursion
    // can go.
    if (CountChars(text) > kMaxCalcExpressionChars) return false;
    const std::string normal = Normalise(text);
    const std::optional<double> result = CCalcParser(normal).Parse();
    // Products or sums can overflow to infinity even from valid numbers, which counts as failure.
    if (!result || !std::isfinite(*result)) return false;
    value = *result;
    return true;
}
