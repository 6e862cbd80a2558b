#include "graph/report/ReportSettings.h"

#include "graph/store/Settings.h"

namespace graph {
namespace {

using platform::IniFile;

/// Follows the last line of a memo, so that the lines of an earlier, longer one are not read.
constexpr char EndOfMemo[] = "XXXXXXXXX";

QString LineKey(const ReportField& field, qsizetype line) {
    return field.Name + QString::number(line);
}

QStringList ReadMemo(const IniFile& file, const char* section, const ReportField& field) {
    QStringList lines;
    while (true) {
        const QString line = file.ReadString(section, LineKey(field, lines.size()), EndOfMemo);
        if (line == EndOfMemo) return lines;
        lines << line;
    }
}

void WriteMemo(IniFile& file, const char* section, const ReportField& field, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        file.WriteString(section, LineKey(field, i), lines[i] == EndOfMemo ? lines[i] + u' ' : lines[i]);
    }
    file.WriteString(section, LineKey(field, lines.size()), EndOfMemo);
}

void ReadField(const IniFile& file, const char* section, const ReportField& field, ReportOptions& options) {
    static const ReportOptions defaults;
    if (const auto flag = field.As<FlagMember>()) {
        options.*flag = ReadFlag(file, section, field.Name, defaults.*flag);
    } else if (const auto number = field.As<NumberMember>()) {
        options.*number = file.ReadInteger(section, field.Name, defaults.*number, field.Min, field.Max);
    } else if (field.As<TextMember>() == &ReportOptions::LogoFileName) {
        LoadLogo(file.ReadString(section, field.Name), options);
    } else if (const auto text = field.As<TextMember>()) {
        options.*text = file.ReadString(section, field.Name, defaults.*text);
    } else if (const auto lines = field.As<LinesMember>()) {
        options.*lines = ReadMemo(file, section, field);
    }
}

void WriteField(IniFile& file, const char* section, const ReportField& field, const ReportOptions& options) {
    if (const auto flag = field.As<FlagMember>()) WriteFlag(file, section, field.Name, options.*flag);
    if (const auto number = field.As<NumberMember>()) file.WriteInteger(section, field.Name, options.*number);
    if (const auto text = field.As<TextMember>()) file.WriteString(section, field.Name, options.*text);
    if (const auto lines = field.As<LinesMember>()) WriteMemo(file, section, field, options.*lines);
}

}  // namespace

void ReadReportSettings(const IniFile& file, ReportOptions& options) {
    for (const ReportSection& section : ReportSections()) {
        for (const ReportField& field : section.Fields) {
            if (field.Home == KeptIn::Setup) ReadField(file, section.SettingsName, field, options);
        }
    }
}

void WriteReportSettings(IniFile& file, const ReportOptions& options) {
    for (const ReportSection& section : ReportSections()) {
        for (const ReportField& field : section.Fields) {
            if (field.Home == KeptIn::Setup) WriteField(file, section.SettingsName, field, options);
        }
    }
}

}  // namespace graph
