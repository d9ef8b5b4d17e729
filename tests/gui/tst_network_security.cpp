#include "core/trace_sink.h"
#include "gui/main_window.h"
#include "net/curl_transfers.h"
#include "support/loopback_server.h"
#include "support/recorded_trace.h"
#include "support/wait_until.h"
#include "zones/frm_find_noaa_zones.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr std::chrono::seconds kPatience{30};

const QString kRefused = "Not an http or https address";

/// What a text could use to break up a request or a line.
struct Breaker
{
    const char *name;
    QString text;
};

const Breaker kBreakers[] = {
    {"a header", "\r\nX-Injected: yes"},
    {"a request", " HTTP/1.1\r\nHost: h\r\n\r\nGET /second HTTP/1.1\r\nHost: h\r\n\r\n"},
    {"a carriage return", "\rX-Injected: yes"},
    {"a line feed", "\nX-Injected: yes"},
    {"a NUL", QString(QChar(u'\0')) + "\r\nX-Injected: yes"},
    {"a blank", " HTTP/1.1"},
    {"a tab", "\tX-Injected: yes"},
    {"a vertical tab", "\vX-Injected: yes"},
    {"an escape", "\x1B[2J"},
    {"a delete", "\x7F"},
    {"a next line", QString(QChar(0x0085)) + "X-Injected: yes"},
    {"a line separator", QString(QChar(0x2028)) + "X-Injected: yes"},
    {"a letter outside ASCII", QString(QChar(0x00E9))},
    {"characters whose low byte is CR and LF", QString(QChar(0x010D)) + QChar(0x010A) + "X: y"},
    {"half a surrogate pair", QString(QChar(0xD83C)) + "\r\nX-Injected: yes"},
};

/// What becomes of a request with a breaker in it.
enum class Fate
{
    IsSent,      ///< With the breaker in a form that breaks nothing.
    IsSentOrNot, ///< The same, or the library refuses the address.
    IsNot,       ///< It is no address, or leads nowhere.
};

/// Where the breaker is. %1 is the breaker, %2 the host's port.
struct Place
{
    const char *name;
    Fate fate;
    QString address;
    QString location = {};
};

// No name server is asked for this host, see SilentNameServer.
const Place kPlaces[] = {
    {"the user", Fate::IsSentOrNot, "http://user%1:secret@127.0.0.1:%2/now"},
    {"the password", Fate::IsSentOrNot, "http://user:secret%1@127.0.0.1:%2/now"},
    {"the host", Fate::IsNot, "http://127.0.0.1%1.silent.test:%2/now"},
    {"the port", Fate::IsNot, "http://127.0.0.1:%2%1/now"},
    {"the path", Fate::IsSent, "http://127.0.0.1:%2/now%1/here"},
    {"the query", Fate::IsSent, "http://127.0.0.1:%2/now?q=%1&p=2"},
    {"the fragment", Fate::IsSent, "http://127.0.0.1:%2/now#%1"},
    {"the end", Fate::IsSent, "http://127.0.0.1:%2/now%1"},
    {"the first location", Fate::IsSent, "http://127.0.0.1:%2/now?q=%LOC1%", "Salem%1"},
    {"the second location", Fate::IsSent, "http://127.0.0.1:%2/now?q=%LOC2%&p=2", "Salem%1"},
};

/// True when the head is one request line and the headers that the program sends, all of it in
/// printable ASCII.
bool IsOneRequest(const std::string &head)
{
    static const QRegularExpression request(QRegularExpression::anchoredPattern(
        "GET [!-~]+ HTTP/1\\.1\r\n"
        "((Host|Authorization|User-Agent|Accept|Accept-Encoding)"
        ": [ -~]+\r\n)+\r\n"));
    return request.match(QString::fromStdString(head)).hasMatch() && head.rfind("GET /now", 0) == 0;
}

} // namespace

/// What no text in a profile, a settings file or a box can do: lead the program to a scheme other
/// than http and https, or break up a request or a trace line.
class tst_NetworkSecurity final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void weatherKnowsNoOtherScheme_data();
    void weatherKnowsNoOtherScheme();
    void forecastAndZonesKnowNoOtherScheme_data();
    void forecastAndZonesKnowNoOtherScheme();
    void nothingSplitsARequestOrALine_data();
    void nothingSplitsARequestOrALine();

private:
    void RequestWeather();

    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<CurlTransfers> m_http;
    std::unique_ptr<MainWindow> m;
};

void tst_NetworkSecurity::init()
{
    m_server = std::make_unique<LoopbackServer>(
        [](LoopbackConnection &connection, const std::string &) { connection.Reply("t=61;"); });
    m_http = std::make_unique<CurlTransfers>();
    m = std::make_unique<MainWindow>(*m_http);
    m->Write("TavrinWeatherProfiles.ini", "[Profile0]\r\ntitle=One\r\nbaseURL=set by the test\r\n"
                                          "location1Title=City\r\nlocation2Title=State\r\n"
                                          "temperatureOpen=t=\r\ntemperatureClose=;\r\n");
    QVERIFY(!m->Start());
    m->station->SetForecastRequestCountdown(0); // the test itself asks
}

void tst_NetworkSecurity::cleanup()
{
    m.reset();
    m_http.reset();
    m_server.reset();
}

/// Makes one request with what is in the profile and the boxes, and waits for its end.
void tst_NetworkSecurity::RequestWeather()
{
    m->window->StartWeatherRequest();
    QVERIFY(WaitUntil(
        [this] {
            m->window->tmrMain_Timer();
            return m->station->WeatherThreadHandle() == 0;
        },
        kPatience));
}

