#pragma once

#include <QString>

namespace quova {

inline constexpr int ToolVersionMinor = 55;

inline QString ProgramCaption() {
    return " Quova 1." + QString::number(ToolVersionMinor);
}

}  // namespace quova
