#include <gmock/gmock.h>

#include "simulator/Simulator.h"
#include "tests/support/Files.h"
#include "tests/support/Layout.h"
#include "tests/support/Widgets.h"
#include "tests/tool/QuickTiming.h"
#include "tool/window/MainForm.h"

namespace quova {
namespace {

/// Quova's window, before and after it has met each model of tool: no text is cut off on any tab.
TEST(Layout, NoTextIsCutOffForAnyModel) {
    support::TempFolder folder;
    TForm1 window{QuickTiming(), support::PointLocale()};
    window.show();
    EXPECT_THAT(support::ClippedTexts(window), testing::IsEmpty());

    for (const int model : {simulator::PageEraseModel, simulator::SectorEraseModel}) {
        const PromptTool tool(folder.Path(), {.Model = model});
        support::Click(window, "ButtonConnect");
        ASSERT_THAT(window.windowTitle().toStdString(), testing::HasSubstr("SN:"));
        EXPECT_THAT(support::ClippedTexts(window), testing::IsEmpty()) << "model " << model;
    }
}

}  // namespace
}  // namespace quova
