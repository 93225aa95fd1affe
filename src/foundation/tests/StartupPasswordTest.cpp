/*
 * Derives a salted key text from a password and checks that the same password passes with the
 * intact key, while another password or a shortened, relabelled or non-hexadecimal key is refused.
 */
#include "foundation/StartupPassword.h"

#include <gtest/gtest.h>

TEST(StartupPassword, ASaltedKeyTakesOnlyItsPassword)
{
    const std::string key = MakeStartupPasswordKey("密碼123");
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix test.
    ASSERT_EQ(key.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_NE(MakeStartupPasswordKey("密碼123"), key);  // another salt
    EXPECT_TRUE(CheckStartupPasswordKey("密碼123", key));
    const struct {
        const char* password;
        std::string key;
    } refused[] = {
        {"密碼12", key},
        {"", key},
        {"密碼123", ""},
        {"密碼123", "pbkdf2-sha256$0$00$00"},
        {"密碼123", key.substr(0, key.size() - 2)},
        {"密碼123", "md5" + key.substr(key.find('$'))},
        {"密碼123", key.substr(0, key.rfind('$') + 1) + std::string(64, 'g')},
    };
    for (const auto& r : refused) EXPECT_FALSE(CheckStartupPasswordKey(r.password, r.key)) << r.key;
}
