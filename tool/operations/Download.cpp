#include "tool/operations/Download.h"

#include <utility>

#include "platform/text/Error.h"
#include "platform/text/Paths.h"
#include "tool/memory/Decoders.h"
#include "tool/operations/Calibrate.h"

namespace quova {
namespace {

constexpr int DownloadTries = 5;

class Downloader {
public:
    Downloader(Session& session, RecordingKind kind, const TJobEntry& entry)
        : session(session), user(session.Operator), entry(entry), recording{kind, {}, 0} {}

    void Run();

private:
    bool IsJob() const { return recording.Kind == RecordingKind::Job; }
    std::optional<QByteArray> ReadPage(int page) { return session.Link.ReadPage(page, DownloadTries); }
    std::optional<QByteArray> ReadHeaderPage();
    bool DownloadJob(const QByteArray& header);
    bool DownloadBurst(const QByteArray& header);
    void ShowProgress() { user.ShowProgress(static_cast<double>(recording.ToolSamples.size()) / entry.Size); }
    std::optional<QString> AskFile(bool real);
    void Write(const QString& path, bool real);

    Session& session;
    User& user;
    TJobEntry entry;
    Recording recording;
    std::optional<ToolCalibration> calibration;
};

void Downloader::Run() {
    const CountsMode mode = user.Settings().Counts;
    user.ShowStatus("Downloading...");
    if (mode != CountsMode::Counts) {
        calibration = ReadCalFromTool(session);
        if (!calibration) throw platform::Error("No cal file on tool.");
    }

    bool complete = false;
    if (const auto header = ReadHeaderPage()) {
        const auto path = AskFile(mode == CountsMode::Real);
        if (!path) return;
        session.LastDataFile = *path;
        session.StartDateTime = user.AskStartDateTime(session.StartDateTime);
        recording.ToolSamples.reserve(entry.Size);
        complete = IsJob() ? DownloadJob(*header) : DownloadBurst(*header);
        if (complete) Write(*path, mode == CountsMode::Real);
    }
    if (!complete) user.ShowMessageText("Error reading data, procedure stopped");

    // After a read error this is the way to keep what did arrive.
    if (mode != CountsMode::Both) return;
    if (const auto path = AskFile(true)) Write(*path, true);
}

// Nothing either if the directory is out of date, as it is after a Quick Connect to another tool.
std::optional<QByteArray> Downloader::ReadHeaderPage() {
    const auto page = ReadPage(entry.StartPage);
    return page && (IsJob() ? IsJobHeaderPage(*page) : IsBurstHeaderPage(*page)) ? page : std::nullopt;
}

bool Downloader::DownloadJob(const QByteArray& header) {
    JobDecoder decoder(session.Tool);
    decoder.Decode(header, recording.ToolSamples);
    for (int page = entry.StartPage + 1; page <= LastJobPage; ++page) {
        ShowProgress();
        const auto content = ReadPage(page);
        if (!content) return false;
        if (IsJobHeaderPage(*content) || StartsErased(*content)) break;
        decoder.Decode(*content, recording.ToolSamples);
    }
    return true;
}

bool Downloader::DownloadBurst(const QByteArray& header) {
    BurstDecoder decoder(session.Tool);
    decoder.Decode(header, recording.ToolSamples);
    recording.BurstTemperatureCounts = decoder.BurstTemperatureCounts();
    for (int page = entry.StartPage + 1; page < entry.StartPage + BurstSlotPages; ++page) {
        ShowProgress();
        auto content = ReadPage(page);
        // A page has to read erased twice to end the burst.
        if (content && StartsErased(*content)) content = ReadPage(page);
        if (!content) return false;
        if (StartsErased(*content)) break;
        decoder.Decode(*content, recording.ToolSamples);
    }
    return true;
}

std::optional<QString> Downloader::AskFile(bool real) {
    return user.AskDataFile(platform::SafeFileName(user.Settings().Info.SerialNumber) +
                            (IsJob() ? "_Job_" : "_Burst_") + QString::number(entry.Number) +
                            (real ? ".rec" : "_Counts.rec"));
}

void Downloader::Write(const QString& path, bool real) {
    user.ShowStatus("Saving File...");
    const ToolSettings settings = user.Settings();
    std::optional<Conversion> conversion;
    if (real && calibration)
        conversion.emplace(Conversion{*calibration, settings.Method, session.Channel, settings.ChosenUnits});
    WriteDataFile({path, session.StartDateTime, settings.Info, session.Locale}, recording, conversion,
                  [this](double fraction) { user.ShowProgress(fraction); });
    user.HideProgressGauge();
}

}  // namespace

void Download(Session& session, RecordingKind kind, int number) {
    const std::vector<TJobEntry>& entries = session.Directory(kind);
    if (number >= 1 && std::cmp_less_equal(number, entries.size()))
        Downloader(session, kind, entries[number - 1]).Run();
}

}  // namespace quova
