#pragma once

namespace hanoi {

// The four value labels of the settings column.
enum class StatLabel { MinSteps, Steps, Time, Percent };

}  // namespace hanoi
