#include "control/controller.h"

namespace hanoi {

// Tests and tools drive the controller through the interface.
template class Controller<ControlHost>;

}  // namespace hanoi
