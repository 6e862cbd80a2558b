#include <gmock/gmock.h>

#include "graph/store/DataFileReader.h"
#include "platform/text/Error.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedPrompts.h"

namespace graph {
namespace {

using support::Times;
using support::Values;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class DataFileReader : public testing::Test {
protected:
    bool Read(const QByteArray& bytes, ReadMode mode = ReadMode::Open) {
        return ReadDataFile(store, folder.Write("job.rec", bytes), mode, locale, prompts);
    }

    /// The message, if any, of a read that must leave the store alone.
    QString Refusal(const QByteArray& bytes, ReadMode mode = ReadMode::Open) {
        const CurveStore before = store;
        QString message;
        try {
            EXPECT_FALSE(Read(bytes, mode));
        } catch (const platform::Error& error) {
            message = error.Message();
        }
        EXPECT_TRUE(store == before);
        return message;
    }

    const TCurve& Last() const { return store.Curves.back(); }

    support::TempFolder folder;
    support::ScriptedPrompts prompts;
    platform::Locale locale = support::PointLocale();
    CurveStore store;
};

TEST_F(DataFileReader, ReadsHeaderCurvesAndAnnotations) {
    ASSERT_TRUE(
        Read("Client:   A\r\nStart of job:  2024/03/15 08:00:00,\r\nSerial Number: , 77,\r\n"
             "Calibration:   01/02/2023,\r\n\r\n  Time   Pressure  Temp\r\n (hours)  psi  \xB0"
             "C\r\n \r\n"
             "0.0  12.3  -5\r\n"
             "1.5,,87.6\t5 &1,10,-50,Top: a/b,1234.5,1,first, and~!second\r\n"
             "2.0  20  0 &0,,,,,,\r\n2.5 20 0 &2,0,0,no such column,0,0,\r\n3 20 0 &0,x,0,,0,0,\r\n"));
    ASSERT_EQ(store.CurveCount(), 3);
    const TCurve& first = store.Active();
    EXPECT_THAT(Times(first), ElementsAre(0, 1.5, 2, 2.5, 3));
    EXPECT_THAT(Values(Last()), ElementsAre(-5, 5, 0, 0, 0));
    EXPECT_THAT((QStringList{first.Name, first.SerialNumber, first.CalDate, Last().Units}),
                ElementsAre("Pressure", "77", "01/02/2023", "°C"));
    EXPECT_THAT((std::vector{first.DataMin, first.DataMax, first.ScaleMin, first.ScaleMax, Last().ScaleMin}),
                ElementsAre(12.3, 87.6, 10, 90, -6));
    EXPECT_EQ(store.TimeOrigin, support::SampleStart);

    const TInfoPoint top{Qt::black, 1, 2, 10, -50, "first, and\nsecond", "Top: a/b", 1234.5, true};
    EXPECT_TRUE(store.InfoPoints == (std::vector{top, TInfoPoint{Qt::black, 2, 1, 0, 0, {}, {}, 0, false}}));
    const TCorrespond& group = store.CorrespondList.at(0);
    EXPECT_THAT((QStringList{group.EndTime, group.MaxPressure, group.MaxTemp, group.NumSamples, group.GradientTitle}),
                ElementsAre("03/15/2024 11:00:00", "87.6", "5", "5", "Pressure vs Depth  (SN: 77)"));
    EXPECT_FALSE(store.DataModified);
}

TEST_F(DataFileReader, ReadsEveryKindOfTimeColumn) {
    const std::vector<std::pair<QByteArray, std::vector<double>>> cases = {
        {"2 7", {2}},
        {"\xEF\xBB\xBF.5 6\n\nsoon 6\n1 7", {0.5, 0.5, 1}},
        {"Time P\n sec psi\n-1800 6\n7200 7\n", {-0.5, 2}},
        {"Time P\n(Sec) psi\n7200 7\n", {2}},
        {"Start: 06/19/2005 11:00:00 AM\n06/19/2005 01:30:00 PM 7\n", {2.5}},
        {"Start: Jun/19/2005 23:00:00\nTime P\nreal psi\nJun/20/2005,01:00:00,7\n", {2}},
        {"2005-06-19 10:00:00 6\n2005-06-19 11:00:00 6\n2005-06-19 13:00:00 7\n", {-1, 0, 2}},
    };
    for (const auto& [bytes, times] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        store = {};
        ASSERT_TRUE(Read(bytes));
        EXPECT_THAT(Times(store.Curves[1]), Pointwise(DoubleNear(1e-8), times));
        EXPECT_EQ(Values(Last()).back(), 7);
        EXPECT_EQ(store.CurveCount(), 2);
    }
    EXPECT_THAT(prompts.Shown, ElementsAre());
}

TEST_F(DataFileReader, SkipsDoubleTimeColumns) {
    prompts.ChangeFormat = [](DateTimeFormat& format) { format.DoubleTimeColumns = true; };
    ASSERT_TRUE(Read("Start: 2005/06/19 10:00:00\nTime Elapsed P\nreal sec psi\n2005/06/19 11:00:00 3600 7\n"));
    EXPECT_THAT(Last().Points, ElementsAre(TCurvePoint{7, 1}));
    EXPECT_EQ(store.CurveList().last(), "_P");
}

TEST_F(DataFileReader, RowsKeepTheirRealTimesWhenTheUserMovesTheStart) {
    prompts.ChangeOptions = [](CurveOptions& options) { options.StartDate = support::SampleStart; };
    ASSERT_TRUE(Read("Start: 2024/03/15 10:00:00\n2024/03/15 11:00:00 7\n"));
    EXPECT_NEAR(Last().LastTime(), 3, 1e-8);
}

TEST_F(DataFileReader, AsksAboutTheStartWithoutTheFilesSeparators) {
    for (const auto& fileLocale : {support::PointLocale(), support::CommaLocale()}) {
        for (const char separator : {',', ';'}) {
            locale = fileLocale;
            prompts.AskedStarts.clear();
            const QByteArray line = QByteArray("Start of job:") + separator + " 2024/03/15 08:00:00" + separator;
            ASSERT_TRUE(Read(line + "\r\n0 1\r\n"));
            EXPECT_THAT(prompts.AskedStarts, ElementsAre("2024/03/15 08:00:00")) << line.toStdString();
            EXPECT_DOUBLE_EQ(Last().StartDate, support::SampleStart) << line.toStdString();
        }
    }
}

TEST_F(DataFileReader, TheGroupTakesTheSerialNumberTheUserConfirms) {
    prompts.ChangeOptions = [](CurveOptions& options) { options.SerialNumber = "77777"; };
    ASSERT_TRUE(Read("Serial Number: 40217\nTime A B\n0 1 2\n1 2 3\n"));
    ASSERT_TRUE(Read("Serial Number: 40217\nTime A B\n0 1 2\n1 2 3\n"));
    for (const TCorrespond& group : store.CorrespondList) EXPECT_EQ(group.SerialNumber, "77777");
}

TEST_F(DataFileReader, ReportsAStartInAnotherFormat) {
    prompts.ChangeFormat = [](DateTimeFormat& format) { format.Date = "yyyy/MM/dd"; };
    ASSERT_TRUE(Read("Start: 06/05/2005 10:00:00\n0 1\n"));
    EXPECT_THAT(prompts.Shown, ElementsAre("Selected Date/Time format incorrect"));
    EXPECT_NEAR(Last().StartDate, platform::Now(), 0.01);
}

TEST_F(DataFileReader, FillsGapsUnderACommaLocale) {
    locale = support::CommaLocale();
    ASSERT_TRUE(Read("Time A\nh a b c\n0;1,5;2;-999,25\n1;2,5;bad;-999,25 &0,0,0,,7.5,0,\n2 &2,0,0,lost,0,0,\n"));
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(1.5, 2.5, 2.5));
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(2, 2, 2));
    EXPECT_THAT((std::vector{1.0 * Last().Count(), Last().DataMax, Last().ScaleMax}), ElementsAre(1, 10, 11));
    EXPECT_EQ(Last().Name, "Unknown");
    ASSERT_EQ(store.InfoPoints.size(), 1);
    EXPECT_EQ(store.InfoPoints[0].Depth, 7.5);
}

