// Pages over real HTTP against a server on 127.0.0.1, parsed by the real parser.

#include "backends/qt_core/qt_background_work.h"
#include "backends/qt_core/qt_event_loop.h"
#include "backends/web/gumbo_html_parser.h"
#include "backends/web/qt_connection_probe.h"
#include "backends/web/web_page_loader.h"
#include "tests/support/page_server.h"

#include "common/application_name.h"
#include "common/failure.h"
#include "lookup/web_dictionary.h"

#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// A page loaded and parsed: its failure (of the load or the parse), or its document.
struct Page {
    // Holds the loader's failure text when the load failed. It is otherwise empty unless the
    // parser threw, in which case parsed() puts the Failure message here, so tests see load and
    // parse failures through the same field.
    std::optional<std::string> failure;
    // Null whenever failure is set: parsed() returns before parsing on a load failure, and a parse
    // that throws never assigns it.
    std::unique_ptr<HtmlDocument> document;

    std::optional<std::string> loadFailure() const { return failure; }
    // Returns an empty list instead of dereferencing a null document, so assertions on a failed
    // page report a wrong count rather than crash.
    std::vector<const HtmlElement*> elements(std::string_view tag) const
    {
        return document ? document->elementsByTagName(tag) : std::vector<const HtmlElement*>();
    }
};

// Members are built in declaration order, and here that matters: options must exist before
// m_loader is built from it, so keep options above m_loader. The options give a 1500 ms time
// limit, a 64 KB page limit and the agent text that the ua route sends back.
class WebDocuments : public ::testing::Test {
protected:
    // Starts a load on m_loader, or on the given loader, then processes events in 100 ms slices
    // until the callback stores a page or 20 s pass. The PageLoad is held in loading for the whole
    // wait, because dropping it ends the load without an answer, as
    // ADroppedLoadEndsAtOnceAndNeverAnswers shows.
    std::unique_ptr<Page> load(const std::string& address, PageLoader* loader = nullptr)
    {
        std::optional<LoadedPage> loaded;
        std::unique_ptr<PageLoad> loading =
            (loader ? *loader : m_loader).load(address, [&](LoadedPage page) { loaded = std::move(page); });
        QElapsedTimer clock;
        clock.start();
        while (!loaded && clock.elapsed() < 20'000) m_events.waitForEvents(100);
        // A wait that ran out leaves loaded empty. It is replaced by a LoadedPage built from the
        // text "no answer" and two empty fields, so a hung load fails the test's comparison
        // instead of throwing from an empty optional.
        return parsed(std::move(loaded).value_or(LoadedPage{"no answer", {}, {}}));
    }
    // A load failure is copied and returned before the parser runs. Otherwise the body and content
    // type go to a fresh GumboHtmlParser. A Failure it throws, such as "the page is too complex",
    // becomes the page's failure; other exception types pass through to the test.
    std::unique_ptr<Page> parsed(LoadedPage loaded)
    {
        auto page = std::make_unique<Page>();
        page->failure = loaded.failure;
        if (page->failure) return page;
        try {
            page->document = GumboHtmlParser().parse(loaded.body, loaded.contentType);
        } catch (const Failure& failure) {
            page->failure = failure.what();
        }
        return page;
    }
    // Every route in these tests lives under /dictionary/ on the PageServer, whose host() gives
    // the address and port to connect to.
    std::unique_ptr<Page> loadWord(const std::string& word)
    {
        return load("http://" + server.host() + "/dictionary/" + word);
    }
    // Returns the text of the first h2 in document order. A failed page has no elements, so it
    // yields "(none)", a text no test expects, and a failed load shows up as a mismatch naming
    // "(none)".
    static std::string h2Text(const Page& page)
    {
        const std::vector<const HtmlElement*> h2 = page.elements("h2");
        return h2.empty() ? "(none)" : h2.front()->innerText();
    }

    PageServer server;
    WebOptions options{1500, 64 * 1024, "Kestrova/test"};

protected:
    // Loader callbacks and the Qt servers defined below in this test only act while this loop is
    // processing events, which every wait in these tests does.
    QtEventLoop m_events;
    WebPageLoader m_loader{options};
};

// The three divs come back in document order: the outer div, then the one nested in it, then the
// last. className returns the attribute untrimmed with its spaces, or an empty string when there
// is none.
TEST_F(WebDocuments, ElementsComeInDocumentOrderWithTheirClassTextAsWritten)
{
    server.page("order", "<div class=\"a\"><div class=' headword '><h2>x</h2><h2>y</h2></div></div><div>"
                         "<span>no class</span></div>");
    server.start();
    const auto page = loadWord("order");
    ASSERT_EQ(page->loadFailure(), std::nullopt);
    const std::vector<const HtmlElement*> divs = page->elements("div");
    // ASSERT rather than EXPECT, because the indexing below needs all three elements.
    ASSERT_EQ(divs.size(), 3u);
    EXPECT_EQ(divs[0]->className(), "a");
    EXPECT_EQ(divs[1]->className(), " headword ");
    EXPECT_EQ(divs[2]->className(), "");
    // Both h2 elements sit in the nested div, so the outer div's count of 2 shows that
    // elementsByTagName searches all descendants, not only children.
    EXPECT_EQ(divs[0]->elementsByTagName("h2").size(), 2u);
    EXPECT_EQ(divs[1]->elementsByTagName("h2").at(1)->innerText(), "y");
    EXPECT_TRUE(divs[2]->elementsByTagName("h2").empty());
}

TEST_F(WebDocuments, InnerTextIsTheRenderedText)
{
    // Each pair is an h2's inner HTML and the text expected from it. Example: "  ex\n\t am  <b>
    // ple </b> " gives "ex am ple", because runs of spaces, tabs and newlines fold into one space
    // across the b element and the ends are trimmed. br and a block div give line breaks, while
    // script, style, template and hidden content give nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"<sup>1</sup>ex&#183;am&#183;ple", "1ex·am·ple"},
        {"  ex\n\t am  <b> ple </b> ", "ex am ple"},
        {"a<br>b", "a\nb"},
        {"a<div>b</div>c", "a\nb\nc"},
        {"a<script>var x = 1;</script><style>p{}</style>b", "ab"},
        {"a<span hidden>secret</span>b", "ab"},
        {"&amp;&lt;&gt;&quot;&nbsp;&eacute;&#x1F600;", "&<>\"\u00A0é😀"},
        {"<template>t</template>kept", "kept"},
    };
    // Pages t0, t1 and so on are all registered before the server starts. The second loop counts
    // from zero again, so each load pairs with its own case, and a mismatch prints the case's
    // HTML.
    int i = 0;
    for (const auto& [html, text] : cases)
        server.page("t" + std::to_string(i++), "<h2>" + std::string(html) + "</h2>");
    server.start();
    i = 0;
    for (const auto& [html, text] : cases)
        EXPECT_EQ(h2Text(*loadWord("t" + std::to_string(i++))), text) << html;
}

