#pragma once

#include <QString>

#include "graph/store/Preferences.h"
#include "platform/text/IniFile.h"

namespace graph {

/// How the main window was left, named like the keys in the settings file.
struct WindowLayout {
    /// Of the window in its normal state.
    int Width = 800;
    int Height = 600;
    bool Maximized = false;
    int ZoomHeight = 250;
    bool ShowData = false;
    bool RawDataDocked = false;

    bool operator==(const WindowLayout&) const = default;
};

/// The settings file as it is on the disk now. Each reader and writer opens it anew.
platform::IniFile OpenSettingsFile();

/// The flags of most sections are "TRUE" and "FALSE", exactly so.
bool ReadFlag(const platform::IniFile& file, const QString& section, const QString& key, bool fallback);
void WriteFlag(platform::IniFile& file, const QString& section, const QString& key, bool value);

/// The section of the file dialogs' folder and of the dialogs that keep their own settings. Its flags are "True" and
/// "False", and true by default.
inline constexpr char MiscSection[] = "Graph_Misc";
bool ReadMiscFlag(const platform::IniFile& file, const QString& key);
void WriteMiscFlag(platform::IniFile& file, const QString& key, bool value);

WindowLayout ReadWindowLayout(const platform::IniFile& file);
void WriteWindowLayout(platform::IniFile& file, const WindowLayout& layout);
Preferences ReadPreferences(const platform::IniFile& file);
void WritePreferences(platform::IniFile& file, const Preferences& preferences);

}  // namespace graph
