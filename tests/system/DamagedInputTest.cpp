#include <gtest/gtest.h>
#include <random>

#include <QImage>

#include "calibration/TempCal.h"
#include "graph/gradient/GradientFile.h"
#include "graph/gradient/GradientGroups.h"
#include "graph/gradient/TvdFile.h"
#include "graph/report/Composition.h"
#include "graph/report/PrintCurves.h"
#include "graph/report/ReportSettings.h"
#include "graph/report/SetupFile.h"
#include "graph/report/ToolInfoFile.h"
#include "graph/report/WellInfoFile.h"
#include "graph/store/DataFileReader.h"
#include "graph/store/Settings.h"
#include "graph/store/TemplateImport.h"
#include "graph/tools/Filter.h"
#include "platform/canvas/PictureFile.h"
#include "platform/canvas/PictureWriter.h"
#include "platform/text/TextFile.h"
#include "simulator/Example.h"
#include "simulator/Sensor.h"
#include "tests/graph/gradient/Survey.h"
#include "tests/support/Files.h"
#include "tests/support/Metafiles.h"
#include "tests/support/ScriptedPrompts.h"
#include "tool/link/Frames.h"
#include "tool/memory/Decoders.h"
#include "tool/memory/Setup.h"
#include "tool/memory/ToolCalibration.h"
#include "tool/operations/ToolSettings.h"

namespace {

using namespace graph;
using platform::ReadFile;

struct Reader {
    const char* Name;
    /// Writes a sound sample.
    std::function<void(const QString& path)> Write;
    /// Reads a file and uses what it holds. False, or an Error, is a refusal.
    std::function<bool(const QString& path)> Read;
    const char* FileName = "sample";
};

auto Bytes(const QByteArray& bytes) {
    return [bytes](const QString& path) { platform::WriteFile(path, bytes); };
}

/// Whatever a reader lets in must also get through the drawing and the report.
bool Reported(CurveStore store, const ReportOptions& options = {}, const GradientState& gradient = {}) {
    store.RefreshRanges();
    RefreshPrintCurves(store, 2);
    return !ComposeReport({store, options, gradient, {}, {}}, {{827, 1169}, 100}).empty();
}

CurveStore Survey() {
    CurveStore store;
    support::AddSurvey(store);
    return store;
}

constexpr char DataFile[] =
    "Start of job:  2024/03/15 08:00:00\r\nSerial number: 123\r\nCalibration:   2023/01/20\r\n\r\n"
    "Time Pressure Temperature\r\n(hours) psi DegC\r\n0.0 14.7 20.1\r\n0.5 1450.2 22.0 &0,10,-50,Top,1000.5,1,a~!b\r\n"
    "1.0 -999.25 31.5\r\n1.5 2100.9 44.4 &1,0,50,End,2000,1,\r\n";
constexpr char DatedRows[] = "Time P\r\n(Real-Time) psi\r\nJun/19/2005 02:22:17 PM 5\r\nJun/19/2005 02:22:19 PM 6\r\n";

bool OpenAndAppend(const QString& path) {
    CurveStore store;
    support::ScriptedPrompts prompts;
    return ReadDataFile(store, path, ReadMode::Open, {}, prompts) &&
           ReadDataFile(store, path, ReadMode::Append, {}, prompts) && Reported(store);
}

bool ShowLogo(const QString& path) {
    const platform::Picture logo = platform::LoadPicture(path);
    if (logo.IsNull()) return false;
    QImage image(93, 88, QImage::Format_RGB32);
    QPainter painter(&image);
    logo.DrawFitted(painter, image.rect());
    return true;
}

auto Logo(platform::PictureFormat format) {
    return [format](const QString& path) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        WritePicture(path, image, format);
    };
}

auto Reply(const quova::ReplyParser& expected) {
    return [expected](const QString& path) {
        QByteArray bytes = ReadFile(path);
        return quova::ReplyParser(expected).Feed(bytes).has_value();
    };
}

QByteArray PageOf(const QString& path) {
    return ReadFile(path).leftJustified(quova::ToolPageSize, '\xFF', true);
}

template <typename Decoder>
bool DecodePage(const QString& path) {
    std::vector<quova::TToolSample> samples;
    Decoder({.FirmwareDay = 38300}).Decode(PageOf(path), samples);
    return !samples.empty();
}

