#pragma once

#include <QMenu>

namespace platform {

/// A pop-up menu of plain items, whose captions are centred.
class CentredMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
