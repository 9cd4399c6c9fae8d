#pragma once
// What the image operations need from outside the document: the selection's services (the undo
// history and the tool buttons) and the chance to let pending window events run during long
// loops. The main window implements it; tests record the calls.

#include "editor/selection/selection_environment.h"

namespace lumisk {

class ImageOpsEnvironment : public SelectionEnvironment {
public:
    virtual void ProcessPendingEvents() = 0;
};

} // namespace lumisk
