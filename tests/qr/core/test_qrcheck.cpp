// The addresses the QR check command opens: web addresses with a host, and every Skype name the
// Skype kind composes.
#include "qr/core/qrcheck.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* payload;
    const char* opened; // nullptr: refused
};

constexpr Case kCases[] = {
    {"https://vk.com/durov", "https://vk.com/durov"},
    {"http://x.org/a,b?q=1", "http://x.org/a,b?q=1"},
    {"skype://echo123?userinfo", "skype:echo123?userinfo"},
    {"skype://live:abc?userinfo", "skype:live:abc?userinfo"},
    {"skype://a.b,c-d_e?userinfo", "skype:a.b,c-d_e?userinfo"},
    {"skype://name@mail.ru?userinfo", "skype:name@mail.ru?userinfo"},
    {"skype:live:abc?call", "skype:live:abc?call"},
    {"skype://live:abc", "skype:live:abc"},
    {"skype://?userinfo", nullptr},
    {"skype://a b?userinfo", nullptr},
    {"http://", nullptr},
    {"ftp://x.org/file", nullptr},
    {"TEL:+7 900", nullptr},
    {"just text", nullptr},
};

TEST(QrCheckTarget, OpensWebAddressesAndEverySkypeName) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.payload);
        const auto target = qrCheckTarget(QString::fromUtf8(c.payload));
        // A refused row ends here, since there is no target to look at below.
        if (!c.opened) {
            EXPECT_FALSE(target.has_value());
            continue;
        }
        ASSERT_TRUE(target.has_value());
        EXPECT_TRUE(target->isValid());
        EXPECT_EQ(target->toString().toStdString(), c.opened);
    }
}

} // namespace
