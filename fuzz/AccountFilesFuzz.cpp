// The account book's files: an account (.IVS, its body scrambled with the account's key) and
// its memo (.IMM, the rich text the memo window streams in). An account that reads is written,
// read again and written to the same bytes; a memo's text survives being written and read.
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "invest/Invester.h"
#include "platform/ui/RtfText.h"

namespace {

constexpr const char* kAccount = "帳戶";

bool PassAccount(const std::string& from, const std::string& to)
{
    CFuzzStore world;
    CInvester account(kAccount);
    account.SetFolder(from);
    if (!account.Load()) return false;
    account.SetFolder(to);
    return account.Save() == TRUE;
}

// The memo as the memo window streams it in and out: its text survives being written and read.
bool PassMemo(const std::string& from, const std::string& to)
{
    EnsureUiApplication();
    const std::string rtf = ReadFuzzFile(from + "帳戶.IMM");
    QTextDocument read;
    QTextCursor readCursor(&read);
    if (!CRtfText::IsRtf(rtf) || !CRtfText::Read(rtf, readCursor)) return false;
    const std::string written = CRtfText::Write(read, 0, read.characterCount() - 1);
    QTextDocument again;
    QTextCursor againCursor(&again);
    const bool readAgain = CRtfText::Read(written, againCursor);
    if (!readAgain || again.toPlainText() != read.toPlainText())
        std::fprintf(stderr, "fuzz: read \"%s\", wrote %s, read back \"%s\"\n", read.toPlainText().toStdString().c_str(),
                     written.c_str(), again.toPlainText().toStdString().c_str());
    FuzzCheck(readAgain && again.toPlainText() == read.toPlainText(), "a memo's text changes when it is written and read");
    PutFuzzFile(to + "帳戶.IMM", reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    return true;
}

}  // namespace

int FuzzAccountFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {"帳戶.IVS", PassAccount},
        {"帳戶.IMM", PassMemo, false},
    };
    return FuzzFileKinds("account_files", kinds, data, size);
}
