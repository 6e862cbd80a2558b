#include "graph/store/Settings.h"

#include "common/Constants.h"
#include "platform/text/Paths.h"

namespace graph {
namespace {

using platform::IniFile;

constexpr char VisualSection[] = "Graph_Visual";
constexpr char PreferencesSection[] = "Graph_Preferences";
constexpr int LargestWindow = 16000;

/// Leaves a field at its default if the file has nothing usable for it.
struct Reader {
    const IniFile& File;
    const char* Section;

    void operator()(const char* key, bool& value) const { value = ReadFlag(File, Section, key, value); }
    void operator()(const char* key, int& value, int min, int max) const {
        value = File.ReadInteger(Section, key, value, min, max);
    }
};

struct Writer {
    IniFile& File;
    const char* Section;

    void operator()(const char* key, bool value) const { WriteFlag(File, Section, key, value); }
    void operator()(const char* key, int value, int, int) const { File.WriteInteger(Section, key, value); }
};

void LayoutKeys(auto& layout, const auto& key) {
    key("Width", layout.Width, 1, LargestWindow);
    key("Height", layout.Height, 1, LargestWindow);
    key("ShowData", layout.ShowData);
    key("RawDataDocked", layout.RawDataDocked);
    key("ZoomHeight", layout.ZoomHeight, 1, LargestWindow);
}

void PreferenceKeys(auto& preferences, const auto& key) {
    key("ToolBarAlign", preferences.ToolBarAlign);
    key("RealTimeFormat", preferences.RealTimeFormat);
    key("DrawSpeed", preferences.DrawSpeed, DrawQuick, DrawAllPoints);
    key("ZoomMoveFlag", preferences.ZoomMoveFlag);
    key("ZoomIntervalFlag", preferences.ZoomIntervalFlag);
    key("GraphLimitsPercent", preferences.GraphLimitsPercent, Preferences::MinLimitsPercent,
        Preferences::MaxLimitsPercent);
    key("LineWidth", preferences.LineWidth, 1, Preferences::MaxLineWidth);
    key("DecimalPlaces", preferences.DecimalPlaces, 1, Preferences::MaxDecimalPlaces);
    key("AutoInfoLabelFlag", preferences.AutoInfoLabelFlag);
    key("Language", preferences.Language, English, German);
}

}  // namespace

IniFile OpenSettingsFile() {
    return IniFile(platform::SettingsPath(SettingsFileName));
}

bool ReadFlag(const IniFile& file, const QString& section, const QString& key, bool fallback) {
    return file.ReadString(section, key, fallback ? "TRUE" : "FALSE") == "TRUE";
}

void WriteFlag(IniFile& file, const QString& section, const QString& key, bool value) {
    file.WriteString(section, key, value ? "TRUE" : "FALSE");
}

bool ReadMiscFlag(const IniFile& file, const QString& key) {
    return file.ReadString(MiscSection, key, "True") == "True";
}

void WriteMiscFlag(IniFile& file, const QString& key, bool value) {
    file.WriteString(MiscSection, key, value ? "True" : "False");
}

WindowLayout ReadWindowLayout(const IniFile& file) {
    WindowLayout layout;
    LayoutKeys(layout, Reader{file, VisualSection});
    layout.Maximized = file.ReadString(VisualSection, "WindowState") == "wsMaximized";
    return layout;
}

void WriteWindowLayout(IniFile& file, const WindowLayout& layout) {
    LayoutKeys(layout, Writer{file, VisualSection});
    file.WriteString(VisualSection, "WindowState", layout.Maximized ? "wsMaximized" : "wsNormal");
}

Preferences ReadPreferences(const IniFile& file) {
    Preferences preferences;
    PreferenceKeys(preferences, Reader{file, PreferencesSection});
    return preferences;
}

void WritePreferences(IniFile& file, const Preferences& preferences) {
    PreferenceKeys(preferences, Writer{file, PreferencesSection});
}

}  // namespace graph
