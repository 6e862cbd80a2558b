#include "graph/window/Splash.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include "graph/window/Pictures.h"

namespace graph {

TFormSplash::TFormSplash(std::chrono::milliseconds minimumTime)
    : QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint), deadline(minimumTime) {
    setObjectName("FormSplash");
    setStyleSheet("background: #F2F2FF; border: 1px solid black");
    setAlignment(Qt::AlignCenter);
    setPixmap(LogoPicture({576, 168}));
    setFixedSize(672, 193);
    move(screen()->geometry().center() - rect().center());
    show();
}

void TFormSplash::Finish() {
    if (!deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(deadline.remainingTime()), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    hide();
}

}  // namespace graph
