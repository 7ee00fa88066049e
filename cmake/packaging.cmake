# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# `cpack -G DEB` in the build folder: one package with what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME hanoi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HANOI_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tower of Hanoi puzzle with three or four pegs (Russian interface)")
# Each line of the long description at most 80 columns with the space dpkg
# puts before it.
set(CPACK_PACKAGE_DESCRIPTION "Move a tower of 3 to 36 disks to another peg, one disk at a time, never
putting a larger disk on a smaller one. Play by clicking the pegs, or let
the program solve the puzzle: it shows every move as an animation or a
quick redraw, lists the moves and counts the steps, the minimum number of
moves and the time.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Its binary is in /usr/bin, where the menu entry and any prefix's PATH find it:
# section games would want it in /usr/games. A teaching aid as much as a game.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Dependencies as dpkg-shlibdeps finds them in the installed binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian texts are data, which dpkg-shlibdeps cannot find: named here,
# merged with the libraries it finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