TEST_F(WebDocuments, NotFoundIsAPageAndServerErrorsAreNot)
{
    // A 404 still carries a page: its body is delivered and parsed with no failure. A 500 becomes
    // the failure "the server answered HTTP 500", and its body is not parsed.
    server.routes().Get("/dictionary/gone", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("<h2>not here</h2>", "text/html");
    });
    server.routes().Get("/dictionary/broken", [](const httplib::Request&, httplib::Response& r) {
        r.status = 500;
        r.set_content("<h2>oops</h2>", "text/html");
    });
    server.start();
    const auto gone = loadWord("gone");
    EXPECT_EQ(gone->loadFailure(), std::nullopt);
    EXPECT_EQ(h2Text(*gone), "not here");
    const auto broken = loadWord("broken");
    EXPECT_EQ(broken->loadFailure(), "the server answered HTTP 500");
    EXPECT_TRUE(broken->elements("h2").empty());
}

TEST_F(WebDocuments, ConnectionRefusedResetAndSlowPagesCompleteAsNotLoaded)
{
    server.routes().Get("/dictionary/reset", [](const httplib::Request&, httplib::Response& r) {
        // The provider declares 100000 bytes but writes 8 and returns false, so the response ends
        // far short of its length. Only that some failure is reported is checked, not its wording.
        r.set_content_provider(100000, "text/html", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("<h2>half", 8);
            return false; // the connection drops in mid-body
        });
    });
    server.routes().Get("/dictionary/slow", [](const httplib::Request&, httplib::Response& r) {
        // 2500 ms exceeds the fixture's 1500 ms limit, so this page must end as "time limit
        // reached".
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        r.set_content("<h2>late</h2>", "text/html");
    });
    server.start();
    // The connection goes to closedPort(), and the expected failure is "connection refused",
    // reported before any HTTP is exchanged.
    EXPECT_EQ(load("http://127.0.0.1:" + std::to_string(closedPort()) + "/dictionary/x")->loadFailure(),
              "connection refused");
    EXPECT_TRUE(loadWord("reset")->loadFailure().has_value());
    EXPECT_EQ(loadWord("slow")->loadFailure(), "time limit reached");
}

