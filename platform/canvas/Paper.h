#pragma once

#include <QSize>

namespace platform {

/// The page of a printer. Pages are drawn in its pixels. The default is A4, portrait.
struct Paper {
    QSize Size{4958, 7017};
    int DotsPerInch = 600;

    bool IsLandscape() const { return Size.width() > Size.height(); }
    int FromHundredthsMm(int length) const { return length * DotsPerInch / 2540; }
};

}  // namespace platform
