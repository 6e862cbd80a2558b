#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPainter>

namespace platform {

class Replay;

/// A recorded drawing, such as a page or a logo, that can be replayed at any size on any device. Lines stay lines
/// and texts stay texts. Copies share the recording.
class Picture {
public:
    using Commands = std::vector<std::function<void(Replay&)>>;

    Picture() = default;
    /// Records what `draw` paints into an area of this size.
    Picture(QSize size, const std::function<void(QPainter&)>& draw);

    bool IsNull() const { return !commands; }
    /// In the units it was drawn in.
    QSize Size() const { return size; }
    /// Stretches the picture into a rectangle, and cuts it off at its edges.
    void Draw(QPainter& painter, const QRectF& target) const;
    /// Draws it as large as its proportions allow, in the middle of a rectangle.
    void DrawFitted(QPainter& painter, const QRectF& bounds) const;

    /// Only copies of one recording are equal.
    bool operator==(const Picture&) const = default;

private:
    friend class PictureRecorder;

    QSize size;
    std::shared_ptr<const Commands> commands;
};

/// Records a picture whose drawing is not the work of one function.
class PictureRecorder {
public:
    explicit PictureRecorder(QSize size);
    ~PictureRecorder();
    Q_DISABLE_COPY_MOVE(PictureRecorder)

    QPainter& Painter() { return painter; }
    /// Ends the painter.
    Picture Finish();

private:
    class Device;

    std::unique_ptr<Device> device;
    QPainter painter;
};

}  // namespace platform
