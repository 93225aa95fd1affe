// The information files: a news text (read as the news window reads it, searched), a company
// text (F10: its labels found by the label template), the label template itself
// (System\F10Title.ini), and an information-mine store of a security (its index .lst and texts
// .dat, given in the input as a 32-bit length, the index, then the texts), every item read.
#include <cstring>
#include <filesystem>

#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "net/InfoMine.h"
#include "net/InfoMineEntry.h"
#include "news/NewsText.h"
#include "news/StkTxtLabels.h"
#include "platform/base/CodePage.h"

namespace {

namespace fs = std::filesystem;

bool PassNewsText(const std::string& from, const std::string&)
{
    CNewsText text;
    const std::string needle = Utf8ToCp950("台積電");
    if (text.LoadFile(from + "news.txt", &needle))
        while (text.FindNext(needle)) {
        }
    text.GetDisplayText();
    return false;
}

// The template of a System folder of the fuzz folder: the default one, or the input.
void ReadLabels(const std::string& system, const std::string& profile)
{
    CInstalledObject<CAppPaths> paths;
    (*paths).SystemDir = system;
    CStkTxtLabels labels;
    if (labels.LoadTitleTemplate()) labels.ParseTitles(CStkTxtLabels::LabelSourceText(profile));
}

bool PassCompanyText(const std::string& from, const std::string&)
{
    const std::string system = from + "System/";
    fs::create_directories(system);
    ReadLabels(system, ReadFuzzFile(from + "2330.txt"));
    return false;
}

bool PassLabelTemplate(const std::string& from, const std::string&)
{
    ReadLabels(from, Utf8ToCp950("【基本資料】 公司名稱: 台灣積體電路製造 產業類別: 半導體"));
    return false;
}

// The index and the texts side by side in the information folder, then every item read.
bool PassInfoMine(const std::string& from, const std::string&)
{
    const std::string packed = ReadFuzzFile(from + "TW2330.mine");
    std::uint32_t length = 0;
    if (packed.size() < sizeof length) return false;
    std::memcpy(&length, packed.data(), sizeof length);
    const std::string rest = packed.substr(sizeof length);
    const std::string index = rest.substr(0, std::min<std::size_t>(length, rest.size()));
    const std::string texts = rest.substr(index.size());
    PutFuzzFile(from + "info/TW2330.lst", reinterpret_cast<const std::uint8_t*>(index.data()), index.size());
    PutFuzzFile(from + "info/TW2330.dat", reinterpret_cast<const std::uint8_t*>(texts.data()), texts.size());
    fs::create_directories(from + "note");
    CInfoMine mine;
    mine.SetRoots((from + "info").c_str(), (from + "note").c_str());
    if (mine.Open("TW2330", MINE_INFO | MINE_USER_NOTE))
        for (int i = 0; i < mine.GetCount(); ++i) mine.ReadTextAt(i);
    return false;
}

}  // namespace

int FuzzInfoFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {"news.txt", PassNewsText},
        {"2330.txt", PassCompanyText},
        {CStkTxtLabels::kFileName, PassLabelTemplate},
        {"TW2330.mine", PassInfoMine},
    };
    return FuzzFileKinds("info_files", kinds, data, size);
}
