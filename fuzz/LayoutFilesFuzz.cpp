// A window layout file as found in the user folder: read; one that reads is saved, read back with
// the same windows, and saved again to the same bytes.
#include "FuzzEntries.h"
#include "app/Layout.h"

int FuzzLayoutFiles(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/layout/fuzz.lyt";
    PutFuzzFile(path, data, size);
    CLayout first;
    if (first.LoadFile(path)) {
        const std::string saved = FuzzFolder() + "/layout/saved.lyt";
        FuzzCheck(first.SaveFile(saved) == TRUE, "a layout that was read cannot be saved");
        CLayout second;
        FuzzCheck(second.LoadFile(saved) == TRUE, "a saved layout cannot be read");
        FuzzCheck(second.GetSize() == first.GetSize(), "a saved layout reads back other windows");
        const std::string bytes = ReadFuzzFile(saved);
        FuzzCheck(second.SaveFile(saved) == TRUE && ReadFuzzFile(saved) == bytes, "a layout read back saves other bytes");
    }
    ForgetUiCalls();
    return 0;
}
