#include <gmock/gmock.h>

#include "graph/store/DataFileReader.h"
#include "graph/store/DataFileWriter.h"
#include "platform/text/Error.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedPrompts.h"

namespace graph {
namespace {

using support::AddGauge;
using support::AddInfoPoint;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class DataFileWriter : public testing::Test {
protected:
    QByteArray Write() {
        WriteDataFile(store, options, locale);
        return folder.Read("out.rec");
    }

    void ExpectToReadBack() {
        SCOPED_TRACE(Write().toStdString());
        CurveStore read;
        support::ScriptedPrompts prompts;
        ASSERT_TRUE(ReadDataFile(read, options.Path, ReadMode::Open, locale, prompts));
        ASSERT_EQ(read.CurveList(), store.CurveList());
        for (int i = 1; i < store.CurveCount(); ++i) {
            EXPECT_THAT(support::Times(read.Curves[i]), Pointwise(DoubleNear(1e-7), support::Times(store.Curves[i])));
            EXPECT_EQ(support::Values(read.Curves[i]), support::Values(store.Curves[i]));
            EXPECT_EQ(read.Curves[i].Units, store.Curves[i].Units);
            EXPECT_EQ(read.Curves[i].CalDate, options.CalDate);
            EXPECT_EQ(read.Curves[i].StartDate, options.Start);
        }
        EXPECT_TRUE(read.InfoPoints == store.InfoPoints);
        EXPECT_THAT(prompts.Shown, ElementsAre());
    }

    support::TempFolder folder;
    platform::Locale locale = support::PointLocale();
    CurveStore store;
    SaveOptions options{.Path = folder.Path("out.rec"), .SaveList = {1, 0, 2}, .Start = support::SampleStart};
};

TEST_F(DataFileWriter, WritesWhatOpenFileReadsBack) {
    AddGauge(store, {{1.25, -123456789012.5, 3, 4}, {20, NoValue, 22, 23}}, 7.25);
    for (const int curve : {1, 2}) {
        store.Curves[curve].Points[0].Time = -0.5;
        store.Curves[curve].Points[2].Time = 7.25;
    }
    store.Curves[2].Name = "Temperature_at_the_sensor";
    store.Curves[2].Units = store.GraphScales[2].Units = "°C_(compensated)";
    store.InfoPoints = {{Qt::black, 1, 1, 0, 0, {}, {}, 0, false},
                        {Qt::black, 3, 2, 10, -50, "a, b; 1/2 & ΔP:\nsecond", "Top stop", 1234.5, true}};
    options.Title = QStringList{"2nd run", "Tight hole", "Started late"};
    options.WithFileName = true;
    options.SerialNumber = "123";

    for (const platform::Locale& each : {support::PointLocale(), support::CommaLocale(),
                                         support::PointLocale().WithFormats("MM/dd/yyyy", "hh:mm:ss AMPM")}) {
        locale = each;
        options.CalDate = platform::DateText(45000, locale);
        for (const bool comma : {false, true}) {
            for (const auto& [realTime, hours24] : {std::pair{false, true}, {true, true}, {true, false}}) {
                options.Format = {2, comma, realTime, hours24};
                ExpectToReadBack();
            }
        }
    }
}

TEST_F(DataFileWriter, DayAndMonthAreNeverSwappedOnTheWayBack) {
    AddGauge(store, {{1, 2, 3, 4}, {5, 6, 7, 8}}, 12);
    options.Start = platform::EncodeDateTime({2024, 3, 5}, {8, 0});
    const auto expectTheSameTimes = [&](const platform::Locale& reading) {
        SCOPED_TRACE(Write().toStdString());
        CurveStore read;
        support::ScriptedPrompts prompts;
        ASSERT_TRUE(ReadDataFile(read, options.Path, ReadMode::Open, reading, prompts));
        const TCurve& curve = read.Curves[1];
        EXPECT_NEAR(curve.DateTimeAt(curve.FirstTime()), options.Start, 1e-8);
        EXPECT_NEAR(curve.DateTimeAt(curve.LastTime()), options.Start + 1.5, 1e-8);
        EXPECT_THAT(prompts.Shown, ElementsAre());
    };

    const QStringList dateFormats = {"dd/MM/yyyy", "dd.MM.yyyy", "MM/dd/yyyy", "yyyy-MM-dd"};
    for (const QString& dateFormat : dateFormats) {
        for (const QString& timeFormat : TimeFormats()) {
            locale = locale.WithFormats(dateFormat, timeFormat);
            for (const bool hours24 : {true, false}) {
                options.Format = {.RealTime = true, .TwentyFourHours = hours24};
                options.WithStart = false;
                expectTheSameTimes(locale);
                // With its start line, the file is also safe on a colleague's computer.
                options.WithStart = true;
                for (const QString& other : dateFormats) expectTheSameTimes(locale.WithFormats(other, "HH:mm:ss"));
            }
        }
    }
}

TEST_F(DataFileWriter, LaysOutBothDelimiters) {
    AddGauge(store, {{1.26, NoValue}, {20, 21}}, 6);
    AddInfoPoint(store, 2, 1, "21.0, 6 h").Depth = 7.5;
    options.SerialNumber = "123";
    options.Format = {.DecimalPlaces = 1, .Comma = false};
    EXPECT_EQ(Write(),
              "Serial number: 123\r\nStart of job:  2024/03/15 08:00:00\r\n\r\n"
              "Time             Pressure                   Temperature\r\n"
              "(Hours)             psi                        DegC\r\n"
              "0.00000000           1.3                        20.0\r\n"
              "6.00000000     -999.250                         21.0 &1,0,0,21.0; 6 h,7.5,0,\r\n");

    locale = support::CommaLocale();
    options.SaveList = {2};
    options.Format = {.RealTime = true, .TwentyFourHours = false};
    EXPECT_EQ(Write(),
              "Serial number: 123;\r\nStart of job:  2024.03.15 08:00:00 AM;\r\n\r\n"
              "Time              ;Temperature\r\n(Real-Time)       ;DegC\r\n"
              "15.03.2024 08:00:00;20,00\r\n15.03.2024 14:00:00;21,00 &0,0,0,21.0; 6 h,7.5,0,\r\n");
}

TEST_F(DataFileWriter, WritesTheSecondThatARealTimeHasReached) {
    // Hours to five decimals, as files give them: 0.252 s is 0.00007 h.
    const std::vector<std::pair<double, int>> secondWritten = {{0, 0},     {0.252, 0}, {0.504, 0}, {0.756, 1},
                                                               {1.008, 1}, {1.26, 1},  {2.988, 3}};
    AddGauge(store, {std::vector<double>(secondWritten.size(), 5)});
    for (size_t i = 0; i < secondWritten.size(); ++i) {
        store.Curves[1].Points[i].Time = std::round(secondWritten[i].first / 3600 * 1e5) / 1e5;
    }
    options.Start = platform::EncodeDateTime({2024, 3, 15}, {1, 30});
    options.SaveList = {1};
    options.WithStart = false;

    const platform::Locale twelveHours = support::PointLocale().WithFormats("dd/MM/yyyy", "h:mm:ss ampm");
    for (const auto& [each, hours24] : {std::pair{support::PointLocale(), true},
                                        {support::PointLocale(), false},
                                        {support::CommaLocale(), false},
                                        {twelveHours, false}}) {
        locale = each;
        options.Format = {.Comma = true, .RealTime = true, .TwentyFourHours = hours24};
        const QList<QByteArray> rows = Write().split('\n').mid(3);
        SCOPED_TRACE(rows.join('\n').toStdString());
        ASSERT_EQ(rows.size(), secondWritten.size() + 1);
        for (size_t i = 0; i < secondWritten.size(); ++i) {
            const double expected = options.Start + secondWritten[i].second / 86400.0;
            const QString time = hours24 ? platform::FormatDateTime(u"yyyy/MM/dd HH:mm:ss", expected, locale)
                                         : platform::DateTimeText(expected, locale);
            EXPECT_TRUE(rows[i].startsWith(time.toUtf8() + locale.ListSeparator)) << secondWritten[i].first;
        }

        CurveStore read;
        support::ScriptedPrompts prompts;
        ASSERT_TRUE(ReadDataFile(read, options.Path, ReadMode::Open, locale, prompts));
        const TCurve& curve = read.Curves[1];
        ASSERT_EQ(curve.Count(), std::ssize(secondWritten));
        for (int i = 0; i < curve.Count(); ++i) {
            EXPECT_NEAR((curve.DateTimeAt(curve.Points[i].Time) - options.Start) * 86400, secondWritten[i].second,
                        1e-3);
        }
    }

    // Where a time is shown rather than written, it is the nearest second.
    EXPECT_EQ(platform::DateTimeText(platform::EncodeDateTime({2024, 3, 15}, {8, 0}) + 0.20833 / 24, {}),
              "03/15/2024 08:12:30");
}

TEST_F(DataFileWriter, AlignsOtherCurvesToTheTimeBase) {
    AddGauge(store, {{10, 11, 12, 13, 14}});
    store.Curves[AddGauge(store, {{7, 8}})].Points = {{7, 0.5}, {8, 3}};
    AddInfoPoint(store, 2, 1, "once");
    options.SaveList = {1, 2};
    options.Format.DecimalPlaces = 0;
    EXPECT_FALSE(CurvesCorrespond(store, options));
    EXPECT_THAT(Write().toStdString(),
                testing::EndsWith("\n0.00000000,10,-999.250 \r\n1.00000000,11,8\r\n2.00000000,12,8\r\n"
                                  "3.00000000,13,8 &1,0,0,once,0,0,\r\n4.00000000,14,-999.250 \r\n"));

    options.TimeBase = 2;
    store.Curves[2].Points[1].Time = 1;
    store.InfoPoints.clear();
    EXPECT_THAT(Write().toStdString(),
                testing::HasSubstr("psi\r\n0.50000000,11,7\r\n1.00000000,11,8\r\n2.00000000,12,-999.250 \r\n"));
}

TEST_F(DataFileWriter, NumbersAnInfoPointsColumnAmongTheColumnsWithValues) {
    AddGauge(store, {{1, 2}, {3, 4}});
    store.Curves[AddGauge(store, {{5, 6}})].ScaleIndex = -1;
    AddInfoPoint(store, 2, 1, "Top");
    options.SaveList = {0, 3, 1, 0, 2};
    options.Format.DecimalPlaces = 0;
    EXPECT_THAT(Write().toStdString(),
                testing::EndsWith(
                    "(Hours)                ,psi              ,DegC\r\n0.00000000              ,1              ,3\r\n"
                    "1.00000000              ,2              ,4 &1,0,0,Top,0,0,\r\n"));
    CurveStore read;
    support::ScriptedPrompts prompts;
    ASSERT_TRUE(ReadDataFile(read, options.Path, ReadMode::Open, locale, prompts));
    ASSERT_EQ(read.InfoPoints.size(), 1);
    EXPECT_EQ(read.InfoPoints[0].CurveIndex, 2);
}

TEST_F(DataFileWriter, RefusesAHeaderThatCouldNotBeReadBack) {
    AddGauge(store, {{1}, {2}});
    folder.Write("out.rec", "older");
    options.Title = QStringList(500, "long title");
    EXPECT_THROW(Write(), platform::Error);
    EXPECT_EQ(folder.Read("out.rec"), "older");
}

TEST_F(DataFileWriter, ProposesAFreeName) {
    EXPECT_EQ(DefaultSavePath("/wells/7.21/job"), "/wells/7.21/job_New");
    folder.Write("job_New.a.rec", "");
    folder.Write("job_New_1.a.rec", "");
    EXPECT_EQ(DefaultSavePath(folder.Path("job.a.rec")), folder.Path("job_New_2.a.rec"));
}

}  // namespace
}  // namespace graph
