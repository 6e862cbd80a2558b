#pragma once

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

class QButtonGroup;

namespace platform {

/// The programs' button: rounded, with a bold caption and a navy edge.
class ShapeButton : public QPushButton {
    Q_OBJECT

public:
    explicit ShapeButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    virtual QColor FaceColor() const;
    void paintEvent(QPaintEvent* event) override;
};

/// Shows a colour on its face. A click opens the colour dialog.
class ColorButton : public ShapeButton {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor Color() const { return color; }
    void SetColor(const QColor& newColor);

protected:
    QColor FaceColor() const override { return color; }

private:
    QColor color = Qt::black;
};

/// A box whose radio buttons are its items, numbered in the order of their creation.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    /// -1 when no item is selected.
    int ItemIndex() const;
    /// An index out of range selects none.
    void SetItemIndex(int index);

signals:
    /// By the user or by SetItemIndex.
    void ItemIndexChanged(int index);

protected:
    bool event(QEvent* event) override;

private:
    void AdoptButtons() const;

    QButtonGroup* buttons;
};

/// Pages under bold tabs that share the whole width.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);
};

/// A progress bar that is hidden while nothing is under way.
class Gauge : public QProgressBar {
    Q_OBJECT

public:
    explicit Gauge(QWidget* parent = nullptr);

    /// Paints at once, so it works without an event loop.
    void ShowFraction(double fraction);
    void Finish();
};

}  // namespace platform
