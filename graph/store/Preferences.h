#pragma once

namespace graph {

enum DrawSpeeds { DrawQuick, DrawSpikes, DrawAllPoints };
enum Languages { English, Spanish, German };

/// The user's choices for display and zooming, named like their keys in the settings file.
struct Preferences {
    /// The tool bar is at the right edge, not at the top.
    bool ToolBarAlign = false;
    bool RealTimeFormat = false;
    int DrawSpeed = DrawSpikes;
    /// Placing an arrow centres the zoom graph on it.
    bool ZoomMoveFlag = false;
    /// Zooming rounds the value limits.
    bool ZoomIntervalFlag = false;
    /// Kept, edited and stored; nothing is drawn by it.
    int GraphLimitsPercent = 110;
    int LineWidth = 2;
    /// Of elapsed time on the graphs.
    int DecimalPlaces = 2;
    bool AutoInfoLabelFlag = false;
    int Language = English;

    static constexpr int MinLimitsPercent = 50;
    static constexpr int MaxLimitsPercent = 1000;
    static constexpr int MaxLineWidth = 50;
    static constexpr int MaxDecimalPlaces = 15;

    bool operator==(const Preferences&) const = default;
};

}  // namespace graph
