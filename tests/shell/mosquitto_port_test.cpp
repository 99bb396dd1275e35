// The broker client over libmosquitto: its HMAC against the published test
// vectors, and a broker that is not there said as such, without a hang.
#include "shell/platform/mosquitto_port.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>

#include "core/codec/broker_protocol.h"
#include "core/model/texts.h"
#include "core/net/broker_game.h"
#include "core/zarvek.h"
#include "support/recording_port.h"

namespace zarvek::testing {
namespace {

TEST(MosquittoPortTest, HmacIsSha256AsPublished) {
  RecordingPort port;
  Zarvek z(port, 1);
  shell::MosquittoPort broker(z);
  struct Case {
    std::string key, data, hex;
  };
  // Keys of 20 and 4 bytes are both shorter than SHA-256's 64-byte block, so HMAC pads them with
  // zeros instead of hashing them first.
  const Case cases[] = {
      {std::string(20, '\x0b'), "Hi There",
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?",
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
  };
  // The comparison is exact: 32 digest bytes must come out as 64 lower-case hex digits.
  for (const Case& c : cases) EXPECT_EQ(HexOf(broker.Hmac(c.key, c.data)), c.hex) << c.data;
  EXPECT_EQ(broker.RandomBytes(16).size(), 16u);
  // Two equal draws of 16 random bytes have a chance of 1 in 2^128, so a repeat means a fixed
  // sequence.
  EXPECT_NE(broker.RandomBytes(16), broker.RandomBytes(16));
}

TEST(MosquittoPortTest, ABrokerThatIsNotThereIsSaid) {
  RecordingPort port;
  Zarvek z(port, 1);
  AssignEnglishTexts(z);
  shell::MosquittoPort broker(z);
  // A port nobody listens on: bound, then closed again.
  QTcpServer probe;
  // Port 0 lets the system pick a free port; its number must be read before close(), after which
  // serverPort() returns 0.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const int closedPort = probe.serverPort();
  probe.close();
  z.txtBrokerAdress = "127.0.0.1";
  z.txtBrokerPort = std::to_string(closedPort);
  z.txtBrokerPassword = "do-not-log";
  BrokerHostGame(z, "Ann");
  QElapsedTimer clock;
  clock.start();
  // Pumps the event loop until the first message box or for about five seconds, so a silent
  // failure ends the test instead of hanging it.
  while (port.CallsStartingWith("MessageBox|").empty() && clock.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // After a timeout the list is empty and this fails; a second box would fail it too.
  EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|" + z.StrBrokerUnreachable});
  EXPECT_FALSE(z.NetFlagServerStarted);
  for (const std::string& line : z.ConLines) EXPECT_EQ(line.find("do-not-log"), std::string::npos);
}

}  // namespace
}  // namespace zarvek::testing
