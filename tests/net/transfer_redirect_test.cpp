#include "transfer_support.h"

namespace {

/// "/3" points to "/2" and so on; "/0" is the page.
void CountDown(Connection &connection, const std::string &head)
{
    const int left = std::stoi(head.substr(std::string("GET /").size()));
    if (left == 0)
        connection.Reply("arrived");
    else
        connection.Redirect("/" + std::to_string(left - 1));
}

Outcome GetRedirectedTo(const std::string &location)
{
    return GetScripted(RedirectsTo(location));
}

TEST(TransferRedirect, FollowsFive)
{
    const LoopbackServer server(CountDown);

    ExpectReceived(Get(server.Url("/5")), u"arrived");

    EXPECT_EQ(server.Heads().size(), 6U);
}

TEST(TransferRedirect, RefusesTheSixth)
{
    const LoopbackServer server(CountDown);

    ExpectFailed(Get(server.Url("/6")), "Number of redirects hit maximum amount");

    EXPECT_EQ(server.Heads().size(), 6U);
}

TEST(TransferRedirect, EndsALoop)
{
    const LoopbackServer server(RedirectsTo("/"));

    ExpectFailed(Get(server.Url()));

    EXPECT_EQ(server.Heads().size(), 6U);
}

TEST(TransferRedirect, FollowsEveryKind)
{
    for (const char *status : {"301 Moved", "302 Found", "303 See Other", "307 Temporary Redirect",
                               "308 Permanent Redirect"}) {
        const LoopbackServer server([status](Connection &connection, const std::string &head) {
            if (head.find("GET /new ") == 0)
                connection.Reply("arrived");
            else
                connection.Reply("", "Location: /new\r\n", status);
        });

        ExpectReceived(Get(server.Url("/old")), u"arrived");
    }
}

TEST(TransferRedirect, GoesToAnotherServer)
{
    const LoopbackServer second(Replies("second"));
    const LoopbackServer first(RedirectsTo(second.Url("/a b")));

    ExpectReceived(Get(first.Url()), u"second");

    EXPECT_EQ(second.Heads().at(0).find("GET /a%20b HTTP/1.1\r\n"), 0U);
}

TEST(TransferRedirect, HandsThePasswordToItsOwnServerOnly)
{
    const LoopbackServer second(Replies("second"));
    const LoopbackServer first([&second](Connection &connection, const std::string &head) {
        connection.Redirect(head.find("GET /here ") == 0 ? "/there" : second.Url());
    });
    const std::string address = "http://user:secret@127.0.0.1:" + std::to_string(first.Port());

    ExpectReceived(Get(address + "/here"), u"second");

    ASSERT_EQ(first.Heads().size(), 2U);
    ASSERT_EQ(second.Heads().size(), 1U);
    const std::string header = "\r\nAuthorization: Basic dXNlcjpzZWNyZXQ=\r\n"; // user:secret
    EXPECT_NE(first.Heads()[0].find(header), std::string::npos);
    EXPECT_NE(first.Heads()[1].find(header), std::string::npos);
    EXPECT_EQ(second.Heads()[0].find("Authorization"), std::string::npos);
}

TEST(TransferRedirect, RefusesEverythingButHttp)
{
    const QString refused = "Redirect to a refused address";

    ExpectFailed(GetRedirectedTo("ftp://127.0.0.1/file"), refused);
    ExpectFailed(GetRedirectedTo("file:///etc/hostname"), refused);
    ExpectFailed(GetRedirectedTo("gopher://127.0.0.1:70/"), refused);
    ExpectFailed(GetRedirectedTo("javascript:alert(1)"), refused);
}

TEST(TransferRedirect, FailsForALocationThatIsNone)
{
    ExpectFailed(GetRedirectedTo("http://"));
    ExpectFailed(GetRedirectedTo("http://127.0.0.1:99999/"));
    ExpectFailed(GetRedirectedTo("http://%0d%0a/"));
}

TEST(TransferRedirect, NeverDeliversThePageOfTheRedirect)
{
    const LoopbackServer server([](Connection &connection, const std::string &head) {
        if (head.find("GET /new ") == 0)
            connection.Reply("new");
        else
            connection.Reply("this page has moved", "Location: /new\r\n", "302 Found");
    });

    ExpectReceived(Get(server.Url("/old")), u"new");
}

} // namespace
