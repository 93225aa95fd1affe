// Mail through the mail client: without a Simple MAPI library every call fails harmlessly.
#include <gtest/gtest.h>

#include "net/MapiMail.h"

namespace {

TEST(MapiMail, WithoutAMailClientTheObjectIsUsableButEveryCallFails)
{
    CMapiMail mail;
    EXPECT_FALSE(mail.IsLoggedOn());
    EXPECT_EQ(mail.CountAll(), 0);
    EXPECT_EQ(mail.CountUnread(), 0);
    for (BOOL mark : {FALSE, TRUE}) {
        EXPECT_FALSE(mail.ReadFirstUnread(mark));
        EXPECT_FALSE(mail.ReadNext(mark));
        EXPECT_FALSE(mail.ReadFirst(mark));
        EXPECT_FALSE(mail.ReadNext(mark));
    }
    EXPECT_FALSE(mail.SendMail("a@example.tw", "主旨", "內文", "C:\\report.txt"));
    EXPECT_FALSE(mail.SendMail("a@example.tw", "主旨", "內文", ""));
    EXPECT_EQ(mail.m_strSubject, "");
    EXPECT_FALSE(mail.m_bUnread);
}

}  // namespace
