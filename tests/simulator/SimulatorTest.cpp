#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>

#include "simulator/Simulator.h"
#include "tests/support/Files.h"

namespace simulator {
namespace {

using namespace std::chrono_literals;

const QByteArray Identify = QByteArray::fromHex("ffff 37 00 00 03 00 0000 34");
const QByteArray Acknowledge = QByteArray::fromHex("37 a1 00 01 97");
const QByteArray Identification = QByteArray::fromHex("37 a2 00 05 07 01 96c8 c8");
const QByteArray ErasedPage(PageSize, '\xFF');

QByteArray Addressed(Command code, int address, const QByteArray& data = {}) {
    QByteArray frame = QByteArray::fromHex("ffff 37 00 00 04 0000 1234") + data;
    frame[3] = static_cast<char>(code);
    frame[4] = data.isEmpty() ? 0 : 4;
    frame[6] = static_cast<char>(address >> 8);
    frame[7] = static_cast<char>(address);
    char check = 0;
    for (const char byte : frame.mid(2)) check ^= byte;
    return frame + check;
}

class Port {
public:
    explicit Port(const Simulator& tool) : descriptor(open(qPrintable(tool.PortPath()), O_RDWR | O_NOCTTY)) {}
    ~Port() { close(descriptor); }

    /// Returns fewer bytes if the port fails or stays silent for long.
    QByteArray Exchange(const QByteArray& command, qsizetype size) const {
        if (write(descriptor, command.constData(), command.size()) != command.size()) return {};
        QByteArray reply;
        pollfd watched{descriptor, POLLIN, 0};
        for (char byte = 0; reply.size() < size && poll(&watched, 1, 60000) > 0 && read(descriptor, &byte, 1) == 1;) {
            reply += byte;
        }
        return reply;
    }

private:
    int descriptor;
};

TEST(Simulator, AnswersOnlyWellFormedCommands) {
    const support::TempFolder folder;
    Simulator tool(folder.Path());
    const Port port(tool);
    const QByteArray refused = QByteArray::fromHex("00 37 ffff 37 00 00 03 00 0000 35  ffff 37 99 00 03 00 0000 ad") +
                               Addressed(Command::ReadPage, 9) + Addressed(Command::EraseSector, 128);
    EXPECT_EQ(port.Exchange(refused + Identify, 14), Acknowledge + Identification);
    EXPECT_EQ(port.Exchange(Addressed(Command::ReadPageHead, 10 * 8), 8), QByteArray::fromHex("37 a2 0004 00 3700 a6"));
    EXPECT_THAT(tool.Requests(), testing::ElementsAre(Request{Command::Identify}, Request{Command::ReadPageHead, 10}));
}

TEST(Simulator, WritesOnlyClearBits) {
    const support::TempFolder folder;
    const Simulator tool(folder.Path(), {}, Contents::Erased);
    const Port port(tool);
    for (const char byte : {'\x3C', '\x0F'}) {
        EXPECT_EQ(port.Exchange(Addressed(Command::WritePage, 0xFFF8, QByteArray(PageSize, byte)), 10),
                  Acknowledge + Acknowledge);
    }
    EXPECT_EQ(port.Exchange(Addressed(Command::ReadPage, 0xFFF8), 1030).mid(5, PageSize), QByteArray(PageSize, 0x0C));
}

TEST(Simulator, EachModelErasesInItsOwnWay) {
    const struct {
        int Model;
        Request Erase;
        int First;
        int Count;
    } cases[] = {{1, {Command::ErasePage, 9}, 9, 1},      {1, {Command::EraseSector, 1}, 0, 0},
                 {1, {Command::EraseAll}, 10, 8182},      {23, {Command::ErasePage, 9}, 0, 0},
                 {23, {Command::EraseSector, 1}, 64, 64}, {23, {Command::EraseAll}, 64, 8128}};
    for (const auto& [model, erase, first, count] : cases) {
        Flash memory;
        QByteArray expected(PageCount * PageSize, 0);
        memory.Set(0, expected);
        EXPECT_EQ(Execute(erase, {.Model = model}, memory).Frame.isEmpty(), count == 0);
        expected.replace(first * PageSize, count * PageSize, ErasedPage.repeated(count));
        EXPECT_TRUE(memory.Read(0, PageCount) == expected) << "model " << model << " from page " << first;
    }
}

TEST(Simulator, FaultsStrikeTheChosenCommands) {
    const support::TempFolder folder;
    Simulator tool(folder.Path());
    const Port port(tool);
    tool.AddFault({.On = Command::ErasePage, .Page = 1, .LoseReply = true});
    tool.AddFault({.Page = 2, .LoseCommand = true});
    tool.AddFault({.Page = 3, .KeepMemory = true});
    tool.AddFault({.On = Command::Identify, .After = 1, .LoseAcknowledge = true, .Damage = true});
    tool.AddFault({.On = Command::Identify, .After = 1, .CutOff = 9, .Noise = "?", .Delay = 30ms, .SplitInto = 2});

    for (const int page : {1, 2}) port.Exchange(Addressed(Command::ErasePage, page * 8), 0);
    EXPECT_EQ(port.Exchange(Addressed(Command::ErasePage, 3 * 8), 10), Acknowledge + Acknowledge);
    for (const int page : {1, 2, 3}) EXPECT_EQ(tool.Memory().Read(page) == ErasedPage, page == 1);

    EXPECT_EQ(port.Exchange(Identify, 14), Acknowledge + Identification);
    EXPECT_EQ(port.Exchange(Identify, 9), QByteArray::fromHex("37 a2 00 05 07 01 96d8 c8"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(port.Exchange(Identify, 6), "?" + Acknowledge);
    EXPECT_GE(timer.elapsed(), 30);
    EXPECT_EQ(port.Exchange(Identify, 14), Acknowledge + Identification);
}

TEST(Simulator, ThePortComesAndGoes) {
    const support::TempFolder folder;
    {
        Simulator tool(folder.Path(), {}, Contents::Erased);
        tool.AddFault({.Unplug = true});
        EXPECT_EQ(Port(tool).Exchange(Identify, 14), "");
        EXPECT_FALSE(QFileInfo(folder.Path("COM1")).isSymLink());
        tool.Plug();
        EXPECT_EQ(Port(tool).Exchange(Identify, 14), Acknowledge + Identification);
        tool.AddFault({.Delay = 1h});
        Port(tool).Exchange(Identify, 0);
    }
    EXPECT_FALSE(QFileInfo(folder.Path("COM1")).isSymLink());

    folder.Write("COM1", "a file");
    EXPECT_THROW(Simulator(folder.Path()), std::system_error);
    EXPECT_EQ(folder.Read("COM1"), "a file");
}

}  // namespace
}  // namespace simulator
