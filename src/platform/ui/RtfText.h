// CRtfText: the rich text (RTF) form of a rich edit's text, for streams in and out. Writes and
// reads the subset the program's texts use: the font and colour tables, bold, italic, underline,
// strike-out, font, size, colour, paragraphs with their alignment and tabs; text in code page 950 (with \uN for
// characters it lacks). Other groups of a file (pictures, styles, document information) are
// skipped. Platform side; no state.
#pragma once

#include <string>

class QTextCursor;
class QTextDocument;

class CRtfText {
public:
    // The characters [from, to) of the document.
    static std::string Write(const QTextDocument& document, int from, int to);
    // Whether the bytes start as an RTF stream does.
    static bool IsRtf(const std::string& bytes);
    // Inserts the text at the cursor (replacing its selection); false when rtf is no RTF.
    static bool Read(const std::string& rtf, QTextCursor& cursor);
};
