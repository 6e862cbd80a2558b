#pragma once

namespace graph {

namespace Ui {
class TForm1;
}

/// The main window's menu items and panels, as laid out in MainWindow.ui. Defined in ui_MainWindow.h.
using MainControls = Ui::TForm1;

}  // namespace graph