TEST_F(WebDocuments, RedirectsAreFollowedFiveTimesAtMost)
{
    // hopN redirects to hopN+1 for N from 1 to 6, and hop7 answers. From hop3 the chain is hop4,
    // hop5, hop6, hop7: four redirects, within five. From hop1 it takes six, one too many.
    for (int i = 1; i <= 6; ++i) {
        server.routes().Get("/dictionary/hop" + std::to_string(i),
                            [i](const httplib::Request&, httplib::Response& r) {
                                r.set_redirect("/dictionary/hop" + std::to_string(i + 1));
                            });
    }
    server.routes().Get("/dictionary/hop7", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("<h2>landed</h2>", "text/html");
    });
    server.routes().Get("/dictionary/loop", [](const httplib::Request&, httplib::Response& r) {
        // A route that redirects to itself never lands, so it must end on the same redirect bound
        // rather than loop forever.
        r.set_redirect("/dictionary/loop");
    });
    server.routes().Get("/dictionary/ftp", [](const httplib::Request&, httplib::Response& r) {
        // A redirect to a scheme other than HTTP must fail; only that it fails is checked.
        r.set_redirect("ftp://127.0.0.1/x");
    });
    server.start();
    EXPECT_EQ(h2Text(*loadWord("hop3")), "landed");
    EXPECT_EQ(loadWord("hop1")->loadFailure(), "too many redirects");
    EXPECT_EQ(loadWord("loop")->loadFailure(), "too many redirects");
    EXPECT_TRUE(loadWord("ftp")->loadFailure().has_value());
}

TEST_F(WebDocuments, GzipBodiesAreDecodedAndTheLimitCountsDecompressedBytes)
{
    const std::string page = "<h2>com·pressed</h2>";
    server.routes().Get("/dictionary/gz", [page](const httplib::Request& q, httplib::Response& r) {
        r.set_header("Content-Encoding", "gzip");
        r.set_content(gzip(page), "application/octet-stream"); // a type the server leaves uncompressed
        // The request must have offered gzip in its Accept-Encoding header.
        EXPECT_NE(q.get_header_value("Accept-Encoding").find("gzip"), std::string::npos);
    });
    server.routes().Get("/dictionary/bomb", [](const httplib::Request&, httplib::Response& r) {
        r.set_header("Content-Encoding", "gzip");
        // About 200 KB once decoded, far more than the 64 KB limit, though much smaller
        // compressed. The failure therefore shows the limit applies to decoded bytes.
        r.set_content(gzip("<h2>" + std::string(200 * 1024, 'a') + "</h2>"), "application/octet-stream");
    });
    // 100 << 20 is 104,857,600 bytes of "a". Even the ample loader's larger limit must refuse
    // this, so the size counted is the decoded size, not what crossed the wire.
    const std::string hundredMegabytes = gzip(std::string(100 << 20, 'a')); // about 100 KB on the wire
    server.routes().Get("/dictionary/huge", [&](const httplib::Request&, httplib::Response& r) {
        r.set_header("Content-Encoding", "gzip");
        r.set_content(hundredMegabytes, "application/octet-stream");
    });
    server.routes().Get("/dictionary/ua", [](const httplib::Request& q, httplib::Response& r) {
        // Echoes the request's User-Agent back as the h2 text, so the assertion below sees the
        // agent string from the fixture's options.
        r.set_content("<h2>" + q.get_header_value("User-Agent") + "</h2>", "text/html");
    });
    server.start();
    EXPECT_EQ(h2Text(*loadWord("gz")), "com·pressed");
    EXPECT_EQ(loadWord("bomb")->loadFailure(), "page larger than the limit");
    WebPageLoader ample{WebOptions{5000}}; // the program's 8 MB
    EXPECT_EQ(load("http://" + server.host() + "/dictionary/huge", &ample)->loadFailure(),
              "page larger than the limit");
    EXPECT_EQ(h2Text(*loadWord("ua")), "Kestrova/test");
}

