#include "graph/window/StatusPanels.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Look.h"

namespace graph {

void AddStatusPanels(QStatusBar& bar, Workspace& workspace) {
    auto* gauge = new platform::Gauge(&bar);
    gauge->setObjectName("GaugeStatus");
    gauge->setFixedSize(156, 18);
    bar.addWidget(gauge);
    QObject::connect(&workspace, &Workspace::Progressed, gauge, &platform::Gauge::ShowFraction);
    QObject::connect(&workspace, &Workspace::ProgressEnded, gauge, &platform::Gauge::Finish);

    auto* status = new QLabel(&bar);
    status->setObjectName("LabelStatus");
    status->setTextFormat(Qt::PlainText);
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar.addWidget(status, 1);
    QObject::connect(&workspace, &Workspace::StatusChanged, status, [status](const QString& text) {
        status->setText(text);
        // A long operation is about to keep the event loop waiting.
        if (QGuiApplication::overrideCursor()) status->repaint();
    });

    auto* curves = new QComboBox(&bar);
    curves->setObjectName("ComboBoxCurve");
    curves->setPalette(platform::FormPalette());
    curves->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    curves->setMinimumWidth(180);
    curves->setMaximumWidth(400);
    bar.addPermanentWidget(curves);
    QObject::connect(&workspace, &Workspace::Changed, curves, [curves, &store = workspace.Store](Change change) {
        if (change == Change::Curves) {
            curves->clear();
            curves->addItems(store.CurveList());
        }
        curves->setCurrentIndex(store.ActiveCurve);
    });
}

}  // namespace graph
