// The registry's files: the first byte picks the store's own file registry.lwr (even) or a
// registry script to import (odd), the rest is the file. A store file that loads is saved and
// loads again to the same text; a script that passes its check applies to a store, which then
// saves and opens again.
#include <filesystem>

#include "FuzzEntries.h"
#include "app/RegScriptImporter.h"
#include "platform/sys/RegistryFile.h"
#include "platform/sys/RegistryKey.h"
#include "platform/sys/RegistryStore.h"

namespace {

void StoreFile(const std::string& folder, const std::uint8_t* data, std::size_t size)
{
    const std::string path = folder + "/" + CRegistryStore::kFileName;
    PutFuzzFile(path, data, size);
    CRegistryKey root{std::string()};
    std::string error;
    if (CRegistryFile::Load(path, root, error)) {
        const std::string text = CRegistryFile::Format(root);
        const std::string saved = folder + "/saved.lwr";
        FuzzCheck(CRegistryFile::Save(saved, root, error), "a store that was read cannot be saved");
        CRegistryKey again{std::string()};
        FuzzCheck(CRegistryFile::Load(saved, again, error) && CRegistryFile::Format(again) == text,
                  "a saved store reads back otherwise");
    }
    // The store's own open: a damaged file is set aside, never written over.
    CRegistryStore store;
    store.Open(folder);
    store.Close();
}

void Script(const std::string& folder, const std::uint8_t* data, std::size_t size)
{
    const std::string path = folder + "/fuzz.reg";
    PutFuzzFile(path, data, size);
    std::filesystem::remove(folder + "/" + CRegistryStore::kFileName);
    CRegScriptImporter importer;
    if (!importer.LoadFile(path)) return;
    CRegistryStore store;
    FuzzCheck(store.Open(folder), "an empty store cannot be opened");
    importer.Apply(store);
    FuzzCheck(store.Close(), "a store a script changed cannot be saved");
    FuzzCheck(store.Open(folder), "a store a script changed cannot be read");
    store.Close();
}

}  // namespace

int FuzzRegistryFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string folder = FuzzFolder() + "/registry";
    std::filesystem::create_directories(folder);
    if ((data[0] & 1) == 0)
        StoreFile(folder, data + 1, size - 1);
    else
        Script(folder, data + 1, size - 1);
    ForgetUiCalls();
    return 0;
}