TEST_F(WebDocuments, PagesInOtherCharsetsAreDecoded)
{
    // One page names its charset only in the Content-Type header, the other only in a meta element
    // sent with a bare text/html type, so both sources must be honored. Each assertion gives the
    // UTF-8 text expected from that page's bytes.
    server.routes().Get("/dictionary/latin", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("<h2>caf\xE9\xB7"
                      "au</h2>",
                      "text/html; charset=ISO-8859-1");
    });
    server.routes().Get("/dictionary/meta", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("<meta charset=\"windows-1252\"><h2>\x93q\x94</h2>", "text/html");
    });
    server.start();
    EXPECT_EQ(h2Text(*loadWord("latin")), "café·au");
    EXPECT_EQ(h2Text(*loadWord("meta")), "\u201Cq\u201D");
}

// A site that throttles is asked again after the pause it names, three tries in all; the pages are a
// failure after that, never an answer that the word is not in the dictionary.
TEST_F(WebDocuments, ThrottledPagesAreFetchedAgainAfterTheirPauseAndFailAfterThreeTries)
{
    // asked++ == 0 reads the value before the increment, so only the first request gets 429 with a
    // one-second Retry-After. The retry succeeds, and asked ends at 2. The never route answers 503
    // every time with a zero pause, so busy counts every try, and the last status becomes the
    // failure.
    std::atomic<int> asked{0}, busy{0};
    server.routes().Get("/dictionary/later", [&](const httplib::Request&, httplib::Response& r) {
        if (asked++ == 0) {
            r.status = 429;
            r.set_header("Retry-After", "1");
            return;
        }
        r.set_content("<h2>now</h2>", "text/html");
    });
    server.routes().Get("/dictionary/never", [&](const httplib::Request&, httplib::Response& r) {
        ++busy;
        r.status = 503;
        r.set_header("Retry-After", "0");
    });
    server.start();
    const auto later = loadWord("later");
    EXPECT_EQ(later->loadFailure(), std::nullopt);
    EXPECT_EQ(h2Text(*later), "now");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(loadWord("never")->loadFailure(), "the server answered HTTP 503");
    EXPECT_EQ(busy, 3);
}

TEST_F(WebDocuments, TheProgramNamesItselfItsVersionAndItsSite)
{
    std::string agent;
    server.routes().Get("/dictionary/who", [&](const httplib::Request& q, httplib::Response& r) {
        agent = q.get_header_value("User-Agent");
        r.set_content("<h2>x</h2>", "text/html");
    });
    server.start();
    // Only userAgent differs from WebOptions' defaults. The handler stores what actually arrived,
    // so the assertion compares the header the loader sent with the program's name, kVersion and
    // its site.
    WebOptions named;
    named.userAgent = userAgent();
    WebPageLoader loader{named};
    (void)load("http://" + server.host() + "/dictionary/who", &loader);
    EXPECT_EQ(agent, std::string("Kestrova/") + kVersion + " (+https://www.kestrova.com/)");
}

TEST_F(WebDocuments, AddressesThatAreNotHttpCannotBeLoaded)
{
    // The callback fails the test if it ever runs. Both calls must throw Failure from load()
    // itself, before any load starts: one for a file address, one for an HTTP address with an
    // empty host.
    const auto never = [](LoadedPage) { ADD_FAILURE() << "no load may start"; };
    EXPECT_THROW((void)m_loader.load("file:///etc/passwd", never), Failure);
    EXPECT_THROW((void)m_loader.load("http:///dictionary/x", never), Failure);
}

TEST_F(WebDocuments, ADroppedLoadEndsAtOnceAndNeverAnswers)
{
    server.routes().Get("/dictionary/slow", [](const httplib::Request&, httplib::Response& r) {
        // The route answers after 300 ms. One 50 ms pass lets the request start, then the PageLoad
        // is destroyed, and events are processed for 600 ms, twice the route's delay. An answer
        // that survived the drop would have arrived by then and set answered.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        r.set_content("<h2>late</h2>", "text/html");
    });
    server.start();
    bool answered = false;
    auto loading =
        m_loader.load("http://" + server.host() + "/dictionary/slow", [&](LoadedPage) { answered = true; });
    m_events.waitForEvents(50);
    loading.reset();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) m_events.waitForEvents(50);
    EXPECT_FALSE(answered);
}

