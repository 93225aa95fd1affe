// The system option store (Option.ini) as found in the System folder: what loads is saved, and
// loaded and saved again it writes the same bytes.
#include <filesystem>

#include "FuzzEntries.h"
#include "platform/sys/RegistryStore.h"
#include "settings/OptionSecrets.h"
#include "settings/SystemOptions.h"

int FuzzOptionStore(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = FuzzFolder() + "/options";
    const std::string path = folder + "/Option.ini";
    PutFuzzFile(path, data, size);
    std::filesystem::remove(folder + "/" + CRegistryStore::kFileName);
    CRegistryStore store;
    store.Open(folder);
    COptionSecrets secrets(store);
    CSystemOptions first;
    if (first.Load(path, secrets) == CSystemOptions::LoadResult::Loaded) {
        FuzzCheck(first.Save(secrets), "options that were read cannot be saved");
        const std::string saved = ReadFuzzFile(path);
        CSystemOptions second;
        FuzzCheck(second.Load(path, secrets) == CSystemOptions::LoadResult::Loaded, "saved options cannot be read");
        FuzzCheck(second.Save(secrets) && ReadFuzzFile(path) == saved, "options read back save other bytes");
    }
    store.Close();
    ForgetUiCalls();
    return 0;
}
