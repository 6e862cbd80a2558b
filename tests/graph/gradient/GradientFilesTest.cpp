#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTranslator>

#include "graph/gradient/GradientFile.h"
#include "graph/gradient/GradientText.h"
#include "graph/gradient/TvdFile.h"
#include "platform/text/TextFile.h"
#include "tests/graph/gradient/Survey.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using testing::ElementsAre;

class GradientFiles : public testing::Test {
protected:
    template <typename Read>
    void ExpectRefused(const QByteArray& bytes, Read read) {
        folder.Write("well.dat", bytes);
        EXPECT_THAT(read, testing::ThrowsMessage<platform::Error>(testing::HasSubstr("well.dat"))) << bytes.size();
    }

    support::TempFolder folder;
    const QString path = folder.Path("well.dat");
};

TEST_F(GradientFiles, TheGradientFileHasItsFixedLayout) {
    WriteGradientFile(path, support::SurveyWithInterface());
    const QStringList lines = platform::ReadLines(path);
    EXPECT_THAT(lines.mid(0, 10),
                ElementsAre("Pressure", "psi", "Temperature", "DegC", "TRUE", "16711680", "255",
                            " 2.36666666666667E-0001", " 8.22222222222222E-0003", "6 GradientPoints"));
    EXPECT_EQ(lines[16], "7 PhasePoints");
    EXPECT_EQ(lines[20],
              " 2.00000000000000E+0000  1.07500000000000E+0003  5.00000000000000E-0002 "
              " 4.00000000000000E+0001  1.00000000000000E-0002  1.99000000000000E+0003 "
              " 2.00000000000000E+0003 TRUEXTRUE");
    EXPECT_EQ(lines.mid(24, 37).join(u'|'),
              "0.05|0.45|FALSE|Depth (md)X     TVD|0X0|1000X1000|5000X4200||title|end|Adress|end|Company|end|name|well|"
              "field|engineer|tool|serial num|gauge range|date|10|county/region|prov/state|country|well api|well type|"
              "test type|well status|minimum id|maximum id|| TypeXDepthX ToXDepth|Casing:X0XToX5100|"
              "Perf:X3700XToX3900|XXX");
    EXPECT_THAT(lines.mid(76, 4), ElementsAre("XXX", "end", " TypeX", "X"));
    EXPECT_THAT(lines.mid(97), ElementsAre("X", "end", "TRUE", "TRUE"));
}

TEST_F(GradientFiles, TextsThatLookLikeItsMarksComeBackInTheirPlaces) {
    GradientState state = support::SurveyWithInterface();
    state.Well.Title = "first\nend\nlast";
    state.Well.Address = QString("line\n").repeated(150) + "Tromsø";
    state.Well.CompanyID.clear();
    state.Well.CustName = "two\nlines";
    state.Well.Items[18] = {"X-over:", "1", "To", "2X"};
    state.Well.Items2[0] = {"PBTD:", "5X"};
    state.Tvd.resize(150, {"6000", "5000"});
    state.Tvd[3] = {};
    WriteGradientFile(path, state);
    const QByteArray written = folder.Read("well.dat");

    GradientState previous = support::SurveyState();
    previous.GroupId = 7;
    previous.Decimals = 1;
    previous.Meters = true;
    const GradientState loaded = ReadGradientFile(path, previous);
    state.Well.Title = "first\nend \nlast";
    state.Well.CustName = "two lines";
    state.Well.Items[18][0] = "x-over:";
    EXPECT_EQ(loaded.Well, state.Well);
    EXPECT_EQ(loaded.Tvd, state.Tvd);
    EXPECT_EQ(loaded.Decimals, 1);
    EXPECT_TRUE(loaded.Meters);
    EXPECT_EQ(loaded.GroupId, 0);
    EXPECT_TRUE(loaded.PerfPoints.empty());
    WriteGradientFile(path, loaded);
    EXPECT_EQ(folder.Read("well.dat"), written);
}

TEST_F(GradientFiles, NumbersAreReadInAnyNotation) {
    WriteGradientFile(path, {});
    folder.Write("well.dat", folder.Read("well.dat").replace("0 GradientPoints", "1\n1 2.5\n\n 3e1 4 5 6 -7 truexX"));
    EXPECT_THAT(ReadGradientFile(path, {}).Gradient.Points, ElementsAre(TGradientPoint{1, 2.5, 30, 4, 5, 6, -7}));
}

TEST_F(GradientFiles, ACutOrDamagedGradientFileIsRefusedByName) {
    WriteGradientFile(path, support::SurveyWithInterface());
    const QByteArray whole = folder.Read("well.dat");
    const auto read = [&] { ReadGradientFile(path, {}); };
    for (auto size = whole.size() - 3; size >= 0; size -= 7) ExpectRefused(whole.left(size), read);
    for (const char* count : {"2000000000 Grad", "-1 Grad", "5 Grad", "7 Grad", "six Grad"}) {
        ExpectRefused(QByteArray(whole).replace("6 Grad", count), read);
    }
    ExpectRefused(QByteArray(whole).replace("1.07500000000000E+0003", "nan"), read);
}

