#include "simulator/Example.h"
#include "tests/tool/operations/Bench.h"
#include "tool/operations/Directory.h"

namespace quova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

QByteArray JobOfPages(int pages) {
    return EncodeJob(simulator::ExampleJob(simulator::RecordsInPages(pages)));
}

TEST(Directory, ListsJobsOnEveryModel) {
    for (const int model : {PageEraseModel, SectorEraseModel, OtherModel}) {
        Bench bench(model);
        const int first = model == SectorEraseModel ? 64 : 10;
        simulator::Flash& memory = bench.Tool.Memory();
        memory.Erase(first, 100);
        // After an erased first page; two pages of the first job only begin like a header and like an erased page.
        memory.Set(first + 1, JobOfPages(3));
        memory.Set(first + 2, QByteArray::fromHex("3700000000000001"));
        memory.Set(first + 3, QByteArray::fromHex("ffffffffffffff00"));
        memory.Set(first + 4, JobOfPages(2));
        memory.Set(first + 7, JobOfPages(1));

        ListJobs(bench.Work);
        EXPECT_THAT(bench.Work.JobList, ElementsAre(FieldsAre(1, 384, first + 1), FieldsAre(2, 256, first + 4)));
        EXPECT_EQ(bench.Pages(Command::ReadPage).size(), model == SectorEraseModel ? 0 : 5);
    }
}

TEST(Directory, ListsBurstsUpToTheLastSlot) {
    Bench bench;
    for (int page = 4096; page < 8192; page += 512) bench.Tool.Memory().Set(page, page == 4608 ? "junk" : "\x38");
    ListBursts(bench.Work);
    ASSERT_EQ(bench.Work.BurstList.size(), 7);
    EXPECT_THAT(bench.Work.BurstList.back(), FieldsAre(7, 262144, 7680));
    EXPECT_EQ(bench.Pages(Command::ReadPage).size(), 8);
}

TEST(Directory, KeepsWhatWasFoundWhenTheToolFallsSilent) {
    Bench bench;
    bench.Tool.AddFault({.On = Command::ReadPageHead, .Page = 13, .Times = 2, .LoseReply = true});
    ListJobs(bench.Work);
    EXPECT_THAT(bench.Work.JobList, ElementsAre(FieldsAre(1, 384, 10)));
    EXPECT_THAT(bench.Messages, ElementsAre("Tool not responding"));
}

TEST(Directory, ErasingIsTriedTwice) {
    Bench bench;
    ListJobs(bench.Work);
    bench.Tool.AddFault({.On = Command::EraseAll, .Times = 3, .LoseCommand = true});
    EXPECT_THAT([&] { EraseJobs(bench.Work); }, FailsWith("Erase failed"));
    EXPECT_EQ(bench.Work.JobList.size(), 1);

    bench.Tool.ClearRequests();
    EraseJobs(bench.Work);
    EXPECT_THAT(bench.Messages, ElementsAre("Erase successful"));
    EXPECT_THAT(bench.Work.JobList, IsEmpty());
    EXPECT_THAT(bench.Pages(Command::ReadPageHead), ElementsAre(10, 11));
}

}  // namespace
}  // namespace quova
