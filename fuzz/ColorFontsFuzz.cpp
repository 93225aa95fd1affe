// The colour and font schemes file (ClrFnt.dat) as found in the System folder: what loads is saved
// and loads again with the same schemes.
#include <cstring>

#include "FuzzEntries.h"
#include "settings/ColorFontSchemes.h"

int FuzzColorFonts(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/schemes/ClrFnt.dat";
    PutFuzzFile(path, data, size);
    CColorFontSchemes first;
    if (first.Load(path) == CColorFontSchemes::LoadResult::Loaded) {
        FuzzCheck(first.Save(), "schemes that were read cannot be saved");
        CColorFontSchemes second;
        FuzzCheck(second.Load(path) == CColorFontSchemes::LoadResult::Loaded, "saved schemes cannot be read");
        bool same = second.GetSchemes().size() == first.GetSchemes().size();
        for (size_t i = 0; same && i < first.GetSchemes().size(); ++i) {
            const tagCOLOR_SCHEME& a = first.GetSchemes()[i];
            const tagCOLOR_SCHEME& b = second.GetSchemes()[i];
            same = a.strName == b.strName && std::memcmp(a.crColors, b.crColors, sizeof a.crColors) == 0;
        }
        FuzzCheck(same, "saved schemes read back otherwise");
    }
    ForgetUiCalls();
    return 0;
}
