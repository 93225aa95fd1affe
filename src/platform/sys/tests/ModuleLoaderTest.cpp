/*
 * Checks that the module loader opens plug-ins only from the installation folder and counts its
 * loads. The fixture copies a real plug-in into a temporary folder and names that folder to the
 * loader; a second temporary folder stands for everything outside. The tests then try different
 * spellings, links and relative paths.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "IpcTestSupport.h"
#include "platform/sys/ModuleLoader.h"

namespace {

using AnswerFn = int (*)();

// An installation folder holding a copy of the test plug-in.
class ModuleLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_install / "FmlDLL");
        std::filesystem::copy_file(LWSYS_TEST_PLUGIN, m_install / "FmlDLL/plugin.so");
        ASSERT_TRUE(CModuleLoader::SetInstallFolder(m_install.Path()));
    }
    // The folder is static state of the loader and would otherwise carry over into the next test.
    void TearDown() override { CModuleLoader::SetInstallFolder(""); }

    CIpcTempDir m_install;
    CIpcTempDir m_outside;
};

TEST_F(ModuleLoader, LoadsFromTheInstallationFolder)
{
    HMODULE module = LoadLibrary((m_install / "FmlDLL\\plugin.so").c_str());
    ASSERT_NE(module, nullptr) << CModuleLoader::LastError();
    auto answer = reinterpret_cast<AnswerFn>(GetProcAddress(module, "LwTestPluginAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(module, "NoSuchEntry"), nullptr);
    // Other letter case and other separators still name the same module. This counts as a second
    // load, so the first FreeLibrary below leaves the module usable, the second unloads it and the
    // third fails.
    EXPECT_EQ(LoadLibrary((m_install / "fmldll/PLUGIN.so").c_str()), module);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_NE(GetProcAddress(module, "LwTestPluginAnswer"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(FreeLibrary(module));
    EXPECT_EQ(GetProcAddress(module, "LwTestPluginAnswer"), nullptr);
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(0x1234)));
}

TEST_F(ModuleLoader, RefusesModulesFromAnywhereElse)
{
    std::filesystem::copy_file(LWSYS_TEST_PLUGIN, m_outside / "plugin.so");
    // Both links lie inside the installation folder but lead out of it, so comparing the written
    // path alone would let them through.
    std::filesystem::create_symlink(m_outside / "plugin.so", m_install / "FmlDLL/link.so");
    std::filesystem::create_directory_symlink(m_outside.Path(), m_install / "Linked");
    // Used to climb out with "..": the path goes up from FmlDLL to the folder that holds both
    // temporary folders, then down into the outside one.
    std::string outsideName = std::filesystem::path(m_outside.Path()).filename().string();
    for (const std::string& path : std::vector<std::string> {
             std::string(LWSYS_TEST_PLUGIN),
             m_outside / "plugin.so",
             m_install / "FmlDLL/link.so",
             m_install / "Linked/plugin.so",
             m_install / "FmlDLL/../../" + outsideName + "/plugin.so",
             "plugin.so",
             "FmlDLL/plugin.so",
             m_install / "FmlDLL/missing.so",
         }) {
        EXPECT_EQ(LoadLibrary(path.c_str()), nullptr) << path;
        EXPECT_FALSE(CModuleLoader::LastError().empty());
    }
    EXPECT_EQ(LoadLibrary(nullptr), nullptr);
    ASSERT_TRUE(CModuleLoader::SetInstallFolder(m_install / "FmlDLL"));
    EXPECT_NE(LoadLibrary((m_install / "FmlDLL/plugin.so").c_str()), nullptr);
    CModuleLoader::SetInstallFolder("");
    EXPECT_EQ(LoadLibrary((m_install / "FmlDLL/plugin.so").c_str()), nullptr);
}

}  // namespace
