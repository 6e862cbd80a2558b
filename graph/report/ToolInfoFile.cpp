#include "graph/report/ToolInfoFile.h"

#include <QDir>
#include <QFileInfo>

#include "graph/report/ValueLines.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

constexpr char ProgramStart[] = "-program-";
constexpr char ProgramEnd[] = "-endprogram-";
enum ProgramColumn { SampleRate = 1, Interval, Comment };
/// The ratio sign. It stands for a colon inside a sample rate, since a step is split at its first colon.
constexpr QChar ColonInRate(0x2236);

/// A line before the programme: a field, or a fixed text that the reader ignores.
struct HeadLine {
    QString TCorrespond::*Field = nullptr;
    const char* Filler = "";
};

constexpr HeadLine Head[] = {{&TCorrespond::ToolType},
                             {&TCorrespond::SerialNumber},
                             {&TCorrespond::PressureRating},
                             {&TCorrespond::TempRating},
                             {},
                             {},
                             {},
                             {},
                             {},
                             {&TCorrespond::CalDate},
                             {nullptr, "0"},
                             {nullptr, "1"},
                             {nullptr, "None"},
                             {nullptr, "None"},
                             {nullptr, "None"}};

/// After the programme; a file may end before them.
constexpr QString TCorrespond::*Tail[] = {
    &TCorrespond::ToolOffset,    &TCorrespond::ToolDepth,     &TCorrespond::BuildUp,   &TCorrespond::MPP,
    &TCorrespond::FinalGradient, &TCorrespond::GradientTitle, &TCorrespond::PAccuracy, &TCorrespond::PResolution,
    &TCorrespond::TAccuracy,     &TCorrespond::TResolution};

bool HasGroup(const CurveStore& store, int groupIndex) {
    return groupIndex >= 0 && groupIndex < std::ssize(store.CorrespondList);
}

/// Stops at the end marker, which is left unread.
void ReadSteps(ValueLines& lines, ProgramTable& program) {
    for (int step = 1; step <= ProgramSteps && !lines.AtEnd() && lines.Peek() != ProgramEnd; ++step) {
        const QString line = lines.Next();
        const qsizetype colon = line.indexOf(u':');
        program[SampleRate][step] = colon < 0 ? QString() : line.first(colon).replace(ColonInRate, u':');
        program[Interval][step] = line.sliced(colon + 1);
        program[Comment][step].clear();
    }
}

}  // namespace

void WriteToolInfo(const QString& path, const CurveStore& store, int groupIndex) {
    if (!HasGroup(store, groupIndex)) return;
    const TCorrespond& group = store.CorrespondList[groupIndex];
    QStringList lines;
    for (const HeadLine& line : Head) lines << (line.Field ? group.*line.Field : line.Filler);
    lines << ProgramStart;
    for (int step = 1; step <= ProgramSteps; ++step) {
        QString rate = group.Program[SampleRate][step];
        lines << rate.replace(u':', ColonInRate) + u':' + group.Program[Interval][step];
    }
    lines << ProgramEnd;
    for (const auto field : Tail) lines << group.*field;
    WriteValueLines(path, lines);
}

void ReadToolInfo(const QString& path, CurveStore& store, int groupIndex) {
    if (!HasGroup(store, groupIndex) || !QFileInfo::exists(path)) return;
    TCorrespond& group = store.CorrespondList[groupIndex];
    ValueLines lines(path);
    for (const HeadLine& line : Head) {
        const QString value = lines.Next();
        if (line.Field) group.*line.Field = value;
    }
    if (lines.Next() == ProgramStart) ReadSteps(lines, group.Program);
    lines.Skip(1);
    if (!lines.AtEnd()) {
        for (const auto field : Tail) group.*field = lines.Next();
    }

    for (const int curve : group.Curves) {
        if (curve == 0) continue;
        store.Curves[curve].SerialNumber = group.SerialNumber;
        store.Curves[curve].CalDate = group.CalDate;
    }
}

void TakeOverToolInfo(const QString& folder, CurveStore& store) {
    const QString path = QDir(folder).filePath(ToolInfoFileName);
    if (!QFileInfo(path).isFile() || !store.GroupOf(store.ActiveCurve)) return;
    ReadToolInfo(path, store, store.Active().CorrespondIndex);
    // The user must know of a file that stays: it would give the next tool this one's serial number.
    if (QFile file(path); !file.remove()) throw platform::WriteError(path, file.errorString());
}

}  // namespace graph
