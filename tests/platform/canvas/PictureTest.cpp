#include <gmock/gmock.h>

#include <QtEndian>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/PictureFile.h"
#include "platform/canvas/PictureWriter.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

namespace platform {
namespace {

constexpr QSize Size(200, 100);

support::Drawing Rendered(const Picture& picture) {
    return {Size, [&](Canvas& canvas) { picture.Draw(canvas.Painter(), QRect({}, Size)); }};
}

template <typename Number>
QByteArray Packed(const std::vector<int>& values) {
    QByteArray bytes;
    for (const int value : values) {
        const auto stored = qToLittleEndian(static_cast<Number>(value));
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

using Records = std::vector<std::pair<int, std::vector<int>>>;

/// 200 by 100 device pixels.
QByteArray Emf(const Records& records) {
    QByteArray bytes = Packed<qint32>(
        {1, 88, 0, 0, 199, 99, 0, 0, 5000, 2500, 0x464D4520, 0x10000, 0, 0, 4, 0, 0, 0, 1000, 1000, 250, 250});
    for (const auto& [type, fields] : records) {
        bytes += Packed<qint32>({type, 8 + 4 * static_cast<int>(fields.size())}) + Packed<qint32>(fields);
    }
    return bytes + Packed<qint32>({14, 20, 0, 16, 20});
}

QByteArray Wmf(const Records& records, bool placeable) {
    QByteArray bytes = placeable ? Packed<qint16>({0xCDD7, 0x9AC6, 0, 0, 0, 400, 200, 96, 0, 0, 0}) : QByteArray();
    bytes += Packed<qint16>({1, 9, 0x300, 0, 0, 4, 0, 0, 0});
    for (const auto& [function, fields] : records) {
        bytes += Packed<qint16>({3 + static_cast<int>(fields.size()), 0, function}) + Packed<qint16>(fields);
    }
    return bytes + Packed<qint16>({3, 0, 0});
}

// Both show a red square at the top left, a blue triangle at the top right, a thick green line along the bottom
// and the text "Hi".
const Records EmfLogo = {
    {17, {8}},                                                // anisotropic
    {9, {400, -200}},                                         // window extent: y runs upwards
    {10, {0, 200}},                                           // window origin
    {11, {200, 100}},                                         // viewport extent
    {39, {1, 0, 0x0000FF, 0}},                                // red brush
    {37, {1}},                                                // select
    {33, {}},                                                 // save
    {30, {0, 200, 100, 100}},                                 // clip
    {43, {0, 200, 400, 0}},                                   // rectangle
    {34, {-1}},                                               // restore
    {39, {2, 0, 0xFF0000, 0}},                                // blue brush
    {37, {2}},                                                // select
    {59, {}},                                                 // begin path
    {27, {300, 200}},                                         // move
    {89, {0, 0, 0, 0, 2, 400 | 200 << 16, 400 | 100 << 16}},  // lines
    {60, {}},                                                 // end path
    {62, {0, 0, 0, 0}},                                       // fill path
    {38, {3, 0, 20, 0, 0x00FF00}},                            // green pen
    {37, {3}},                                                // select
    {4, {0, 0, 0, 0, 2, 0, 10, 400, 10}},                     // polyline
    {84, {0, 0, 0, 0, 1, 0, 0, 160, 120, 2, 76, 0, 0, 0, 0, 0, 0, 'H' | 'i' << 16}},
};

const Records WmfLogo = {
    {0x020C, {200, 400}},                     // window extent
    {0x02FC, {0, 0x00FF, 0, 0}},              // red brush
    {0x02FA, {0, 20, 0, 0xFF00, 0}},          // green pen
    {0x012D, {0}},                            // select
    {0x041B, {100, 100, 0, 0}},               // rectangle
    {0x01F0, {0}},                            // delete
    {0x02FC, {0, 0, 0x00FF, 0}},              // blue brush, in the freed place
    {0x012D, {0}},                            // select
    {0x0324, {3, 300, 0, 400, 0, 400, 100}},  // polygon
    {0x012D, {1}},                            // select
    {0x0214, {190, 0}},                       // move
    {0x0213, {190, 400}},                     // line
    {0x0521, {2, 'H' | 'i' << 8, 80, 160}},
};

/// Red above, blue below.
QImage Flag() {
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 200, 50, Qt::red);
    return image;
}

class PictureFile : public testing::Test {
protected:
    Picture Load(const QByteArray& bytes) const { return LoadPicture(folder.Write("logo", bytes)); }

    QByteArray FlagAs(PictureFormat format) const {
        WritePicture(folder.Path("flag"), Flag(), format);
        return folder.Read("flag");
    }

    QByteArray FlagAsWmf() const {
        std::vector<int> fields = {0x0020, 0x00CC, 0, 100, 200, 0, 0, 200, 400, 0, 0};
        const QByteArray dib = FlagAs(PictureFormat::Bitmap).mid(14);
        for (int i = 0; i < dib.size(); i += 2) fields.push_back(qFromLittleEndian<qint16>(dib.data() + i));
        return Wmf({{0x0F43, fields}}, true);
    }

    support::TempFolder folder;
};

TEST(Picture, ReplaysWhatWasDrawn) {
    const auto draw = [](Canvas& canvas) {
        canvas.Painter().setRenderHint(QPainter::Antialiasing);
        canvas.SetPen(Qt::blue, 4);
        {
            const ClipScope clip(canvas, {10, 10, 50, 50});
            canvas.Ellipse({0, 0, 100, 80}, Qt::yellow);
        }
        canvas.Line({0, 90}, {200, 90});
        canvas.FillRect({150, 0, 20, 20}, Qt::red);
        canvas.SetFont(MakeFont("Arial", 20));
        canvas.TextOut(100, 80, "Up", TextAngle::Upwards);
    };
    const Picture picture(Size, [&](QPainter& painter) {
        Canvas canvas(painter);
        draw(canvas);
    });
    const support::Drawing direct(Size, draw);
    EXPECT_EQ(Rendered(picture).Image(), direct.Image());
    EXPECT_EQ(Rendered(picture).RectOf("Up"), direct.RectOf("Up"));
}

TEST(Picture, KeepsAFineDottedLineVisibleAndDottedWhenReduced) {
    const Picture picture(Size * 20, [](QPainter& painter) {
        Canvas canvas(painter);
        canvas.SetDottedPen(Qt::black, 40);
        canvas.Line({0, 1010}, {4000, 1010});
    });
    const QImage image = Rendered(picture).Image();
    int dots = 0;
    for (int x = 1; x < Size.width(); ++x)
        dots += qGray(image.pixel(x - 1, 50)) >= 128 && qGray(image.pixel(x, 50)) < 128;
    EXPECT_NEAR(dots, 4000 / 120, 2);
}

TEST_F(PictureFile, LoadsBitmapsInEveryFormat) {
    for (const QByteArray& bytes :
         {FlagAs(PictureFormat::Bitmap), FlagAs(PictureFormat::Jpeg), FlagAs(PictureFormat::Metafile), FlagAsWmf()}) {
        SCOPED_TRACE(bytes.first(4).toHex().toStdString());
        const Picture picture = Load(bytes);
        EXPECT_NEAR(picture.Size().width(), 2 * picture.Size().height(), 2);
        const QImage image = Rendered(picture).Image();
        EXPECT_GT(qRed(image.pixel(3, 3)) - qBlue(image.pixel(3, 3)), 240);
        EXPECT_GT(qBlue(image.pixel(196, 96)) - qRed(image.pixel(196, 96)), 240);
    }
}

TEST_F(PictureFile, PlaysVectorRecords) {
    for (const QByteArray& bytes : {Emf(EmfLogo), Wmf(WmfLogo, true), Wmf(WmfLogo, false)}) {
        SCOPED_TRACE(bytes.first(4).toHex().toStdString());
        const support::Drawing drawing = Rendered(Load(bytes));
        const auto colorAt = [&](int x, int y) { return drawing.Image().pixelColor(x, y); };
        EXPECT_EQ(colorAt(25, 25), Qt::red);
        EXPECT_EQ(colorAt(190, 10), Qt::blue);
        EXPECT_EQ(colorAt(160, 40), Qt::white);
        EXPECT_EQ(colorAt(100, 92), Qt::green);
        EXPECT_EQ(colorAt(100, 85), Qt::white);
        EXPECT_TRUE(QRectF(80, 40, 10, 8).contains(drawing.RectOf("Hi")));
    }
}

TEST_F(PictureFile, RefusesWhatItCannotDraw) {
    Records gradientFill = EmfLogo;
    gradientFill.push_back({118, {0, 0, 0, 0}});
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture at all"), Emf({}), Emf(gradientFill),
          Emf({{43, {0, 0, 2000000000, 5}}}), Emf(EmfLogo).chopped(20), Wmf({{0x041B, {9, 9, 0, 0}}}, false)}) {
        EXPECT_TRUE(Load(bytes).IsNull());
    }
    EXPECT_TRUE(LoadPicture(folder.Path("missing.jpg")).IsNull());
}

TEST_F(PictureFile, SurvivesDamage) {
    constexpr int BitmapHeadersEnd = 230;
    const QByteArray emf = Emf(EmfLogo);
    const QByteArray wmf = Wmf(WmfLogo, true);
    for (const auto& [whole, end] : {std::pair<QByteArray, qsizetype>{emf, emf.size()},
                                     {wmf, wmf.size()},
                                     {FlagAs(PictureFormat::Metafile), BitmapHeadersEnd}}) {
        // The odd bytes are the high ones, which make a number huge or negative.
        for (int i = 1; i < end; i += 2) {
            QByteArray damaged = whole;
            damaged[i] = i % 3 == 0 ? '\x80' : '\x7F';
            Rendered(Load(damaged));
        }
    }
}

}  // namespace
}  // namespace platform