TEST_F(DataFileReader, AsksOnceAboutTimeOutOfOrder) {
    const QByteArray rows = "1 1\n2 2\n1 3\n0.5 4\n";
    ASSERT_TRUE(Read(rows));
    EXPECT_THAT(prompts.Shown, ElementsAre("Sample #3 has time out of order, continue?"));
    EXPECT_EQ(Last().Count(), 4);
    prompts.Continue = false;
    ASSERT_TRUE(Read(rows));
    EXPECT_THAT(Values(Last()), ElementsAre(1, 2));
    EXPECT_EQ(Last().DataMax, 2);
}

TEST_F(DataFileReader, LosesNoRowBetweenBlocks) {
    constexpr int Rows = 150'000;
    for (const QByteArray lineEnd : {"\r\n", "\n", "\r", "\r\r\n"}) {
        QByteArray bytes = "Time P" + lineEnd + "(hours) psi" + lineEnd;
        for (int row = 0; row < Rows; ++row)
            bytes += QByteArray::number(row) + ' ' + QByteArray::number(-row) + lineEnd;
        store = {};
        ASSERT_TRUE(Read(bytes));
        ASSERT_EQ(Last().Count(), Rows);
        EXPECT_EQ(Last().Units, "psi");
        double row = 0;
        EXPECT_TRUE(
            std::ranges::all_of(Last().Points, [&](TCurvePoint p) { return p.Time == row && p.Value == -row++; }));
    }
}

