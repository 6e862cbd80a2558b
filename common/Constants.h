#pragma once

#include <QColor>
#include <QString>

namespace graph {

/// Marks a missing sample.
inline constexpr double NoValue = -999.25;

/// A graph that is no larger than this shows no curves.
inline constexpr int MinGraphWidth = 130;
inline constexpr int MinGraphHeight = 50;
inline constexpr int MaxZoomLevels = 50;

/// The columns of the gradient table, after the point's number.
enum GradientColumn {
    GradColDepth = 1,
    GradColDepthMD,
    GradColTVD,
    GradColPrimary,
    GradColPrimaryGradient,
    GradColSecondary,
    GradColSecondaryGradient,
};

inline constexpr int DataRowHeight = 19;
inline constexpr int DataWindowExtraHeight = 28;

inline constexpr QColor FrameBackColor(255, 255, 255);
inline constexpr QColor GridTimeColumnColor(96, 96, 96);

/// Text heights on report pages, in hundredths of a millimetre.
inline constexpr int ReportTextSmall = 250;
inline constexpr int ReportTextNormal = 350;
inline constexpr int ReportTextLarge = 450;
inline constexpr int ReportTextTitle = 700;

inline constexpr char LanguageFileEnglish[] = "GRAPH.ENU";
inline constexpr char LanguageFileSpanish[] = "GRAPH.ESP";
inline constexpr char LanguageFileGerman[] = "GRAPH.DEU";
inline constexpr char SettingsFileName[] = "VX_Tbox.ini";
inline constexpr char HelpFileName[] = "GraphHelp.pdf";
inline constexpr char ToolInfoFileName[] = "toolinfo.tool";
inline constexpr char BrandName[] = "Vestra";
inline constexpr char ProgramTitle[] = "Graph";
inline constexpr char VersionSuffix[] = " 1.643";

/// "Vestra - Graph 1.643"
inline QString BrandCaption() {
    return QString(BrandName) + " - " + ProgramTitle + VersionSuffix;
}

}  // namespace graph
