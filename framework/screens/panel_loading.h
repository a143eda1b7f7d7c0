#pragma once

#include <memory>

#include "framework/commands/command.h"
#include "framework/processes/process.h"
#include "framework/screens/screen_signals.h"

namespace fb {

/// Turns a request by key into a panel that replaces what is on its layer.
class OpenNormalPanelCommand : public MVCCommand<> {
    Payload<OpenNormalPanelArgs> _paramArgs{this};
    Inject<ScreenSignals> _screenSignals{this};

    void Execute() override;
};

/// Starts the process that loads a panel's template.
class RetrieveScreenPanelFromResourcesCommand : public MVCCommand<> {
    Payload<std::shared_ptr<IPanelVO>> _vo{this};
    Payload<bool> _paramSyncLoad{this};
    Inject<IProcessProvider> _processProvider{this};

    void Execute() override;
};

/// Loads a panel's template inside `Start`.
class RetrieveResourcesPanelSyncProcess : public ContinuousProcess {
public:
    std::shared_ptr<IPanelVO> PanelVo;

private:
    void DoStart() override;

    Inject<ScreenSignals> _screenSignals{this};
};

/// Loads a panel's template on a later frame.
class RetrieveResourcesPanelProcess : public RoutineProcess<RetrieveResourcesPanelProcess> {
public:
    std::shared_ptr<IPanelVO> VO;

private:
    fb::Routine Routine() override;

    Inject<ScreenSignals> _screenSignals{this};
};

}  // namespace fb
