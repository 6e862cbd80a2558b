#include <gmock/gmock.h>

#include "graph/store/TemplateImport.h"
#include "platform/text/Error.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedPrompts.h"

namespace graph {
namespace {

using support::Times;
using support::Values;
using testing::ElementsAre;

class TemplateImport : public testing::Test {
protected:
    bool Import(const QByteArray& bytes) {
        return ImportWithTemplate(store, folder.Write("foreign.txt", bytes), layout, prompts);
    }

    support::TempFolder folder;
    support::ScriptedPrompts prompts;
    CurveStore store;
    ImportTemplate layout{.StartRow = 2, .Columns = 2};
};

TEST_F(TemplateImport, FillsGapsAndStopsAtAnUnreadableTime) {
    layout.Locale = support::CommaLocale();
    ASSERT_TRUE(Import("1 logger\n0;1,5;x\n0,5;2;7 &1;3;4;Top;9.5;1;note\n1\n\n2;x;x\nEnd\n3;4;5\n"));
    EXPECT_THAT(Times(store.Curves[1]), ElementsAre(0, 0.5, 1, 2));
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(1.5, 2, 2, 0));
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(0, 7, 7, 7));
    EXPECT_THAT(prompts.Shown, ElementsAre("Selected Date/Time format incorrect"));
    EXPECT_TRUE(store.InfoPoints == (std::vector{TInfoPoint{Qt::black, 1, 2, 3, 4, "note", "Top", 9.5, true}}));
}

TEST_F(TemplateImport, EndsARowAtACarriageReturn) {
    ASSERT_TRUE(Import("logger\r0 1.5 20\r0.5 2.5 21\r\n1 3.5 22\r"));
    EXPECT_THAT(Times(store.Curves[1]), ElementsAre(0, 0.5, 1));
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(1.5, 2.5, 3.5));
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(20, 21, 22));
    EXPECT_EQ(ReadPreviewLines(folder.Path("foreign.txt")).size(), 4);
}

TEST_F(TemplateImport, ReadsRealTimesAndTheAnnotationAfterTheLastColumn) {
    layout = {.StartRow = 1, .FirstColumn = 3, .Columns = 1, .RealTime = true};
    ASSERT_TRUE(Import("Mar/15/2024 08:00:00,5\r\nMar/16/2024 09:30:00,6 &0,,,Top stop,,1,two words\r\n"));
    EXPECT_EQ(store.Active().StartDate, support::SampleStart);
    EXPECT_NEAR(store.Active().LastTime(), 25.5, 1e-8);
    EXPECT_EQ(store.InfoPoints.at(0).Comments, "two words");
}

TEST_F(TemplateImport, AsksAboutEveryValueOutOfOrder) {
    const QByteArray rows = "\n2 1 1\n1 2 2\n0.5 3 3\n";
    ASSERT_TRUE(Import(rows));
    EXPECT_EQ(prompts.Shown.size(), 4);
    prompts.Continue = false;
    ASSERT_TRUE(Import(rows));
    EXPECT_THAT(Values(store.Active()), ElementsAre(1));
}

TEST_F(TemplateImport, TakesColumnsBeyondTheLastTokenAsMissing) {
    layout.FirstColumn = ImportTemplate::MaxTokens;
    ASSERT_TRUE(Import("\n" + QByteArray("7 ").repeated(60)));
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(7));
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(0));
}

TEST_F(TemplateImport, IsAllOrNothing) {
    support::AddGauge(store, {{1, 2}});
    const CurveStore before = store;
    EXPECT_THROW(Import("\n0 1 2\n" + QByteArray(2 << 20, 'x')), platform::Error);
    prompts.CancelledCurve = 3;
    EXPECT_FALSE(Import("\n0 1 2\n"));
    EXPECT_TRUE(store == before);
}

}  // namespace
}  // namespace graph
