// The read-only page view: Big5 text shown, nothing of the page run or fetched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/base/CodePage.h"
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

}  // namespace
