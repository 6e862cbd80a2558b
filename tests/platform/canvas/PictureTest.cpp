#include <gmock/gmock.h>

#include <QtEndian>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/PictureFile.h"
#include "platform/canvas/PictureWriter.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"
#include "tests/support/Metafiles.h"

namespace platform {
namespace {

using support::Emf;
using support::EmfLogo;
using support::Wmf;
using support::WmfLogo;

constexpr QSize Size(200, 100);

support::Drawing Rendered(const Picture& picture) {
    return {Size, [&](Canvas& canvas) { picture.Draw(canvas.Painter(), QRect({}, Size)); }};
}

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
    support::MetafileRecords gradientFill = EmfLogo;
    gradientFill.push_back({118, {0, 0, 0, 0}});
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture at all"), Emf({}), Emf(gradientFill),
          Emf({{43, {0, 0, 2000000000, 5}}}), Emf(EmfLogo).chopped(20), Wmf({{0x041B, {9, 9, 0, 0}}}, false)}) {
        EXPECT_TRUE(Load(bytes).IsNull());
    }
    EXPECT_TRUE(LoadPicture(folder.Path("missing.jpg")).IsNull());
}

}  // namespace
}  // namespace platform