// Pages a hostile server might send: each costs little, and only the ones past the bounds fail.
TEST_F(WebDocuments, APageTooComplexToParseCheaplyIsNotLoaded)
{
    // The 250 unclosed b elements and the 2000 unclosed divs each leave hundreds or thousands of
    // elements open at once, and both are refused. The 60,000 NUL bytes before an h2 still parse,
    // with the h2 found. So does a b holding 150 characters around two divs.
    std::string unclosed;
    for (int i = 0; i < 250; ++i) unclosed += "<b>x";
    std::string nested;
    for (int i = 0; i < 2000; ++i) nested += "<div class=\"headword\">";
    server.page("unclosed", unclosed);
    server.page("nested", nested);
    server.page("nul", std::string(60'000, '\0') + "<h2>after</h2>");
    server.page("fine", "<b>" + std::string(150, 'x') + "<div><div><h2>ba·by</h2></div></div>");
    server.start();
    EXPECT_EQ(loadWord("unclosed")->loadFailure(), "the page is too complex");
    EXPECT_EQ(loadWord("nested")->loadFailure(), "the page is too complex");
    const auto nul = loadWord("nul");
    EXPECT_EQ(nul->loadFailure(), std::nullopt);
    EXPECT_EQ(h2Text(*nul), "after");
    EXPECT_EQ(h2Text(*loadWord("fine")), "ba·by");
}

// Valid pages whose end tags may be left out close their elements as the tree builder does: they are not
// deep. A tag with a flood of attributes is past the bounds before the tree builder sees it.
TEST(GumboHtmlParser, ImpliedEndTagsAreNoNestingAndAttributeFloodsAreTooComplex)
{
    const auto repeated = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    };
    const GumboHtmlParser parser;
    // Each of the first five pages repeats, 1600 times, elements whose end tags HTML lets a writer
    // leave out: li, p, tr and td, dt and dd, option. Each new one closes the last, so the tree
    // stays shallow. The last page nests 1000 divs, then sends 150,000 end tags that match no open
    // element. On failure, the first 40 characters name the page.
    for (const std::string& page : {"<ul>" + repeated("<li>item", 1600) + "</ul>", repeated("<p>para", 1600),
                                    "<table>" + repeated("<tr><td>a<td>b", 1600) + "</table>",
                                    "<dl>" + repeated("<dt>t<dd>d", 1600) + "</dl>",
                                    "<select>" + repeated("<option>o", 1600) + "</select>",
                                    repeated("<div>", 1000) + repeated("</span>", 150'000)}) {
        EXPECT_NO_THROW((void)parser.parse(page + "<h2>found</h2>", "text/html")) << page.substr(0, 40);
    }
    // One div with 40,000 attributes is refused, while one with 250 is accepted. Below, 10,001
    // divs of 20 attributes each (200,020 attributes in all) are refused, though no single tag is
    // large.
    std::string flood = "<div";
    for (int i = 0; i < 40'000; ++i) flood += " a" + std::to_string(i) + "=1";
    EXPECT_THAT([&] { (void)parser.parse(flood + "><h2>x</h2></div>", "text/html"); },
                ::testing::ThrowsMessage<Failure>("the page is too complex"));
    EXPECT_NO_THROW((void)parser.parse("<div" + repeated(" a=1", 250) + "><h2>x</h2></div>", "text/html"));
    const std::string twentyEach = "<div" + repeated(" a=1", 20) + ">x</div>"; // 10,001 tags: too many in all
    EXPECT_THAT([&] { (void)parser.parse(repeated(twentyEach, 10'001), "text/html"); },
                ::testing::ThrowsMessage<Failure>("the page is too complex"));
}

TEST_F(WebDocuments, ABodyThatCannotBeDecompressedIsNotLoaded)
{
    // The body is declared gzip but is not a valid gzip stream, so decoding must fail the load.
    // The streamed message prints any h2 that came through anyway.
    server.routes().Get("/dictionary/corrupt", [](const httplib::Request&, httplib::Response& r) {
        r.set_header("Content-Encoding", "gzip");
        r.set_content("\x1f\x8b\x08\x00 this is not a gzip stream <h2>x</h2>", "application/octet-stream");
    });
    server.start();
    const auto page = loadWord("corrupt");
    EXPECT_TRUE(page->loadFailure().has_value()) << h2Text(*page);
}

// A server that answers its good pages, but sends headers without end for /dictionary/bad.
class HostileServer {
public:
    // Listens on a free port of the local host and serves from the test thread's events, so it
    // answers only while a test processes events, as load() does. Each socket is the context
    // object of its readyRead connection, so the handler goes away with the socket.
    HostileServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                const QByteArray request = socket->readAll();
                if (request.contains("GET /dictionary/bad ")) {
                    // The bad route sends a status line and an X-Endless header of 2 << 20 bytes
                    // (2 MB) and never ends the header, so the client must cut the response off by
                    // size.
                    socket->write("HTTP/1.1 200 OK\r\nX-Endless: ");
                    socket->write(QByteArray(2 << 20, 'a')); // and never a line end
                    return;
                }
                const QByteArray body = "<h2>good</h2>";
                // A complete answer with Content-Length, so the client knows where the body ends
                // without the server closing the connection.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
            });
        });
    }
    // serverPort() is the port that listen() chose.
    std::string host() const { return "127.0.0.1:" + std::to_string(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

TEST_F(WebDocuments, AResponseThatNeverEndsItsHeadersSpoilsNoOtherPage)
{
    HostileServer hostile;
    // One good load before the bad one and three after it: the failure of the oversized header
    // must stay with its own request and not spoil later loads from this host.
    EXPECT_TRUE(load("http://" + hostile.host() + "/dictionary/good")->loadFailure() == std::nullopt);
    EXPECT_EQ(load("http://" + hostile.host() + "/dictionary/bad")->loadFailure(),
              "the answer's headers are larger than 64 KB");
    for (int i = 0; i < 3; ++i) {
        const auto page = load("http://" + hostile.host() + "/dictionary/good");
        EXPECT_EQ(page->loadFailure(), std::nullopt) << i;
        EXPECT_EQ(h2Text(*page), "good");
    }
}

// A server that keeps each connection open after its answer, then closes it unanswered when a second
// request comes on it, as a server does whose idle time for connections ran out meanwhile.
class ForgetfulServer {
public:
    // Counts accepted connections. The first request on a socket gets a 14-byte body, exactly
    // "<h2>again</h2>", with no Connection header, so an HTTP/1.1 client may keep the connection.
    // The socket's dynamic "answered" property marks it, and any later request on it is met by
    // closing the socket unanswered.
    ForgetfulServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            ++connections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                if (socket->property("answered").toBool()) return socket->disconnectFromHost();
                socket->setProperty("answered", true);
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 14\r\n\r\n<h2>again</h2>");
            });
        });
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(m_server.serverPort()); }
    int connections = 0;

private:
    QTcpServer m_server;
};

