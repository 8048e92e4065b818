/*
 * Checks parseDictionaryHost, which turns a settings string into either a DictionaryAddress, whose
 * base() is a scheme, a host and a port when one is shown, or a HostError message. A table pairs
 * each setting with the base it must give; an empty base means the setting must be refused. A
 * second test checks that the refusal message stays short and on one line however long or
 * multi-line the setting is.
 */
#include "lookup/dictionary_address.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

struct HostCase {
    const char* name;
    std::string setting;
    std::string base; // empty: refused
};

class DictionaryHost : public ::testing::TestWithParam<HostCase> {};

TEST_P(DictionaryHost, IsReadAsSchemeHostAndPortOrRefused)
{
    // When the wrong alternative comes back, the streamed value shows what was produced instead: a
    // base or an error message.
    const auto& [name, setting, base] = GetParam();
    const auto address = parseDictionaryHost(setting);
    if (base.empty()) {
        ASSERT_TRUE(std::holds_alternative<HostError>(address))
            << std::get<DictionaryAddress>(address).base();
    } else {
        ASSERT_TRUE(std::holds_alternative<DictionaryAddress>(address)) << std::get<HostError>(address);
        EXPECT_EQ(std::get<DictionaryAddress>(address).base(), base);
    }
}

// The accepted rows show the normalisation: scheme and host are lowercased, http is assumed when
// no scheme is given, and :443 is dropped for https. A trailing slash goes but a trailing dot
// stays, and an empty setting gives the default https site. A path, query, fragment, user info,
// another scheme, or a port that is non-numeric, zero, empty or over 65535 is refused. So are
// blanks, line breaks, a leading dash and an unclosed IPv6 bracket.
INSTANTIATE_TEST_SUITE_P(
    Settings, DictionaryHost,
    ::testing::Values(HostCase{"Empty", "", "https://www.merriam-webster.com"},
                      HostCase{"DefaultSiteInOtherCapitals", "WWW.Merriam-Webster.com",
                               "https://www.merriam-webster.com"},
                      HostCase{"OwnHostOverHttp", "example.org", "http://example.org"},
                      HostCase{"SchemeInCapitals", "HTTPS://Example.org", "https://example.org"},
                      HostCase{"TrailingDotAndSlash", "https://example.org./", "https://example.org."},
                      HostCase{"Port", "127.0.0.1:8080", "http://127.0.0.1:8080"},
                      HostCase{"DefaultPortNotShown", "https://h:443", "https://h"},
                      HostCase{"Ipv6", "[::1]:9000", "http://[::1]:9000"},
                      HostCase{"Path", "127.0.0.1:8080/dictionary/x?", ""}, HostCase{"Fragment", "h/x#", ""},
                      HostCase{"UserInfo", "user:pw@host", ""}, HostCase{"OtherScheme", "ftp://host", ""},
                      HostCase{"BadPort", "host:x", ""}, HostCase{"PortZero", "host:0", ""},
                      HostCase{"PortTooLarge", "host:65536", ""}, HostCase{"EmptyPort", "host:", ""},
                      HostCase{"PingOptions", "-c\n99\n-s\n60000", ""}, HostCase{"Blank", "a b", ""},
                      HostCase{"LeadingDash", "-f", ""}, HostCase{"UnclosedBracket", "[::1", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DictionaryHost, ARefusedSettingIsNamedShortAndPrintable)
{
    // The newline in the setting is shown as a space, so the message stays on one line.
    EXPECT_EQ(std::get<HostError>(parseDictionaryHost("a\nb")),
              "the dictionary host 'a b' is not [scheme://]host[:port]");
    // A 100000-character setting must still give a message under 200 characters, so the setting
    // cannot appear in full inside it.
    const std::string error = std::get<HostError>(parseDictionaryHost(std::string(100'000, 'x') + "/"));
    EXPECT_LT(error.size(), 200u);
}

} // namespace
} // namespace kestrova
