// The plug-in list, offscreen, through its controls and the modal hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "BaseObject/tests/MarketTestSupport.h"
#include "app/SettingsKeys.h"
#include "app/shell/AddPlugDlg.h"
#include "trading/orderlink/PlugSt.h"
#include "app/tests/TempFolder.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/ShellDialogRes.h"

namespace {

// The parent key of all plug-ins; each plug-in has a subkey under it, named after the plug-in.
const std::string kPluginsKey = std::string(kSystemKey) + "\\Plugins";

// Gives each test an empty plug-in list, no stored plug-ins and a temporary application folder
// with a Plugins directory. The list, the registry, the message recorder and the modal hook are
// shared by the whole process, so they are reset here rather than left to the tests.
class AddPlugDlgTest : public ::testing::Test {
protected:
    AddPlugDlgTest()
    {
        // The dialog accepts only files in the application folder's Plugins directory, so the
        // folder has to be the temporary one before a dialog opens.
        SetAppDir(m_dir.Path());
        std::filesystem::create_directories(m_dir / "Plugins");
        GetPlugins().clear();
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        registry.DeleteKey(kPluginsKey.c_str(), FALSE);
        GetRecordingUiSink().Clear();
    }
    ~AddPlugDlgTest() override
    {
        // Run leaves its hook installed, and that hook refers to Run's argument, so it is removed
        // here before another test can open a dialog.
        CDialog::SetModalHook({});
        GetPlugins().clear();
        SetAppDir("");
    }
    // Runs the dialog; the test works its controls while it is open.
    void Run(const std::function<void(CDialog&)>& work)
    {
        CDialog::SetModalHook([&](CDialog& dialog) {
            work(dialog);
            // Ends the dialog with cancel, so whatever the tests find stored afterwards was
            // written while the dialog was open, not by confirming it.
            dialog.EndDialog(IDCANCEL);
        });
        CAddPlugDlg dialog;
        dialog.DoModal();
    }
    // Fills in all three controls on each call, so nothing from an earlier entry carries over. The
    // command is sent, not posted, so the outcome can be checked as soon as this returns. IDOK is
    // the add button here and leaves the dialog open for the next entry.
    static void Add(CDialog& dialog, const std::string& name, const std::string& path, bool autorun = false)
    {
        dialog.SetDlgItemText(IDC_PLUG_NAME, name.c_str());
        dialog.SetDlgItemText(IDC_PLUG_PATH, path.c_str());
        dialog.CheckDlgButton(IDC_PLUG_AUTORUN, autorun ? BST_CHECKED : BST_UNCHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    // The cast is unchecked: the control with this id must be a CListCtrl.
    static CListCtrl& List(CDialog& dialog) { return *static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_PLUG_LIST)); }
    std::string Module(const std::string& name) const { return m_dir / ("Plugins/" + name); }