TEST_F(GradientFiles, TheTvdFileHasDecimalPointsUnderAnyLocale) {
    const platform::Locale comma = support::CommaLocale();
    WriteTvdFile(path, {{"1000,5", "950,25"}, {"1500", ""}, {"2000", "1800"}}, comma);
    const QByteArray written = "Depth (md)      TVD\r\n1000.5,950.25\r\n2000,1800\r\n";
    EXPECT_EQ(folder.Read("well.dat"), written);
    EXPECT_EQ(ReadTvdFile(path, comma), (TvdTable{{"1000,5", "950,25"}, {"2000", "1800"}}));

    EXPECT_THROW(WriteTvdFile(path, {{"1,000", "950"}}, {}), platform::Error);
    EXPECT_EQ(folder.Read("well.dat"), written);
    WriteTvdFile(path, {}, comma);
    EXPECT_TRUE(ReadTvdFile(path, comma).empty());
}

TEST_F(GradientFiles, ATvdFileHoldsPairsOfNumbersUnderAnyHeading) {
    folder.Write("well.dat", "md,tvd\n1000, 950\n\n1000,950, 7");
    EXPECT_EQ(ReadTvdFile(path, {}), (TvdTable{{"1000", "950"}, {"1000", "9507"}}));
    for (const char* bad : {"", "a letter", "md,tvd\n0,0\n1000,", "md,tvd\n1000", "md,tvd\nten,9"}) {
        ExpectRefused(bad, [&] { ReadTvdFile(path, {}); });
    }
}

/// The text with each run of two or more blanks written as its length.
QString Spaced(const QString& line) {
    QString result;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype end = i;
        while (end < line.size() && line[end] == u' ') ++end;
        result += end - i > 1 ? QString("<%1>").arg(end - i) : QString(line[i]);
        i = std::max(end, i + 1);
    }
    return result;
}

TEST(GradientText, TheWellInformationStandsInColumns) {
    WellInfo well = support::SurveyState().Well;
    well.Address = "1 Road\nTown";
    well.Items2[3] = {"PBTD:", "5050"};
    QStringList lines = WellInfoText(well);
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(
        Spaced(lines.mid(0, 6).join(u'|')),
        "<27>title|<13>Company<24>1 Road|<46>Town||Customer Info:|<2>Name:<2>name<16>County/Region: county/region");
    EXPECT_EQ(Spaced(lines.mid(15).join(u'|')),
              "<10>RKB<10>10<16>Maximum ID:<2>maximum id||Items:|<2>Casing::<9>0<3>To<6>5100|"
              "<4>Perf::<6>3700<3>To<6>3900||<8>PBTD::<12>5050|");
    well.Items = {};
    EXPECT_FALSE(WellInfoText(well).join(u'|').contains("PBTD"));
}

/// Longer perforation headings than the English ones.
class LongWords : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = source;
        if (text == " Perfs") return " Perforations";
        if (text == "Bottom") return "Lowest edge";
        if (text == "Mid") return "Middle";
        return text == "Top" ? "Uppermost edge" : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(GradientText, TheGradientStandsInColumns) {
    GradientState state = support::SurveyState();
    QStringList lines = GradientText(state, {});
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(Spaced(lines[1]),
              "Gradient<4>Depth (wld)<5>Depth (md)<7>TVD<10>Pressure<5>Pressure Grad<10>Temperature"
              "<5>Temperature Grad");
    EXPECT_EQ(Spaced(lines[2]), "Point<15>ft<12>ft<8>ft<15>psi<12>psi/ft<17>DegC<14>DegC/ft");
    EXPECT_EQ(Spaced(lines[3]), "0<12>490.000<12>500.000<6>500.000<10>1000.000<13>0.050<15>25.000<16>0.010");
    EXPECT_EQ(Spaced(lines[10]), "Overall<57>0.237<37>0.008");
    // The perforation headings stand apart, over their columns, and both gradients at the middle are written.
    EXPECT_EQ(Spaced(lines[12]),
              " Perfs<3>Bottom<2>Perf<4>Top<2>Perf<8>Mid<2>Perfs<10>Pressure<10>Gradient<10>Temperature<13>Gradient");
    EXPECT_EQ(Spaced(lines[13]), "1<12>3900.000<5>3700.000<10>3800.000<10>1885.000<13>0.450<15>58.000<16>0.010");
    EXPECT_EQ(lines[12].size(), lines[13].size());

    state = support::SurveyWithInterface();
    state.Gradient.HasSecondary = false;
    lines = GradientText(state, support::CommaLocale());
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(Spaced(lines[1]), "Gradient<2>Depth (md)<7>TVD<10>Pressure<5>Pressure Grad");
    EXPECT_EQ(Spaced(lines[6]), "3<7>Phase Change<2>2000,000<10>1075,000<13>0,050");
    EXPECT_EQ(Spaced(lines[13]), " Perfs<3>Bottom<2>Perf<4>Top<2>Perf<8>Mid<2>Perfs<10>Pressure<10>Gradient");
    EXPECT_EQ(Spaced(lines[14]), "1<12>3900,000<5>3700,000<10>3800,000<10>1885,000<13>0,450");

    // Headings longer than their columns, as a translation may have them, still keep a blank before them.
    LongWords words;
    QCoreApplication::installTranslator(&words);
    lines = GradientText(state, support::CommaLocale());
    QCoreApplication::removeTranslator(&words);
    EXPECT_EQ(Spaced(lines[13]),
              " Perforations Lowest edge<2>Perf Uppermost edge<2>Perf Middle<2>Perforations<10>Pressure<10>Gradient");
}

}  // namespace
}  // namespace graph
