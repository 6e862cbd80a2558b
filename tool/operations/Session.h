#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/text/DateTime.h"
#include "tool/link/ToolLink.h"
#include "tool/operations/ToolSettings.h"

namespace quova {

/// What an operation needs of the user while it runs.
class User {
public:
    virtual ~User() = default;

    /// As they are at this moment: the job information can be typed in while a download runs.
    virtual ToolSettings Settings() const = 0;
    /// Nothing if the user cancels.
    virtual std::optional<QString> AskDataFile(const QString& proposedName) = 0;
    virtual double AskStartDateTime(double preset) = 0;

    /// For a failure after which the operation goes on. One that ends it is thrown as an Error.
    virtual void ShowMessageText(const QString& text) = 0;
    virtual void ShowStatus(const QString& text) = 0;
    /// From 0 to 1.
    virtual void ShowProgress(double fraction) = 0;
    virtual void HideProgressGauge() = 0;
    /// A directory has been emptied, or its last entry is new or has grown.
    virtual void ShowDirectory(RecordingKind kind, const std::vector<TJobEntry>& entries) = 0;
};

/// All that the operations share.
struct Session {
    Session(User& user, QString programDir, platform::Locale locale, const Timing& timing)
        : Operator(user), ProgramDir(std::move(programDir)), Locale(std::move(locale)), Link(timing) {}

    std::vector<TJobEntry>& Directory(RecordingKind kind) { return kind == RecordingKind::Job ? JobList : BurstList; }

    User& Operator;
    /// The start-up folder.
    QString ProgramDir;
    platform::Locale Locale;
    ToolLink Link;

    bool Connected = false;
    Identity Tool;
    BurstChannel Channel;
    std::vector<TJobEntry> JobList;
    std::vector<TJobEntry> BurstList;

    /// Both as chosen in the last download.
    double StartDateTime = platform::Now();
    QString LastDataFile;
};

/// How often a command is tried, unless its operation says otherwise.
inline constexpr int UsualTries = 2;

}  // namespace quova