const Reader Readers[] = {
    {"DataFile", Bytes(DataFile), OpenAndAppend},
    {"DatedRows", Bytes(DatedRows), OpenAndAppend},
    {"Template", Bytes(DataFile),
     [](const QString& path) {
         CurveStore store;
         support::ScriptedPrompts prompts;
         ReadPreviewLines(path);
         return ImportWithTemplate(store, path, {.StartRow = 7, .Columns = 2}, prompts) && Reported(store);
     }},
    {"Gradient", [](const QString& path) { WriteGradientFile(path, support::SurveyWithInterface()); },
     [](const QString& path) {
         GradientState state = ReadGradientFile(path, {});
         ApplyWellInfo(state, {});
         Recalculate(state);
         CurveStore store;
         AddGradientGroup(store, state);
         return Reported(store, {}, state);
     }},
    {"Tvd", [](const QString& path) { WriteTvdFile(path, support::SurveyState().Tvd, {}); },
     [](const QString& path) {
         GradientState state = support::SurveyState();
         state.Tvd = ReadTvdFile(path, {});
         ApplyTvdTable(state, {});
         Recalculate(state);
         return true;
     }},
    {"ReportSetup", [](const QString& path) { WritePrintoutSetup(path, {}); },
     [](const QString& path) {
         ReportOptions options;
         ReadPrintoutSetup(path, options);
         return Reported(Survey(), options);
     }},
    {"ToolInfo", [](const QString& path) { WriteToolInfo(path, Survey(), 0); },
     [](const QString& path) {
         CurveStore store = Survey();
         ReadToolInfo(path, store, 0);
         return Reported(store);
     }},
    {"WellInfo", [](const QString& path) { WriteWellInfo(path, {}); },
     [](const QString& path) {
         ReportOptions options;
         ReadWellInfo(path, options);
         return Reported(Survey(), options);
     }},
    {"GraphSettings",
     [](const QString& path) {
         platform::IniFile file(path);
         WriteWindowLayout(file, {});
         WritePreferences(file, {});
         SaveFilterSettings(file, {});
         WriteReportSettings(file, {});
         file.Save();
     },
     [](const QString& path) {
         const platform::IniFile file(path);
         ReadWindowLayout(file);
         ReadPreferences(file);
         CurveStore store = Survey();
         FilterPoints(store, LoadFilterSettings(file), true, {});
         ReportOptions options;
         ReadReportSettings(file, options);
         return Reported(store, options);
     }},
    {"BitmapLogo", Logo(platform::PictureFormat::Bitmap), ShowLogo},
    {"JpegLogo", Logo(platform::PictureFormat::Jpeg), ShowLogo},
    {"MetafileLogo", Logo(platform::PictureFormat::Metafile), ShowLogo},
    {"VectorEmfLogo", Bytes(support::Emf(support::EmfLogo)), ShowLogo},
    {"VectorWmfLogo", Bytes(support::Wmf(support::WmfLogo, true)), ShowLogo},
    {"CalTable", Bytes(simulator::SensorCalTable()),
     [](const QString& path) {
         const auto table = quova::ToolCalibration::Load(ReadFile(path));
         return table && table->GetBurstLevelRange({}) &&
                std::isfinite(table->Convert(quova::Algorithm::VornCal, 6e6, 9e6).Pressure);
     }},
    {"Coefficients", Bytes("a\nb\nc\n1 0 0.001 8000\n1 0 0.002 9000\n1.5 2.5 3.5 4.5\n2.0 0.5\n"),
     [](const QString& path) {
         const auto set = calibration::ReadCoefficientFile(path);
         return set && std::isfinite(EvalCoefficients(*set, false, 6e6, 9e6));
     }},
    {"TempCal", Bytes("a\nb\nc\nd\n0,100\n25,180\n50,250\n100,410\n"),
     [](const QString& path) {
         calibration::TTempCal table;
         table.SetDatFileName(path);
         return std::isfinite(table.Convert(200));
     }},
    {"QuovaSettings", [](const QString&) { quova::SaveToolSettings(".", {}); },
     [](const QString&) { return quova::LoadToolSettings(".").ChosenUnits.PressureUnitFactor() > 0; }, "Quova1.cfg"},
    {"Reply",
     Bytes(QByteArray::fromHex("37a1000197"
                               "370000050701960aa8")),
     Reply(quova::ReplyParser::Acknowledged(4))},
    {"PageReply", Bytes(QByteArray::fromHex("3742000000370042")), Reply(quova::ReplyParser::FixedLength(2))},
    {"JobPage", Bytes(simulator::EncodeJob(simulator::ExampleJob(127))), DecodePage<quova::JobDecoder>},
    {"BurstPage", Bytes(simulator::EncodeBurst(simulator::ExampleBurst(38300, 1), 38300).left(32)),
     DecodePage<quova::BurstDecoder>},
    {"ConfigPage", Bytes(simulator::EncodeConfig("SN1", "544.1", "-7756280.7", "16").left(80)),
     [](const QString& path) { return std::isfinite(quova::DecodeConfigPage(PageOf(path), {}).Channel.BurstGain); }},
    {"SetupPage", Bytes(simulator::ExampleSetup({}).left(544)),
     [](const QString& path) {
         return quova::DecodeSetupPage(PageOf(path), {{.FirmwareDay = 38600}, {1, 60000, 0, 10000}, 1, {}}).has_value();
     }},
};

QByteArray Damaged(QByteArray bytes, std::mt19937& random) {
    static const QByteArrayList insertions = {"-",  "\n",   ",",     "&",   "99999999999",     "2147483647",
                                              "-1", "e308", "e-320", "nan", "\xFF\xFF\xFF\x7F"};
    const auto below = [&](qsizetype limit) { return static_cast<qsizetype>(random() % limit); };
    if (below(4) == 0) return bytes.left(below(bytes.size()));
    for (qsizetype changes = 1 + below(3); changes > 0 && !bytes.isEmpty(); --changes) {
        const qsizetype at = below(bytes.size());
        const QByteArray& insertion = insertions[below(insertions.size())];
        switch (below(4)) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes.remove(at, 1 + below(8));
                break;
            case 2:
                bytes.insert(at, insertion);
                break;
            default:
                bytes.replace(at, insertion.size(), insertion);
        }
    }
    return bytes;
}

class DamagedInput : public testing::TestWithParam<Reader> {};

TEST_P(DamagedInput, LoadsOrIsRefused) {
    const Reader& reader = GetParam();
    const support::TempFolder folder;
    const QString path = folder.Path(reader.FileName);
    reader.Write(path);
    ASSERT_TRUE(reader.Read(path));

    const QByteArray sample = ReadFile(path);
    std::mt19937 random(2024);
    for (int round = 0; round < 200; ++round) {
        platform::WriteFile(path, Damaged(sample, random));
        try {
            reader.Read(path);
        } catch (const platform::Error& refusal) {
            EXPECT_FALSE(refusal.Message().isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DamagedInput, testing::ValuesIn(Readers),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