TEST_F(WebDocuments, AKeptConnectionTheServerClosedIsReplacedAndThePageStillComes)
{
    ForgetfulServer forgetful;
    // Three loads must give three pages over three connections: a load that finds its kept
    // connection closed must open a new one and still deliver the page.
    for (int i = 0; i < 3; ++i) {
        const auto page = load("http://" + forgetful.host() + "/dictionary/again");
        EXPECT_EQ(page->loadFailure(), std::nullopt) << i;
        EXPECT_EQ(h2Text(*page), "again");
    }
    EXPECT_EQ(forgetful.connections, 3);
}

// Qt opens six connections to a host at most; the others wait, and their wait is not the page's time.
TEST_F(WebDocuments, PagesWaitingForAConnectionAreNotTimedWhileTheyWait)
{
    // The pattern matches slow0 through slow11, and each answer takes 800 ms, so the second six
    // pages can start only as the first six finish.
    server.routes().Get(R"(/dictionary/slow\d+)", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        r.set_content("<h2>slow</h2>", "text/html");
    });
    server.start();
    // pages is sized first so each callback writes its own slot by index i. loads keeps every
    // PageLoad alive to the end, because dropping one would end its load unanswered.
    std::vector<std::optional<LoadedPage>> pages(12);
    std::vector<std::unique_ptr<PageLoad>> loads;
    for (std::size_t i = 0; i < pages.size(); ++i)
        loads.push_back(m_loader.load("http://" + server.host() + "/dictionary/slow" + std::to_string(i),
                                      [&pages, i](LoadedPage page) { pages[i] = std::move(page); }));
    QElapsedTimer clock;
    clock.start();
    const auto complete = [&] {
        return std::all_of(pages.begin(), pages.end(), [](const auto& page) { return page.has_value(); });
    };
    while (!complete() && clock.elapsed() < 20'000) m_events.waitForEvents(50);
    for (const auto& page : pages) {
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->failure, std::nullopt); // 2 x 800 ms > 1500 ms limit
    }
}

