#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QDir>

#include "platform/text/Encoding.h"
#include "platform/text/IniFile.h"
#include "platform/text/Paths.h"
#include "platform/text/TextFile.h"
#include "tests/support/Files.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Encoding, Windows1252WhereItFitsElseUtf8) {
    const std::pair<const char*, const char*> cases[] = {
        {"20 °C – 5 €",
         "20 \xB0"
         "C \x96 5 \x80"},
        {"Peñ", "Pe\xF1"},
        {"Скважина °", "Скважина °"},
        {"Ã©", "Ã©"},  // Its Windows-1252 bytes would pass for UTF-8.
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(EncodeText(text), bytes);
        EXPECT_EQ(DecodeText(bytes), text);
    }
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFTime"), "Time");
}

TEST(TextFile, ReadsEitherLineEndAndWritesCrLf) {
    const support::TempFolder folder;
    const QStringList lines = ReadLines(folder.Write("in", "a\r\n\nb\nc"));
    WriteLines(folder.Path("out"), lines);
    EXPECT_EQ(folder.Read("out"), "a\r\n\r\nb\r\nc\r\n");
    EXPECT_EQ(ReadLines(folder.Path("out")), lines);
    EXPECT_THAT([&] { ReadLines(folder.Path("missing")); }, ThrowsMessage<Error>(HasSubstr("missing")));
}

TEST(TextFile, AFailedWriteLeavesTheOldFileWhole) {
    const support::TempFolder folder;
    const QString path = folder.Write("job.rec", "old");

    // A limit on the size of files stands in for a full disk.
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit small{100, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int size : {200, 1'000'000}) {
        const auto write = [&] {
            const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &normal); });
            setrlimit(RLIMIT_FSIZE, &small);
            WriteFile(path, QByteArray(size, 'x'));
        };
        EXPECT_THAT(write, ThrowsMessage<Error>(HasSubstr("job.rec")));
        EXPECT_EQ(folder.Read("job.rec"), "old");
    }
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"job.rec"});
}

TEST(IniFile, KeepsValuesVerbatimAndUnknownLines) {
    const support::TempFolder folder;
    const QString path = folder.Write("a.ini", "; note\n[MAIN]\nwidth = 12\nOther=1\n\n[Next]\nHeight=x\n");
    IniFile file(path);
    EXPECT_EQ(file.ReadInteger("Main", "Width", 5, 0, 99), 12);
    EXPECT_EQ(file.ReadInteger("Main", "Width", 5, 0, 10), 5);
    EXPECT_EQ(file.ReadInteger("Next", "Height", 5, 0, 10), 5);
    EXPECT_EQ(file.ReadString("Main", "Height", "none"), "none");

    file.WriteString("main", "Width", R"(C:\Data\new)");
    file.WriteString("Main", "Firm", " Smith, Jones; Sons=1 ");
    file.WriteString("New", "Empty", "");
    file.Save();
    EXPECT_EQ(folder.Read("a.ini").replace("\r\n", "|"),
              R"(; note|[MAIN]|Width=C:\Data\new|Other=1|Firm= Smith, Jones; Sons=1 ||[Next]|Height=x|[New]|Empty=|)");
    EXPECT_EQ(IniFile(path).ReadString("Main", "Firm"), " Smith, Jones; Sons=1 ");
    EXPECT_EQ(IniFile(path).ReadString("New", "Empty", "none"), "");
}

TEST(Paths, AProposedNameCannotLeaveItsFolder) {
    EXPECT_EQ(SafeFileName("../etc/x\\y"), "__etc_x_y");
    EXPECT_EQ(SafeFileName("~root"), "_root");
    EXPECT_EQ(SafeFileName("Well 7-A.1"), "Well 7-A.1");
}

}  // namespace
}  // namespace platform
