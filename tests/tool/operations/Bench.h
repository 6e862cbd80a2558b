#pragma once

#include <gmock/gmock.h>

#include "platform/text/TextFile.h"
#include "simulator/Simulator.h"
#include "tests/support/Files.h"
#include "tests/tool/QuickTiming.h"
#include "tool/operations/Connect.h"

namespace quova {

using simulator::Always;
using simulator::Command;

inline constexpr int OtherModel = 5;

/// A session that is connected to a simulated tool, with a user who accepts every name that is proposed.
class Bench : private User {
public:
    explicit Bench(int model = PageEraseModel, int firmwareDay = 38600)
        : Tool(Folder.Path(), {7, model, firmwareDay}), Work(*this, Folder.Path(), {}, QuickTiming()) {
        OpenPort(Work, 1);
        EXPECT_TRUE(IdentifyTool(Work));
        Choices.Info.SerialNumber = ReadConfigPage(Work).SerialNumber;
        Tool.ClearRequests();
    }

    /// The pages to which this command has been sent.
    std::vector<int> Pages(Command command) const {
        std::vector<int> pages;
        for (const simulator::Request& request : Tool.Requests()) {
            if (request.Code == command) pages.push_back(request.Page);
        }
        return pages;
    }

    support::TempFolder Folder;
    PromptTool Tool;
    Session Work;
    ToolSettings Choices;
    bool CancelsFiles = false;
    QStringList ProposedNames;
    QStringList Messages;

private:
    ToolSettings Settings() const override { return Choices; }
    std::optional<QString> AskDataFile(const QString& proposedName) override {
        ProposedNames << proposedName;
        return CancelsFiles ? std::nullopt : std::optional(Folder.Path(proposedName));
    }
    double AskStartDateTime(double) override { return 38522.5; }
    void ShowMessageText(const QString& text) override { Messages << text; }
    void ShowStatus(const QString&) override {}
    void ShowProgress(double) override {}
    void HideProgressGauge() override {}
    void ShowDirectory(RecordingKind, const std::vector<TJobEntry>&) override {}
};

inline auto FailsWith(const char* message) {
    return testing::ThrowsMessage<platform::Error>(testing::StrEq(message));
}

}  // namespace quova