void tst_NetworkSecurity::weatherKnowsNoOtherScheme_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString none = "x";
    for (const char *scheme : {"file:///",
                               "FILE:///",
                               "ftp://",
                               "ftps://",
                               "sftp://",
                               "scp://",
                               "gopher://",
                               "dict://",
                               "ldap://",
                               "smb://",
                               "telnet://",
                               "ws://",
                               "view-source:http://",
                               "javascript:",
                               "//",
                               "",
                               " http://",
                               "http:",
                               "http:\\\\",
                               "h\tttp://"})
        QTest::newRow(qPrintable("address " + QString(scheme).toHtmlEscaped()))
            << scheme + QString("127.0.0.1:%1/now") << none << none;
    QTest::newRow("first location begins it") << "%LOC1%127.0.0.1:%1/now"
                                              << "ftp://" << none;
    QTest::newRow("first location is it") << "%LOC1%"
                                          << "file:///etc/hostname" << none;
    QTest::newRow("second location begins it") << "%LOC2%127.0.0.1:%1/now" << none << "ftp://";
    QTest::newRow("second location is ahead of it")
        << "%LOC2%http://127.0.0.1:%1/now" << none << "file:///";
    QTest::newRow("second location breaks it") << "http%LOC2%://127.0.0.1:%1/now" << none << "\r\n";
}

void tst_NetworkSecurity::weatherKnowsNoOtherScheme()
{
    QFETCH(QString, address);
    QFETCH(QString, first);
    QFETCH(QString, second);
    m->station->profiles.weather[0].baseURL =
        address.replace("%1", QString::number(m_server->Port()));
    m->Type("txtLocation1", first);
    m->Type("txtLocation2", second);
    const RecordedTrace trace;

    RequestWeather();

    QVERIFY(trace.lines.contains("Weather transfer failed: " + kRefused));
    QCOMPARE(m_server->Accepted(), 0);
    QCOMPARE(m->Text("lblStatus"), "Weather host not reachable, or no weather data returned");
}

void tst_NetworkSecurity::forecastAndZonesKnowNoOtherScheme_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("file") << "file:///tmp";
    QTest::newRow("ftp") << "ftp://127.0.0.1:%1";
    QTest::newRow("none") << "127.0.0.1:%1";
    QTest::newRow("blank") << "";
}

void tst_NetworkSecurity::forecastAndZonesKnowNoOtherScheme()
{
    QFETCH(QString, host);
    host.replace("%1", QString::number(m_server->Port()));
    m->station->profiles.forecast.host = host;
    m->Type("txtStateCode", "AL");
    m->Type("txtZoneCode", "ALZ011");
    const RecordedTrace trace;

    m->window->StartForecastRequest();
    m->window->tmrMain_Timer();
    m->window->btnSelectNOAAZone_Click();
    const auto *dialog = m->window->findChild<frmFindNOAAZones *>();
    dialog->findChild<QPushButton *>("btnNOAAZonesGetList")->click();
    QTRY_VERIFY(!dialog->Retrieving());

    QCOMPARE(m->Text("lblStatus"), "An error occured receiving forecast");
    QVERIFY(trace.lines.contains("An error occurred while retrieving the forecast. " + kRefused));
    QCOMPARE(dialog->findChild<QLabel *>("lblZoneFiles")->text(),
             "Error retrieving " + host + "/data/forecasts/zone/al/ -> 3");
    QCOMPARE(m_server->Accepted(), 0);
}

void tst_NetworkSecurity::nothingSplitsARequestOrALine_data()
{
    QTest::addColumn<int>("place");
    for (int i = 0; i < int(std::size(kPlaces)); ++i)
        QTest::newRow(kPlaces[i].name) << i;
}

void tst_NetworkSecurity::nothingSplitsARequestOrALine()
{
    QFETCH(int, place);
    const auto &[name, fate, address, location] = kPlaces[place];
    const auto fill = [this](QString text, const QString &breaker) {
        return text.replace("%2", QString::number(m_server->Port())).replace("%1", breaker);
    };
    for (const Breaker &breaker : kBreakers) {
        m->station->profiles.weather[0].baseURL = fill(address, breaker.text);
        m->Type("txtLocation1", fill(location, breaker.text));
        m->Type("txtLocation2", fill(location, breaker.text));
        const RecordedTrace trace;

        RequestWeather();

        for (const QString &line : trace.lines) {
            static const QRegularExpression lineEnds("[\\x00-\\x08\\x0A-\\x1F\\x7F-\\x9F"
                                                     "\\x{2028}\\x{2029}]");
            const QString written = QString::fromUtf8(TraceLineBytes(line).chopped(1));
            QVERIFY2(!written.contains(lineEnds), qPrintable(breaker.name + written));
        }
    }

    // Once the program is gone, the host has seen everything.
    m.reset();
    m_http.reset();
    QVERIFY(WaitUntil([this] { return m_server->Ended() == m_server->Accepted(); }, kPatience));
    const size_t most = fate == Fate::IsNot ? 0 : std::size(kBreakers);
    const size_t least = fate == Fate::IsSent ? most : 0;
    QVERIFY2(m_server->Heads().size() >= least && m_server->Heads().size() <= most, name);
    for (const std::string &head : m_server->Heads())
        QVERIFY2(IsOneRequest(head), head.c_str());
}

QTEST_MAIN(tst_NetworkSecurity)
#include "tst_network_security.moc"
