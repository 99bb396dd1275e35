// The broker client against a real mosquitto, started here on 127.0.0.1
// with a configuration written here: each failure a player can meet is
// said once, in English and in Russian, never with a hang and never with
// the password in the console. The suite runs only inside a network of its
// own (tests/shell/own_network.sh sets ZARVEK_OWN_NETWORK), so nothing it
// sends leaves the test.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/net/broker_game.h"
#include "core/net/net_state.h"
#include "net_machines.h"
#include "shell/platform/mosquitto_port.h"

namespace zarvek::testing {
namespace {

constexpr const char* kUser = "ann";
constexpr const char* kPassword = "right horse 42";
// The failure cases search each console for this exact text, so it is spelled so that no ordinary
// message could contain it.
constexpr const char* kWrongPassword = "wrong-pw-never-logged";

// Three listeners of one broker: anonymous, one that wants a login, and
// TLS with a self-signed certificate nobody trusts.
struct Listeners {
  int plain = 0;
  int login = 0;
  int tls = 0;
};

// Owns the broker process and the scratch folder with its password file, certificate, key and
// configuration. Start() goes through its steps in a fixed order, because the configuration names
// the files and ports made before it. The first step that fails leaves its reason in `error` and
// ends Start() with false.
class RealBroker {
 public:
  bool Start() {
    if (!dir_.isValid()) return Fail("no scratch folder");
    const QString mosquitto = Tool("mosquitto");
    const QString passwd = Tool("mosquitto_passwd");
    const QString openssl = Tool("openssl");
    if (mosquitto.isEmpty() || passwd.isEmpty() || openssl.isEmpty()) {
      return Fail("mosquitto, mosquitto_passwd or openssl is missing");
    }
    if (!Run(passwd, {"-b", "-c", Path("passwords"), kUser, kPassword})) return false;
    // With -nodes the key is written without a passphrase, so the broker can load it with nobody
    // there to type one.
    if (!Run(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", Path("key.pem"),
                       "-out", Path("cert.pem")})) {
      return false;
    }
    ports.plain = FreeLoopbackPort();
    ports.login = FreeLoopbackPort();
    ports.tls = FreeLoopbackPort();
    WriteConfig();
    // Merging the channels puts the broker's error output into the text that a failed start
    // reports below.
    broker_.setProcessChannelMode(QProcess::MergedChannels);
    broker_.start(mosquitto, {"-c", Path("mosquitto.conf")});
    if (!broker_.waitForStarted(kWaitMs)) return Fail("mosquitto did not start");
    // A started process has not necessarily opened its ports yet. Each listener is polled until it
    // takes a connection, otherwise the first test could meet a refused port and blame the client.
    // Each port gets up to kWaitMs.
    for (const int port : {ports.plain, ports.login, ports.tls}) {
      if (!PumpUntil([port] { return Accepts(port); })) {
        return Fail("mosquitto does not listen: " + broker_.readAll().toStdString());
      }
    }
    return true;
  }
  ~RealBroker() {
    // The wait after the kill lets the process end before the members are destroyed and its folder
    // is removed. If the broker was never started, both calls do nothing.
    broker_.kill();
    broker_.waitForFinished(kWaitMs);
  }
  // The closed port: bound once, then given back.
  static int Closed() { return FreeLoopbackPort(); }

  Listeners ports;
  std::string error;

 private:
  // Looks along PATH first, then in the sbin folders, which an ordinary user's PATH often leaves
  // out. An empty result means the tool was found in neither.
  static QString Tool(const char* name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
  }
  static bool Accepts(int port) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return probe.waitForConnected(200);
  }
  QString Path(const char* name) const { return dir_.filePath(name); }
  // Returns false in every case, so a caller can record the reason and give up in one statement.
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }
  // Blocks until the tool ends, without running the event loop. A tool that cannot be started,
  // takes longer than kWaitMs or exits with another code than 0 counts as failed, and its output
  // goes into `error`.
  bool Run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (tool.waitForFinished(kWaitMs) && tool.exitCode() == 0) return true;
    return Fail(program.toStdString() + " failed: " + tool.readAll().toStdString());
  }
  void WriteConfig() const {
    // per_listener_settings lets each listener have its own login rule. "user root" keeps a broker
    // started as root from switching to an account that could not read the owner-only scratch
    // folder. The arguments fill the placeholders by number, not by place in the text: %1 to %3
    // are the ports, and %4 to %6 the password file, certificate and key.
    const QString config = QStringLiteral(
                               "per_listener_settings true\npersistence false\nuser root\n"
                               "listener %1 127.0.0.1\nallow_anonymous true\n"
                               "listener %2 127.0.0.1\nallow_anonymous false\npassword_file %4\n"
                               "listener %3 127.0.0.1\nallow_anonymous true\n"
                               "certfile %5\nkeyfile %6\n")
                               .arg(ports.plain)
                               .arg(ports.login)
                               .arg(ports.tls)
                               .arg(Path("passwords"), Path("cert.pem"), Path("key.pem"));
    // The file is closed when it goes out of scope, so the configuration is complete on disk
    // before Start() launches the broker.
    QFile file(Path("mosquitto.conf"));
    file.open(QIODevice::WriteOnly);
    file.write(config.toUtf8());
  }

  // Declared before the process, so it is destroyed after it.
  QTemporaryDir dir_;
  QProcess broker_;
};

