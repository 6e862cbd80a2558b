#include <gmock/gmock.h>

#include <QTimer>

#include "simulator/Simulator.h"
#include "tests/support/Files.h"
#include "tests/tool/QuickTiming.h"
#include "tool/link/ToolLink.h"

namespace quova {
namespace {

using namespace std::chrono_literals;
using simulator::Fault;

class ToolLinkTest : public testing::Test {
protected:
    ToolLinkTest() {
        for (int page = 1; page <= 3; ++page) tool.Memory().Set(page, Content(page));
        EXPECT_TRUE(link.Open(folder.Path(), 1));
    }
    static QByteArray Content(int page) { return {1024, static_cast<char>(page)}; }

    support::TempFolder folder;
    simulator::Simulator tool{folder.Path(), {}, simulator::Contents::Erased};
    ToolLink link{QuickTiming()};
};

TEST_F(ToolLinkTest, ReadsThroughNoiseAndInPieces) {
    tool.AddFault({.Noise = "\x01\xFF\xA1", .SplitInto = 200});
    EXPECT_EQ(link.ReadPage(1, 1), Content(1));
}

TEST_F(ToolLinkTest, ABadReplyGivesNothingAndIsTriedAgain) {
    for (const Fault& fault : {Fault{.Times = 2, .Damage = true}, Fault{.Times = 2, .CutOff = 1}}) {
        tool.AddFault(fault);
        EXPECT_EQ(link.ReadPage(1, 1), std::nullopt);
        EXPECT_EQ(link.ReadPage(1, 2), Content(1));
    }
}

TEST_F(ToolLinkTest, ALateReplyIsNotTakenForTheNextPage) {
    // Both tries are answered, each of them after its time-out.
    tool.AddFault({.Times = 2, .Delay = 550ms});
    EXPECT_THAT(link.ReadPage(1, 2), testing::AnyOf(Content(1), std::nullopt));
    EXPECT_EQ(link.ReadPage(2, 2), Content(2));

    // The caller has given up on a page by the time its reply comes.
    tool.AddFault({.Delay = 550ms});
    link.ReadPage(1, 1);
    EXPECT_EQ(link.ReadPage(3, 2), Content(3));
}

TEST_F(ToolLinkTest, AnUnpluggedPortFailsWithoutWaiting) {
    link.Close();
    ToolLink patient({.ConnectPause = 0ms, .EraseAll = 1h});
    ASSERT_TRUE(patient.Open(folder.Path(), 1));
    tool.AddFault({.Unplug = true});
    EXPECT_FALSE(patient.EraseAll(2));
}

TEST_F(ToolLinkTest, AbandoningEndsTheWait) {
    tool.AddFault({.LoseReply = true});
    QTimer::singleShot(0, [&] { link.Abandon(); });
    EXPECT_THROW(link.ReadPage(1, 5), Abandoned);
}

}  // namespace
}  // namespace quova
