#include <QTest>

#include "tests/tool/operations/Bench.h"
#include "tool/operations/OpenGraph.h"
#include "tool/operations/SaveMemory.h"

namespace quova {
namespace {

TEST(ToolSettings, AreAppliedUpToTheFirstBadNumber) {
    const support::TempFolder folder;
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"3|TRUE|S1|C|W|L|2|4|0|", "3|FALSE||C|W|L|2|4|0|"}, {"x|TRUE|S1|C|W|L|2|4|0|", "1|FALSE|||||0|0|1|"},
        {"3|TRUE|S1|C|W|L||4|0|", "3|FALSE||C|W|L|0|0|1|"},  {"3|TRUE|S1|C|W|L|1|x|0|", "3|FALSE||C|W|L|1|0|1|"},
        {"3|TRUE|S1|C|W|L|7|5|2|", "3|FALSE||C|W|L|0|0|2|"}, {"3|TRUE|S1|C|W|L|1", "3|FALSE||C|W|L|1|0|1|"},
    };
    for (auto [stored, kept] : cases) {
        folder.Write("Quova1.cfg", stored.replace('|', "\r\n"));
        SaveToolSettings(folder.Path(), LoadToolSettings(folder.Path()));
        EXPECT_EQ(folder.Read("Quova1.cfg").replace("\r\n", "|"), kept);
    }
}

TEST(SaveMemory, WritesAllPagesOrThoseBeforeAFailure) {
    Bench bench;
    const QString path = bench.Folder.Path("a.bin");
    EXPECT_TRUE(SaveMemory(bench.Work.Link, path, [](int) {}));
    EXPECT_TRUE(bench.Folder.Read("a.bin") == bench.Tool.Memory().Read(0, 8192));

    bench.Tool.AddFault({.Page = 3, .Damage = true});
    EXPECT_FALSE(SaveMemory(bench.Work.Link, path, [](int) {}));
    EXPECT_EQ(bench.Folder.Read("a.bin"), bench.Tool.Memory().Read(0, 3));
}

TEST(OpenGraph, PassesThePathAsOneArgumentAndKeepsACopy) {
    const support::TempFolder folder;
    const QString graph = folder.Write("Graph", "#!/bin/sh\nprintf '<%s>' \"$@\" > part && mv part arguments\n");
    const QString data = folder.Write("a  b; $(c).rec", "data");
    EXPECT_THAT([&] { OpenGraph(folder.Path(), data); }, FailsWith("Graph program not found"));

    QFile::setPermissions(graph, QFile::ReadOwner | QFile::ExeOwner);
    OpenGraph(folder.Path(), data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.Path("arguments")); }, 60000));
    EXPECT_EQ(folder.Read("arguments"), '<' + data.toUtf8() + '>');
    EXPECT_EQ(folder.Read("temp.rec"), "data");
}

TEST(OpenGraph, RemovesTheOldCopyUnlessItIsTheDownloadItself) {
    const support::TempFolder folder;
    folder.Write("Graph", "cannot be started");
    const QString copy = folder.Write("temp.rec", "data");
    EXPECT_THROW(OpenGraph(folder.Path(), copy), platform::Error);
    EXPECT_EQ(folder.Read("temp.rec"), "data");
    EXPECT_THROW(OpenGraph(folder.Path(), {}), platform::Error);
    EXPECT_FALSE(QFile::exists(copy));
}

}  // namespace
}  // namespace quova
