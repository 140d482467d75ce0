#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures with ImageMagick; run it in this folder. Each is
# drawn at its size and, as NAME@2x.png, at twice its size for screens that
# scale by two.
set -e

. "$(dirname "$0")/../../scripts/draw_pictures.sh"

# The window icon, also the desktop's: grey bars in a navy frame, the tallest of them red.
program_icon ru.trimel.Pellix pellix 32 '#000080' \
  -fill '#e1e1e9' 'rectangle 1,1 31,31' \
  -fill '#f0f0f0' 'rectangle 2,2 30,31' \
  -fill '#808080' 'rectangle 3,18 9,30' 'rectangle 11,12 17,30' 'rectangle 27,16 30,30' \
  -fill '#787880' 'rectangle 30,16 31,30' \
  -fill '#d02020' 'rectangle 19,3 25,30'
