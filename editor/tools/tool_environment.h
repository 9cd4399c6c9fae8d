#pragma once
// The tools' door to the window: the selection's services plus the canvas pointer and the
// chance to let pending window events run.

#include "editor/selection/selection_environment.h"

namespace lumisk {

class ToolEnvironment : public SelectionEnvironment {
public:
    // The canvas shows the pointer of tool button OptTool(pointer), 0 to 5.
    virtual void SetCanvasPointer(int pointer) = 0;
    virtual void ProcessPendingEvents() = 0;
};

} // namespace lumisk
