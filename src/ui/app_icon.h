#pragma once
#include <QImage>

namespace hanoi {

// The program's icon: a small tower on three pegs, 64 x 64 in 256 colours.
QImage makeAppIcon();

}  // namespace hanoi