// A program of the game with its broker client.
struct BrokerMachine : Machine {
  // The base has already assigned the English texts, so Russian replaces them here. Nothing
  // connects yet: a test can still change the login and TLS fields before it hosts or joins.
  BrokerMachine(bool russian, int port, std::uint32_t seed = 1) : Machine(seed) {
    if (russian) AssignRussianTexts(z);
    z.NetConnectionType = kNetConnectionBroker;
    z.txtBrokerAdress = "127.0.0.1";
    z.txtBrokerPort = std::to_string(port);
  }
  std::vector<std::string> Boxes() const { return port.CallsStartingWith("MessageBox|"); }
  // What this program wrote where a player or a bug report could read it.
  std::string Written() const {
    std::string text = z.txtErrors + z.txtServerData + z.txtClientData;
    for (const std::string& line : z.ConLines) text += line + "\n";
    return text;
  }
  // Refers to the base's `z`, which is built before it and outlives it.
  shell::MosquittoPort broker{z};
};

// One broker serves the whole suite. Without the environment variable none is created and every
// test is skipped. A failed start is kept as text, so that each test reports it in SetUp() and its
// body, which relies on Ports(), does not run.
class RealBrokerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qEnvironmentVariableIsSet("ZARVEK_OWN_NETWORK")) return;
    broker_ = std::make_unique<RealBroker>();
    if (!broker_->Start()) startError_ = broker_->error;
  }
  static void TearDownTestSuite() { broker_.reset(); }
  void SetUp() override {
    if (!broker_) GTEST_SKIP() << "runs only in a network of its own (own_network.sh)";
    ASSERT_TRUE(startError_.empty()) << startError_;
  }
  static const Listeners& Ports() { return broker_->ports; }

  static inline std::unique_ptr<RealBroker> broker_;
  static inline std::string startError_;
};

// The member pointers are resolved for each run: the port from the running broker's listeners, the
// expected text from the host itself, so one row serves both languages.
struct FailureCase {
  const char* what;
  int Listeners::*listener;  // nullptr: a port nobody listens on
  bool tls;
  const char* user;
  const char* password;
  std::string LanguageTexts::*text;
};

TEST_F(RealBrokerTest, EachFailureIsSaidOnceInBothLanguages) {
  const FailureCase cases[] = {
      {"a wrong password", &Listeners::login, false, kUser, kWrongPassword,
       &LanguageTexts::StrBrokerLogin},
      {"no login where one is wanted", &Listeners::login, false, "", "",
       &LanguageTexts::StrBrokerLogin},
      {"nothing listening", nullptr, false, "", "", &LanguageTexts::StrBrokerUnreachable},
      {"nothing listening, TLS on", nullptr, true, "", "", &LanguageTexts::StrBrokerUnreachable},
      {"TLS on against a plain listener", &Listeners::plain, true, kUser, kWrongPassword,
       &LanguageTexts::StrBrokerTls},
      {"a certificate nobody trusts", &Listeners::tls, true, kUser, kWrongPassword,
       &LanguageTexts::StrBrokerTls},
      {"TLS off against a TLS listener", &Listeners::tls, false, kUser, kWrongPassword,
       &LanguageTexts::StrBrokerClosed},
  };
  for (const FailureCase& c : cases) {
    for (const bool russian : {false, true}) {
      // A new closed port is picked for each run. The null check has to come first, as a null
      // member pointer must not be applied.
      const int port = c.listener ? Ports().*c.listener : RealBroker::Closed();
      BrokerMachine host(russian, port);
      host.z.chkBrokerTls = c.tls;
      host.z.txtBrokerUser = c.user;
      host.z.txtBrokerPassword = c.password;
      const std::string note = std::string(c.what) + (russian ? ", Russian" : ", English");
      BrokerHostGame(host.z, "Ann");
      EXPECT_TRUE(PumpUntil([&] { return !host.Boxes().empty(); })) << note;
      // Nothing more comes after a while: one message, not one per retry.
      PumpFor(300);
      // Comparing the whole list catches a wrong text and a second box alike.
      EXPECT_EQ(host.Boxes(), std::vector<std::string>{"MessageBox|" + host.z.*c.text}) << note;
      EXPECT_FALSE(host.z.NetFlagServerStarted) << note;
      // After a failure the player must be able to press start again.
      EXPECT_TRUE(host.z.NetControlEnabled(NetControl::btnStartServer)) << note;
      EXPECT_EQ(host.Written().find(kWrongPassword), std::string::npos) << note;
    }
  }
}

