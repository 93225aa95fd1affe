// The read-only page view: Big5 text shown, nothing of the page run or fetched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <unistd.h>

#include <QTextBrowser>
#include <QUrl>

#include "platform/base/CodePage.h"
#include "platform/sys/Shell.h"
#include "platform/ui/HtmlView.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"

namespace {

std::string WritePage(const std::string& name, const std::string& bytes)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(HtmlView, ShowsTheTextButRunsAndFetchesNothing)
{
    CLoopbackHttpServer server;
    server.Answer("/", {200, "", "fetched", false});
    const std::string page = "<html><head><link rel=\"stylesheet\" href=\"" + server.Url() + "/style.css\">"
                             "<script>document.write('SCRIPT RAN');</script></head><body>" +
                             Utf8ToCp950("券商進出表") + "<img src=\"" + server.Url() + "/broker.png\">" +
                             "<img src=\"file:///etc/hostname\"><a href=\"" + server.Url() +
                             "/next\">next</a></body></html>";
    const std::string path = WritePage("lwhtmlview-" + std::to_string(::getpid()) + ".html", page);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CHtmlView view;
    ASSERT_TRUE(view.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
    ASSERT_TRUE(view.Navigate(path));
    const std::string text = view.GetShownText();
    EXPECT_NE(text.find("券商進出表"), std::string::npos) << text;
    EXPECT_EQ(text.find("SCRIPT RAN"), std::string::npos) << text;
    EXPECT_GE(view.GetRefusedLoads(), 1);
    EXPECT_TRUE(server.Targets().empty());
    std::filesystem::remove(path);

    EXPECT_FALSE(view.Navigate(path)) << "gone";
    EXPECT_EQ(view.GetShownText(), "");
}

TEST(HtmlView, WithFolderImagesLoadsPicturesOfThePageFolderOnly)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lwhtmlimages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "img");
    // A 1x1 BMP beside the page and one outside its folder.
    const std::string bmp = std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30) +
                            std::string(24, '\0') + std::string("\xff\0\0\0", 4);
    std::ofstream((folder / "img" / "a.bmp").string(), std::ios::binary) << bmp;
    std::ofstream((folder.parent_path() / ("lwhtmlout-" + std::to_string(::getpid()) + ".bmp")).string(),
                  std::ios::binary)
        << bmp;
    const std::string page = "<img src=\"img/a.bmp\"><img src=\"../lwhtmlout-" + std::to_string(::getpid()) +
                             ".bmp\"><img src=\"http://127.0.0.1:9/x.bmp\">";
    std::ofstream((folder / "note.htm").string(), std::ios::binary) << page;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CHtmlView plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
    ASSERT_TRUE(plain.Navigate((folder / "note.htm").string()));
    EXPECT_EQ(plain.GetRefusedLoads(), 3);
    CHtmlView pictures;
    pictures.SetPageOptions(CHtmlView::kFolderImages);
    ASSERT_TRUE(pictures.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 2));
    ASSERT_TRUE(pictures.Navigate((folder / "note.htm").string()));
    EXPECT_EQ(pictures.GetRefusedLoads(), 2) << "the picture outside the folder and the remote one";
    std::filesystem::remove_all(folder);
    std::filesystem::remove(folder.parent_path() / ("lwhtmlout-" + std::to_string(::getpid()) + ".bmp"));
}

TEST(HtmlView, WebLinksGoToTheDesktopsOpenerOnlyWhenAskedAndOnlyForWebAddresses)
{
    std::vector<std::string> opened;
    CShell::SetOpener([&opened](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CHtmlView plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
    CHtmlView linked;
    linked.SetPageOptions(CHtmlView::kWebLinks);
    ASSERT_TRUE(linked.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 2));
    const char* links[] = {"https://www.example.tw/a?b=1", "http://www.example.tw/", "file:///etc/passwd",
                           "javascript:alert(1)"};
    for (CHtmlView* view : {&plain, &linked}) {
        auto* browser = qobject_cast<QTextBrowser*>(view->GetWidget());
        ASSERT_NE(browser, nullptr);
        for (const char* link : links) emit browser->anchorClicked(QUrl(QString::fromUtf8(link)));
    }
    CShell::SetOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.tw/a?b=1", "http://www.example.tw/"}));
}

}  // namespace
