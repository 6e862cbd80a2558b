#pragma once

#include <QDialog>

namespace platform {

/// The base of the programs' own dialogs and secondary windows: textured, with the colours of FormPalette.
class Form : public QDialog {
    Q_OBJECT

public:
    explicit Form(QWidget* parent);

    /// Shows the normal cursor meanwhile, also in the middle of a long operation.
    int exec() override;

protected:
    /// Keeps the window at the size that its layout asks for, and at least this large. Call after setupUi.
    void FixSize(QSize minimum = {});
    /// For a dialog without a close box, which Escape does not close either.
    void RemoveCloseBox();

    /// Called when the language has changed. A form that lives for one modal showing has no use for it.
    virtual void Retranslate() {}

    bool event(QEvent* event) override;

private:
    QSize fixedMinimum;
    bool closable = true;
};

/// A panel with the texture and the colours of a form.
class TexturedPanel : public QWidget {
    Q_OBJECT

public:
    explicit TexturedPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
