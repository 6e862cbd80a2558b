#pragma once

#include <functional>
#include <memory>

#include "common/Notifications.h"
#include "graph/gradient/GradientState.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

class TFormGradient;

/// The gradient commands, and what passes between the gradient window, the store and the report's options.
class GradientCommands : public QObject {
public:
    GradientCommands(Workspace& workspace, MainControls& ui);
    ~GradientCommands() override;

    bool IsWindowVisible() const;
    /// A window that was open hands its gradient to the report.
    void CloseWindow();
    const GradientState& State() const;

private:
    void MenuItemCalculateGradClick();
    void MenuItemGradWindowClick();
    void OpenSavedGradient1Click();

    void HandleNotification(Notification code);
    /// Lets `change` put a gradient of this group into the window, and shows it.
    void ShowGradientOf(int groupId, const std::function<void(GradientState&)>& change);
    void PrefillWellInfo();
    void CopyGradientToReport();

    Workspace& workspace;
    const std::unique_ptr<TFormGradient> window;
};

}  // namespace graph