TEST_F(RealBrokerTest, TheRightLoginOpensTheGame) {
  // This listener refuses anonymous clients, so a started game shows that the login was sent and
  // accepted.
  BrokerMachine host(false, Ports().login);
  host.z.txtBrokerUser = kUser;
  host.z.txtBrokerPassword = kPassword;
  BrokerHostGame(host.z, "Ann");
  EXPECT_TRUE(PumpUntil([&] { return host.z.NetFlagServerStarted; })) << host.Written();
  EXPECT_TRUE(host.Boxes().empty());
  EXPECT_EQ(host.Written().find(kPassword), std::string::npos);
}

// Starting to connect returns at once: the outcome comes from the event
// loop, so a far broker never freezes the window.
TEST_F(RealBrokerTest, ConnectingNeverWaitsInsideTheCall) {
  BrokerMachine host(false, Ports().plain);
  BrokerHostGame(host.z, "Ann");
  // Checked before the event loop gets a turn, so a call that waited for the broker's answer would
  // already show the game as started.
  EXPECT_FALSE(host.z.NetFlagServerStarted);
  EXPECT_TRUE(host.z.brokerGame.connecting);
  EXPECT_TRUE(PumpUntil([&] { return host.z.NetFlagServerStarted; }));
}

// A server that takes the connection and never answers: given up on after
// the dial's limit, with the event loop running all the while.
TEST_F(RealBrokerTest, ABrokerThatNeverAnswersIsGivenUpOn) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  BrokerMachine host(false, silent.serverPort());
  QElapsedTimer clock;
  clock.start();
  BrokerHostGame(host.z, "Ann");
  int turns = 0;
  // The loop has its own limit because PumpUntil stops after 5000 ms, sooner than the 7000 ms the
  // client is expected to hold out.
  while (host.Boxes().empty() && clock.elapsed() < 15000) {
    Pump();
    ++turns;
  }
  EXPECT_EQ(host.Boxes(), std::vector<std::string>{"MessageBox|" + host.z.StrBrokerUnreachable});
  EXPECT_GE(clock.elapsed(), 7000);
  // Each Pump() handles events for about 5 ms at most, so a wait that blocked inside the client
  // would leave only a few turns.
  EXPECT_GT(turns, 100);
  EXPECT_TRUE(host.z.NetControlEnabled(NetControl::btnStartServer));
}

TEST_F(RealBrokerTest, AThirdProgramWithTheCodeIsToldTheGameIsTaken) {
  for (const bool russian : {false, true}) {
    BrokerMachine host(russian, Ports().plain, 1);
    BrokerMachine guest(russian, Ports().plain, 2);
    BrokerMachine third(russian, Ports().plain, 3);
    BrokerHostGame(host.z, "Ann");
    ASSERT_TRUE(PumpUntil([&] { return host.z.NetFlagServerStarted; }));
    guest.z.txtInviteCode = host.z.txtInviteCode;
    BrokerJoinGame(guest.z, "Bob");
    // The third program may join only once host and guest know of each other, otherwise it could
    // take the free place itself.
    ASSERT_TRUE(PumpUntil([&] { return host.z.NetClientName == "Bob" && guest.z.netVersion >= 1; }))
        << guest.Written() << host.Written();
    third.z.txtInviteCode = host.z.txtInviteCode;
    BrokerJoinGame(third.z, "Eve");
    EXPECT_TRUE(PumpUntil([&] { return !third.Boxes().empty(); }));
    PumpFor(300);
    EXPECT_EQ(third.Boxes(), std::vector<std::string>{"MessageBox|" + third.z.StrGameTaken});
    EXPECT_FALSE(third.z.NetFlagClientConnected);
    // Turning the third away must not disturb the pair: the host keeps Bob, and neither of the two
    // sees a box.
    EXPECT_EQ(host.z.NetClientName, "Bob");
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_TRUE(guest.Boxes().empty());
  }
}

}  // namespace
}  // namespace zarvek::testing
