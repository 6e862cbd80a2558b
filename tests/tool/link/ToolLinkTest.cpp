#include <gmock/gmock.h>

#include <QTest>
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
    }
    ToolLink& Open(const Timing& timing = QuickTiming()) {
        ToolLink& link = opened.emplace(timing);
        EXPECT_TRUE(link.Open(folder.Path(), 1));
        return link;
    }
    static QByteArray Content(int page) { return {1024, static_cast<char>(page)}; }

    support::TempFolder folder;
    PromptTool tool{folder.Path(), {}, simulator::Contents::Erased};
    std::optional<ToolLink> opened;
};

TEST_F(ToolLinkTest, ReadsThroughNoiseAndInPieces) {
    ToolLink& link = Open({.ConnectPause = 0ms, .Reply = 1min});
    tool.AddFault({.Noise = "\x01\xFF\xA1", .SplitInto = 200});
    EXPECT_EQ(link.ReadPage(1, 1), Content(1));
}

TEST_F(ToolLinkTest, ABadReplyGivesNothingAndIsTriedAgain) {
    ToolLink& link = Open();
    for (const Fault& fault : {Fault{.Times = 2, .Damage = true}, Fault{.Times = 2, .CutOff = 1}}) {
        tool.AddFault(fault);
        EXPECT_EQ(link.ReadPage(1, 1), std::nullopt);
        EXPECT_EQ(link.ReadPage(1, 2), Content(1));
    }
}

TEST_F(ToolLinkTest, AReplyThatIsThereWhenTheTimeIsUpStillCounts) {
    EXPECT_TRUE(Open({.ConnectPause = 0ms, .Identify = 0ms}).Identify());
}

TEST_F(ToolLinkTest, ALateReplyIsNotTakenForTheNextPage) {
    ToolLink& link = Open({.ConnectPause = 0ms, .Reply = 1s, .Quiet = 10ms});
    // The reply to the first try comes during the second, whose own reply follows after the line has seemed quiet.
    tool.AddFault({.Delay = 1100ms});
    tool.AddFault({.Delay = 50ms});
    link.ReadPage(1, 2);
    EXPECT_EQ(link.ReadPage(2, 2), Content(2));

    // The caller has given up on a page by the time its reply comes.
    tool.AddFault({.Delay = 1100ms});
    link.ReadPage(1, 1);
    EXPECT_EQ(link.ReadPage(3, 2), Content(3));
}

TEST_F(ToolLinkTest, ATimeOutHoldsUpTheNextCommandOnlyWhileALateReplyCanCome) {
    ToolLink& link = Open({.ConnectPause = 0ms, .Reply = 500ms, .Quiet = 200ms});
    // Each try waits 700 ms. The reply to the last of four comes 900 ms late, after the next command has gone.
    tool.AddFault({.Times = 3, .LoseReply = true});
    tool.AddFault({.Delay = 900ms});
    tool.AddFault({.Page = 3, .Delay = 100ms});
    EXPECT_FALSE(link.ReadPage(1, 4));
    EXPECT_EQ(link.ReadPage(3, 2), Content(3));

    // Long after a time-out, nothing late can still come.
    tool.AddFault({.LoseReply = true});
    EXPECT_FALSE(link.Sample());
    QTest::qWait(1500);
    QElapsedTimer read;
    read.start();
    EXPECT_EQ(link.ReadPage(1, 1), Content(1));
    EXPECT_LT(read.elapsed(), 600);
}

TEST_F(ToolLinkTest, AnUnpluggedPortFailsWithoutWaiting) {
    ToolLink& link = Open({.ConnectPause = 0ms, .EraseAll = 1h});
    tool.AddFault({.Unplug = true});
    EXPECT_FALSE(link.EraseAll(2));
}

TEST_F(ToolLinkTest, AbandoningEndsTheWait) {
    ToolLink& link = Open({.ConnectPause = 0ms, .Reply = 1h});
    tool.AddFault({.LoseReply = true});
    QTimer::singleShot(0, [&] { link.Abandon(); });
    EXPECT_THROW(link.ReadPage(1, 5), Abandoned);
}

}  // namespace
}  // namespace quova