    CTempFolder m_dir;
};

// The cases run in one dialog and build on each other: the second "Order" is refused only because
// the first was added before it.
TEST_F(AddPlugDlgTest, AddingChecksTheFieldsAndWritesTheRegistryAndTheList)
{
    Run([&](CDialog& dialog) {
        const struct {
            std::string name, path;
            bool autorun;
            const char* message;  // null: added
        } cases[] = {
            {"", Module("a.so"), false, "請輸入插件名稱和對應檔案路徑!"},
            {"Order", "", false, "請輸入插件名稱和對應檔案路徑!"},
            {"Order", Module("order.so"), true, nullptr},
            {"Order", Module("other.so"), false, "已存在同名插件"},
            {"order", Module("other.so"), false, nullptr},  // only the case differs
            {"Alpha", Module("alpha.so"), true, nullptr},
            {"Outside", m_dir / "elsewhere.so", false, "插件檔案必須位於安裝資料夾的Plugins目錄下"},
            {"Climbing", Module("../elsewhere.so"), false, "插件檔案必須位於安裝資料夾的Plugins目錄下"},
            // The plug-in manager loads only what lies directly in the folder, by a plain name.
            {"Below", Module("tools/below.so"), false, "插件檔案必須位於安裝資料夾的Plugins目錄下"},
            {"Hidden", Module(".hidden.so"), false, "插件檔案必須位於安裝資料夾的Plugins目錄下"},
        };
        // The expected size of the plug-in list. It grows only on cases without a message:
        // "Order", "order" and "Alpha" take it from 0 to 3, and the refused cases must leave it
        // unchanged.
        size_t count = 0;
        for (const auto& c : cases) {
            // Drops the previous case's message, so the comparison below sees only this one's.
            GetRecordingUiSink().Clear();
            Add(dialog, c.name, c.path, c.autorun);
            count += c.message ? 0 : 1;
            EXPECT_EQ(ShownMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.name;
            EXPECT_EQ(GetPlugins().size(), count) << c.name;
        }
        // The list shows the autorun mark at once.
        EXPECT_EQ(List(dialog).GetItemCount(), 3);
        // Column 2 holds the autorun mark and column 1 the path. The rows follow the order of
        // adding: row 0 is "Order" with autorun, row 1 "order" without.
        EXPECT_EQ(List(dialog).GetItemText(0, 2), "√");
        EXPECT_EQ(List(dialog).GetItemText(1, 2), "");
        EXPECT_EQ(List(dialog).GetItemText(0, 1), Module("order.so"));
    });
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    // Reads the entry back through a registry object of its own, which shows that it reached the
    // store and not only the list in memory.
    ASSERT_TRUE(OpenSettingsKey(registry, kPluginsKey + "\\Alpha", false));
    std::string name, path;
    // Neither 0 nor 1, so a value that was never read cannot pass for a stored one.
    int autorun = -1;
    EXPECT_TRUE(registry.ReadString("name", name));
    EXPECT_TRUE(registry.ReadString("path", path));
    EXPECT_TRUE(registry.ReadInt("autorun", autorun));
    EXPECT_EQ(name, "Alpha");
    EXPECT_EQ(path, Module("alpha.so"));
    EXPECT_EQ(autorun, 1);
    // Adding loads nothing.
    for (const PLUG_ST& plugin : GetPlugins()) EXPECT_EQ(plugin.hModule, nullptr);
}

// Removal works through the selected rows in order and stops at the built-in plug-in, keeping what
// it has removed by then.
TEST_F(AddPlugDlgTest, RemovingStopsAtTheBuiltInPlugIn)
{
    Run([&](CDialog& dialog) {
        Add(dialog, "One", Module("one.so"));
        Add(dialog, "Two", Module("two.so"));
        Add(dialog, "自動下單精靈", Module("auto.so"));
        Add(dialog, "Four", Module("four.so"));
        CListCtrl& list = List(dialog);
        // Selects rows 0 to 2, which are "One", "Two" and the built-in plug-in; "Four" in row 3
        // stays unselected and must survive.
        for (int row = 0; row < 3; ++row) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        GetRecordingUiSink().Clear();
        // Answers the confirmation with yes in advance, as nobody is there to press a button.
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PLUG_REMOVE, BN_CLICKED), 0);
        // Puts the answer back, so that later tests do not confirm by accident.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        // One confirmation covers the whole selection; the refusal follows when the third row is
        // reached.
        EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"是否確認移除選中的項目?", "不允許刪除系統自帶插件"}));
        // Asserted, not merely expected, because the next lines index the list. Four plug-ins less
        // the two removed leave 2.
        ASSERT_EQ(GetPlugins().size(), 2u);
        EXPECT_EQ(GetPlugins()[0].strName, "自動下單精靈");
        EXPECT_EQ(GetPlugins()[1].strName, "Four");
        EXPECT_EQ(list.GetItemCount(), 2);
    });
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    // The subkeys of the removed plug-ins must be gone too, or they would still be stored for a
    // later run; that of "Four" must remain.
    EXPECT_FALSE(OpenSettingsKey(registry, kPluginsKey + "\\One", false));
    EXPECT_FALSE(OpenSettingsKey(registry, kPluginsKey + "\\Two", false));
    EXPECT_TRUE(OpenSettingsKey(registry, kPluginsKey + "\\Four", false));
}

}  // namespace
