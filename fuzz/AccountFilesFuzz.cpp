// The account book's files: an account (.IVS, its body scrambled with the account's key) and
// its memo (.IMM, the rich text the memo window streams in). An account that reads is written,
// read again and written to the same bytes; a memo read and written again writes what it read.
#include <QTextCursor>
#include <QTextDocument>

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

// The memo's text as the memo window writes it after streaming the file in.
std::string Rewritten(const std::string& rtf)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    if (!CRtfText::IsRtf(rtf) || !CRtfText::Read(rtf, cursor)) return {};
    return CRtfText::Write(document, 0, document.characterCount() - 1);
}

bool PassMemo(const std::string& from, const std::string& to)
{
    EnsureUiApplication();
    const std::string written = Rewritten(ReadFuzzFile(from + "帳戶.IMM"));
    if (written.empty()) return false;
    PutFuzzFile(to + "帳戶.IMM", reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    return true;
}

}  // namespace

int FuzzAccountFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {"帳戶.IVS", PassAccount},
        {"帳戶.IMM", PassMemo},
    };
    return FuzzFileKinds("account_files", kinds, data, size);
}