TEST_F(DataFileReader, AppendsAfterTheLastSample) {
    support::AddGauge(store, {{12.5, 87.5}});
    ASSERT_TRUE(Read("0.5 20\n1 30 &0,0,0,new,0,0,\n", ReadMode::Append));
    ASSERT_TRUE(Read("Start: 2024/03/15 18:00:00\n2024/03/15 19:00:00 40\n", ReadMode::Append));
    // One that starts before the curves end follows their last sample.
    ASSERT_TRUE(Read("Start: 2024/03/15 09:00:00\n2024/03/15 09:30:00 50\n", ReadMode::Append));
    EXPECT_THAT(Times(Last()), Pointwise(DoubleNear(1e-8), {0.0, 1.0, 1.5, 2.0, 11.0, 11.5}));
    EXPECT_EQ(Last().DataMin, 12.5);
    EXPECT_EQ(store.CorrespondList.at(0).MaxPressure, "87.5");
    EXPECT_EQ(store.InfoPoints.at(0).PointIndex, 3);
    EXPECT_TRUE(store.DataModified);
}

TEST_F(DataFileReader, LeavesTheStoreAloneOnBadInput) {
    support::AddGauge(store, {{1, 2}, {3, 4}});
    for (const ReadMode mode : {ReadMode::Open, ReadMode::Append}) {
        EXPECT_EQ(Refusal("", mode), "");
        EXPECT_EQ(Refusal("Serial: 1\r\nTime P T\r\nh psi C\r\n", mode), "");
        EXPECT_EQ(Refusal("0 1 2 &0,0,0,,0,0,\n1 1 2\n2 nan 2\n", mode), "File has an invalid value");
        EXPECT_EQ(Refusal(QByteArray("note\n").repeated(820) + "0 1 2\n", mode), "File is invalid, Aborting");
        EXPECT_EQ(Refusal("0 1 2\n1 1 2\n" + QByteArray(2 << 20, '\0'), mode), "File is invalid, Aborting");
    }
    EXPECT_EQ(Refusal("0 1 x\n1 1 2\n"), "File has an invalid value");
    EXPECT_EQ(Refusal("0.0\n1.0\n"), "File is invalid, Aborting");
    EXPECT_THROW(ReadDataFile(store, folder.Path("gone.rec"), ReadMode::Open, locale, prompts), platform::Error);
    prompts.CancelledCurve = 4;
    EXPECT_EQ(Refusal("0 1 2\n"), "");

    EXPECT_EQ(Refusal("0 1\n", ReadMode::Append), "Append file must have same number of columns as are open");
    store.Curves[2].Points.removeLast();
    EXPECT_EQ(Refusal("0 1 2\n", ReadMode::Append), "Opened columns must be of equal length to append to them");
}

TEST(DateTimeFormat, IsGuessedFromAnExample) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"2005/06/19 14:22:17", "yyyy/MM/dd HH:mm:ss"},
        {"06/19/2005 02:22:17 PM", "MM/dd/yyyy hh:mm:ss AMPM"},
        {"Jun-19-2005 14:22:17", "MMM-dd-yyyy HH:mm:ss"},
        {"Mar/15/2024 14:22:17", "MMM/dd/yyyy HH:mm:ss"},
        {"May.02.2024 02:22:17 pm", "MMM.dd.yyyy hh:mm:ss AMPM"},
        {"06.13.2005 14:22:17", "MM.dd.yyyy HH:mm:ss"},
        {"06/05/2005 14:22:17", "MM/dd/yyyy HH:mm:ss"},
        {"13.06.2005 14:22:17", "dd.MM.yyyy HH:mm:ss"},
        {"14:22:17", "yyyy/MM/dd HH:mm:ss"},
    };
    for (const auto& [text, expected] : cases) {
        const DateTimeFormat guess = GuessDateTimeFormat(text, support::PointLocale());
        EXPECT_EQ(guess.Date + u' ' + guess.Time, expected);
    }
}

}  // namespace
}  // namespace graph
