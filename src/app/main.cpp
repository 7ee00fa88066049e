// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/start_up.h"

int main(int argc, char** argv) { return hanoi::runProgram(argc, argv); }