// A server on 127.0.0.1 that speaks TLS with the certificate of tests/data/tls, for 127.0.0.1.
class TlsServer {
public:
    // Starts from the process's default TLS configuration and adds the test certificate and RSA
    // key from the test data. Each connection is taken when pendingConnectionAvailable fires and
    // answered, whatever the request, with a fixed 15-byte body, "<h2>secure</h2>".
    TlsServer()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate());
        configuration.setPrivateKey(QSslKey(read("tls/key.pem"), QSsl::Rsa));
        m_server.setSslConfiguration(configuration);
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 15\r\n\r\n"
                              "<h2>secure</h2>");
            });
        });
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(m_server.serverPort()); }
    static QSslCertificate certificate() { return QSslCertificate(read("tls/cert.pem")); }

private:
    // Reads a file under the test data folder. A file that cannot be opened gives an empty array,
    // not an exception.
    static QByteArray read(const std::string& name)
    {
        QFile file(QString::fromStdString(testDataPath(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QSslServer m_server;
};

TEST_F(WebDocuments, SecurePagesComeOverTlsFromAServerThatProvesItself)
{
    TlsServer tls;
    const std::string address = "https://" + tls.host() + "/dictionary/x";
    // The default configuration does not trust the test certificate, so this first load must fail.
    EXPECT_EQ(load(address)->loadFailure(), "secure connection failed"); // a certificate no one vouches for
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(TlsServer::certificate());
    // The trusting default is process-wide, so a loader built after the change is used. The checks
    // are EXPECT rather than ASSERT, so a failed check does not leave the test early, and the
    // usual default is put back for the tests that follow.
    QSslConfiguration::setDefaultConfiguration(trusting);
    WebPageLoader loader{options};
    EXPECT_EQ(h2Text(*load(address, &loader)), "secure");
    QSslConfiguration::setDefaultConfiguration(usual);
}

// The real parser, noting the threads it runs on.
struct ThreadNotingParser final : HtmlParser {
    // parse is const but records state, hence the mutable members. The lock keeps the set
    // consistent if parses run on several threads at once.
    std::unique_ptr<HtmlDocument> parse(std::string_view body, std::string_view type) const override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
        return real.parse(body, type);
    }
    GumboHtmlParser real;
    mutable std::mutex mutex;
    mutable std::set<std::thread::id> threads;
};

TEST_F(WebDocuments, PagesAreParsedOffTheEventLoopsThreadAndAnsweredOnIt)
{
    server.page("parsed", headwordPage("parsed"));
    server.start();
    ThreadNotingParser parser;
    QtBackgroundWork reading;
    WebDictionary dictionary(m_loader, parser, {"http", "127.0.0.1", server.port()}, CountRule::Division, {},
                             &reading);
    std::optional<DictionaryAnswer> answer;
    std::thread::id answeredOn;
    // Two lookups of the same word start. The second's handle is dropped at once, so its callback
    // must never run.
    auto pending = dictionary.lookUp("parsed", [&](DictionaryAnswer given) {
        answer = std::move(given);
        answeredOn = std::this_thread::get_id();
    });
    bool dropped = false;
    dictionary.lookUp("parsed", [&](DictionaryAnswer) { dropped = true; }).reset();
    QElapsedTimer clock;
    clock.start();
    while (!answer && clock.elapsed() < 20'000) m_events.waitForEvents(50);
    ASSERT_TRUE(answer && answer->syllables);
    EXPECT_EQ(answer->syllables->split, "parsed");
    // The answer must arrive on the test's own thread, while every parse ran on exactly one thread
    // that is not this one.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(parser.threads.size(), 1U);
    EXPECT_EQ(parser.threads.count(std::this_thread::get_id()), 0U);
    EXPECT_FALSE(dropped);
}

TEST(ConnectionProbe, ConnectsToTheLocalTestServerAndNotToAClosedPort)
{
    PageServer server;
    server.start();
    QtConnectionProbe probe;
    const std::string host = server.host();
    EXPECT_EQ(probe.connect("127.0.0.1", std::stoi(host.substr(host.find(':') + 1)), 3000),
              Connection::Opened);
    EXPECT_EQ(probe.connect("127.0.0.1", closedPort(), 3000), Connection::Refused);
}

} // namespace
} // namespace kestrova
