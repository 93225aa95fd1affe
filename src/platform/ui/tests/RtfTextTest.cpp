/*
 * Checks CRtfText in both directions between RTF strings and QTextDocument: what Write puts out
 * for paragraph alignments, and what Read makes of alignment words, broken escapes and control
 * characters. Fill builds a document from pairs of text and alignment, and Alignments reads the
 * alignments back for comparison. Read inserts at a cursor, so the tests give it either an empty
 * document or a place inside an existing paragraph. The last test also sends the text through
 * Write and Read again, to show that nothing the reader accepts is lost by the writer.
 */
#include "platform/ui/RtfText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One paragraph a line, each with its alignment, all in one font.
void Fill(QTextDocument& document, const std::vector<std::pair<QString, Qt::Alignment>>& paragraphs)
{
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("細明體")});
    format.setFontPointSize(12);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // A new QTextDocument already holds one empty block. The first paragraph goes into it;
        // inserting a block for it too would leave an empty paragraph at the top.
        if (i > 0) cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(paragraphs[i].second);
        cursor.setBlockFormat(block);
        cursor.insertText(paragraphs[i].first, format);
    }
}

std::vector<Qt::Alignment> Alignments(const QTextDocument& document)
{
    std::vector<Qt::Alignment> aligns;
    // The mask drops vertical alignment bits, so a block compares equal to a plain horizontal
    // flag.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        aligns.push_back(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    return aligns;
}

}  // namespace

TEST(RtfText, AParagraphAlignmentIsWrittenWhereItChanges)
{
    QTextDocument document;
    Fill(document, {{"L", Qt::AlignLeft},
                    {"C", Qt::AlignHCenter},
                    {"C2", Qt::AlignHCenter},
                    {"R", Qt::AlignRight},
                    {"J", Qt::AlignJustify},
                    {"L2", Qt::AlignLeft}});
    const std::string run = "\\plain\\f0\\fs24\\cf0 ";
    // characterCount also counts the separator that ends each block, so the last position is one
    // less: 8 letters and digits plus 6 separators make 14, and the range is 0 to 13. The first
    // paragraph has no alignment word since left is the default, and C2 has none since it shares
    // C's. L2 needs \ql because J before it was justified.
    EXPECT_EQ(CRtfText::Write(document, 0, document.characterCount() - 1),
              "{\\rtf1\\ansi\\ansicpg950\\deff0{\\fonttbl{\\f0\\fnil\\fcharset136 \\'b2\\'d3\\'a9\\'fa\\'c5\\'e9;}}"
              "{\\colortbl ;}\r\n" +
                  run + "L\\par\r\n\\pard\\qc " + run + "C\\par\r\n" + run + "C2\\par\r\n\\pard\\qr " + run +
                  "R\\par\r\n\\pard\\qj " + run + "J\\par\r\n\\pard\\ql " + run + "L2}\r\n");
}

TEST(RtfText, AnAlignmentHoldsForTheParagraphsAfterItUntilTheNextPard)
{
    // In the second case b has no word of its own and stays centred, because \par carries the
    // alignment on; \pard then puts c back to left. The third case changes the alignment by the
    // words alone, without \pard.
    struct {
        const char* rtf;
        std::vector<Qt::Alignment> aligns;
    } const cases[] = {
        {"{\\rtf1 a\\par b}", {Qt::AlignLeft, Qt::AlignLeft}},
        {"{\\rtf1\\pard\\qc a\\par b\\par\\pard c}", {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}},
        {"{\\rtf1\\qr a\\par\\ql b\\par\\qj c}", {Qt::AlignRight, Qt::AlignLeft, Qt::AlignJustify}},
        {"{\\rtf1\\qc\\par\\pard b}", {Qt::AlignHCenter, Qt::AlignLeft}},  // an empty centred paragraph
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        QTextDocument document;
        QTextCursor cursor(&document);
        ASSERT_TRUE(CRtfText::Read(c.rtf, cursor));
        EXPECT_EQ(Alignments(document), c.aligns);
    }
}

TEST(RtfText, TextWithoutParagraphWordsKeepsTheParagraphItGoesInto)
{
    QTextDocument document;
    Fill(document, {{"ab", Qt::AlignRight}});
    QTextCursor cursor(&document);
    // Position 1 lies between a and b, so the text read in must join the right-aligned paragraph
    // instead of starting a new one.
    cursor.setPosition(1);
    ASSERT_TRUE(CRtfText::Read("{\\rtf1 {\\b x}}", cursor));
    EXPECT_EQ(document.toPlainText(), "axb");
    EXPECT_EQ(Alignments(document), std::vector<Qt::Alignment>{Qt::AlignRight});
    // An RTF group further inside a string does not make it RTF; the plain text before it decides.
    EXPECT_FALSE(CRtfText::IsRtf("plain {\\rtf1}"));
}

// What the reader takes is what the writer can write: a byte escape needs two hexadecimal digits,
// and control bytes and DEL, escaped or given as characters, are no text. Written and read again, the text stays.
TEST(RtfText, OnlyTextTheWriterCanKeepIsRead)
{
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 a\\''e;b}", "a'e;b"},
        {"{\\rtf1 a\\'0 b}", "a b"},
        {"{\\rtf1 a\\'00b\\'1fc\\'7f}", "abc"},
        {"{\\rtf1 a\x01\x7F b\\'b2\\'d3}", "a b細"},
        {"{\\rtf1 end\\'4}", "end"},
        {"{\\rtf1 a\\tab b}", "a\tb"},
        {"{\\rtf1 a\\u0?b\\u31?c\\u127?d\\u9?e\\u32048?}", "abcd\te細"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        QTextDocument read;
        QTextCursor cursor(&read);
        ASSERT_TRUE(CRtfText::Read(c.rtf, cursor));
        EXPECT_EQ(read.toPlainText(), QString::fromUtf8(c.text));
        QTextDocument again;
        QTextCursor againCursor(&again);
        // The second reading goes into a fresh document, so its text can come from nothing but the
        // writer's output.
        ASSERT_TRUE(CRtfText::Read(CRtfText::Write(read, 0, read.characterCount() - 1), againCursor));
        EXPECT_EQ(again.toPlainText(), read.toPlainText());
    }
}
