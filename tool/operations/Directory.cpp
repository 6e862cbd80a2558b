#include "tool/operations/Directory.h"

#include "platform/text/Error.h"
#include "tool/memory/Decoders.h"

namespace quova {
namespace {

// The first eight bytes of the page, or fewer where those show that it is neither a job's header nor erased.
std::optional<QByteArray> ReadMark(Session& session, int page, bool lookForEnd) {
    auto head = session.Link.ReadPageHead(page, session.Tool.PageHeadSize(), UsualTries);
    if (!head || head->size() == JobMark.size()) return head;
    if (!JobMark.startsWith(*head) && !(lookForEnd && IsErased(*head))) return head;
    const auto whole = session.Link.ReadPage(page, UsualTries);
    return whole ? std::optional(whole->first(JobMark.size())) : std::nullopt;
}

// The scans return false when the tool stops answering.
bool ScanJobs(Session& session) {
    std::vector<TJobEntry>& jobs = session.JobList;
    const int firstPage = session.Tool.FirstJobPage();
    for (int page = firstPage; page <= LastJobPage; ++page) {
        const bool lookForEnd = page > firstPage;
        const auto mark = ReadMark(session, page, lookForEnd);
        if (!mark) return false;
        if (lookForEnd && IsErased(*mark)) break;
        if (IsJobHeaderPage(*mark)) jobs.push_back({static_cast<int>(jobs.size()) + 1, 0, page});
        if (jobs.empty()) continue;
        jobs.back().Size += JobRecordsPerPage;
        session.Operator.ShowDirectory(RecordingKind::Job, jobs);
    }
    return true;
}

bool ScanBursts(Session& session) {
    std::vector<TJobEntry>& bursts = session.BurstList;
    for (int page = BurstArea.First; page <= BurstArea.Last; page += BurstSlotPages) {
        const auto content = session.Link.ReadPage(page, UsualTries);
        if (!content) return false;
        if (StartsErased(*content)) break;
        if (!IsBurstHeaderPage(*content)) continue;
        bursts.push_back({static_cast<int>(bursts.size()) + 1, BurstSlotPages * BurstSamplesPerPage, page});
        session.Operator.ShowDirectory(RecordingKind::Burst, bursts);
    }
    return true;
}

void List(Session& session, RecordingKind kind, bool (*scan)(Session&)) {
    User& user = session.Operator;
    user.ShowStatus("Listing Directory...");
    session.Directory(kind).clear();
    user.ShowDirectory(kind, {});
    if (!scan(session)) user.ShowMessageText("Tool not responding");
    user.ShowStatus({});
}

}  // namespace

void ListJobs(Session& session) {
    List(session, RecordingKind::Job, ScanJobs);
}

void ListBursts(Session& session) {
    List(session, RecordingKind::Burst, ScanBursts);
}

void EraseJobs(Session& session) {
    session.Operator.ShowStatus("Erasing Jobs...");
    if (!session.Link.EraseAll(UsualTries)) throw platform::Error("Erase failed");
    session.Operator.ShowMessageText("Erase successful");
    ListJobs(session);
    ListBursts(session);
}

}  // namespace quova
