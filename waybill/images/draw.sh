#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures with ImageMagick; run it in this folder. Each is
# drawn at its size and, as NAME@2x.png, at twice its size for screens that
# scale by two.
set -e

. "$(dirname "$0")/../../scripts/draw_pictures.sh"

# The program icon, also the desktop's: a road seen from above with a yellow dashed centre line,
# an arrow pointing left above it and one pointing right below it.
program_icon ru.trimel.Vorbel road 32 none \
  -fill '#3a8d3a' 'rectangle 0,0 32,32' \
  -fill '#5a5a5a' 'rectangle 0,11 32,21' \
  -fill '#f2d21b' 'rectangle 1,15 6,17' 'rectangle 9,15 14,17' \
  'rectangle 17,15 22,17' 'rectangle 25,15 30,17' \
  -fill white -stroke '#202020' \
  'polygon 4.5,5.5 10.5,1.5 10.5,3.5 27.5,3.5 27.5,7.5 10.5,7.5 10.5,9.5' \
  'polygon 27.5,26.5 21.5,22.5 21.5,24.5 4.5,24.5 4.5,28.5 21.5,28.5 21.5,30.5'

# The about window's icon: a white speech balloon with a blue letter i.
draw balloon 32 32 none \
  -fill white -stroke '#404040' \
  'roundrectangle 1,1 30,23 7,7' 'polygon 8,22 6,30 15,22' \
  -stroke none -fill white 'rectangle 8,20 14,23' \
  -fill '#1f4fd1' 'circle 16,6 16,8' 'rectangle 14,10 18,19' \
  'rectangle 12,10 15,11' 'rectangle 12,18 20,19'

# Grey arrowheads for the record buttons.
draw left 12 12 none -fill '#808080' 'polygon 2,6 9,1 9,11'
draw right 12 12 none -fill '#808080' 'polygon 9,6 2,1 2,11'

# A pendulum clock for the clock panel.
draw clock 16 16 none \
  -fill '#8b5a2b' -stroke '#4a2c0e' 'rectangle 4,0 11,15' \
  -fill '#fff8e0' -stroke '#4a2c0e' 'circle 7.5,4.5 7.5,1.5' \
  -stroke black 'line 7.5,4.5 7.5,2.5' 'line 7.5,4.5 9,4.5' \
  -stroke '#e0c060' 'line 7.5,8 6,12' -fill '#e0c060' 'circle 6,12.5 6,11.3'

# The about window's background: a pale grey picture of a fly lying on its back,
# drawn at four times the size it is shown at, enough for its soft lines. Only
# the about window shows it, so it stays a PNG: as raw pixels it would weigh
# 2.4 MB in the program.
k=4 pam=no draw fly 400 300 '#e9e9e9' \
  -stroke '#d0d0d0' -strokewidth 3 -fill none \
  'path "M 262.5,150.5 Q 280.5,105.5 300.5,95.5"' 'path "M 300.5,95.5 L 312.5,78.5"' \
  'path "M 268.5,168.5 Q 300.5,140.5 322.5,140.5"' 'path "M 322.5,140.5 L 338.5,126.5"' \
  'path "M 262.5,188.5 Q 292.5,200.5 312.5,182.5"' 'path "M 312.5,182.5 L 330.5,176.5"' \
  'path "M 240.5,150.5 Q 222.5,105.5 204.5,96.5"' 'path "M 204.5,96.5 L 192.5,80.5"' \
  'path "M 236.5,168.5 Q 204.5,142.5 182.5,142.5"' 'path "M 182.5,142.5 L 166.5,128.5"' \
  'path "M 242.5,188.5 Q 212.5,202.5 192.5,184.5"' 'path "M 192.5,184.5 L 174.5,178.5"' \
  -stroke none -fill '#dadada' \
  'ellipse 200.5,215.5 46,18 0,360' 'ellipse 304.5,215.5 46,18 0,360' \
  -fill '#cfcfcf' 'ellipse 252.5,175.5 30,46 0,360' \
  -fill '#c8c8c8' 'circle 252.5,240.5 252.5,218.5' \
  -fill '#bdbdbd' 'circle 240.5,248.5 240.5,240.5' 'circle 264.5,248.5 264.5,240.5' \
  -stroke '#c6c6c6' -strokewidth 2 -fill none \
  'line 238.5,160.5 266.5,160.5' 'line 234.5,176.5 270.5,176.5' 'line 238.5,192.5 266.5,192.5'
