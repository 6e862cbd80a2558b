#include "graph/window/GraphPane.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

class GraphPaneTest : public GraphWindow {
protected:
    GraphPane& Full() { return support::Find<GraphPane>(*window, "PanelFullGraph"); }
    static QImage Shown(GraphPane& pane) { return pane.grab().toImage(); }
};

TEST_F(GraphPaneTest, MarksAndRubberBandArePaintedOverTheCurvesAsLastTraced) {
    Open({{12, 55, 31, 87}});
    const QImage plain = Shown(Full());

    Store().Curves[1].Points[1].Value = 20;
    Store().LeftArrowIndex = 2;
    State().Repaint(Change::Marks);
    const QImage withArrow = Shown(Full());
    EXPECT_NE(withArrow, plain);
    Full().SetZoomBox({20, 20, 50, 50});
    EXPECT_NE(Shown(Full()), withArrow);

    Full().SetZoomBox({});
    Store().ClearArrows();
    State().Repaint(Change::Marks);
    EXPECT_EQ(Shown(Full()), plain);
    State().Repaint(Change::View);
    EXPECT_NE(Shown(Full()), plain);
}

}  // namespace
}  // namespace graph
