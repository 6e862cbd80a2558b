#include <gmock/gmock.h>

#include <QTest>

#include "platform/serial/ComPort.h"
#include "simulator/Simulator.h"
#include "tests/support/Files.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(ComPort, ALinkThatLeadsNowhereIsNoPort) {
    const support::TempFolder folder;
    ASSERT_TRUE(QFile::link(folder.Path("gone"), folder.Path("COM1")));
    EXPECT_EQ(FindComPort(folder.Path(), 1), std::nullopt);
}

TEST(ComPort, AnOrdinaryFileDoesNotOpen) {
    const support::TempFolder folder;
    ComPort port;
    EXPECT_FALSE(port.Open(folder.Write("COM2", "text"), 115200));
    EXPECT_FALSE(port.IsOpen());
}

TEST(ComPort, NoticesTheLossOfItsDeviceAndOpensAgain) {
    const support::TempFolder folder;
    simulator::Simulator tool(folder.Path(), {}, simulator::Contents::Erased);
    ComPort port;
    ASSERT_TRUE(port.Open(FindComPort(folder.Path(), 1).value_or(""), 115200));
    tool.Unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !port.IsOpen(); }, 60000));

    tool.Plug();
    ASSERT_TRUE(port.Open(FindComPort(folder.Path(), 1).value_or(""), 115200));
    port.Write(QByteArray::fromHex("ffff3700000300000034"));
    EXPECT_TRUE(port.Read(1min).startsWith('\x37'));
}

}  // namespace
}  // namespace platform
