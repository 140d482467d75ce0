#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures with ImageMagick; run it in this folder. Each is
# drawn at its size and, as NAME@2x.png, at twice its size for screens that
# scale by two.
set -e

. "$(dirname "$0")/../../scripts/draw_pictures.sh"

# A polyline along cubic Bezier segments given as in an SVG path: a start point,
# then three points for each segment. ImageMagick closes stroked paths, so
# curves that stay open are drawn this way.
curve() {
  echo "$@" | tr ',' ' ' | awk '{
    printf "polyline %s,%s", $1, $2
    for (i = 3; i + 5 <= NF; i += 6)
      for (n = 1; n <= 12; n++) {
        t = n / 12; u = 1 - t
        a = u * u * u; b = 3 * u * u * t; c = 3 * u * t * t; e = t * t * t
        printf " %.3f,%.3f", a * $(i - 2) + b * $i + c * $(i + 2) + e * $(i + 4), \
          a * $(i - 1) + b * $(i + 1) + c * $(i + 3) + e * $(i + 5)
      }
  }'
}

# The main window's icon, also the desktop's: a bar chart on dark grey axes with a red line
# running over it.
program_icon ru.trimel.Dunvar mw_icon 32 white \
  -fill '#f3f3f3' 'rectangle 4,3 5,28' 'rectangle 4,29 30,30' 'rectangle 30,28 31,29' \
  -fill '#e7e7e7' 'rectangle 3,29 4,30' \
  -fill '#404040' 'rectangle 3,3 4,29' 'rectangle 3,28 30,29' \
  -fill none -stroke '#d02020' \
  "stroke-width 2 stroke-linecap round stroke-linejoin round $(curve 5.2,24.3 \
    8,21.5 10,18.2 12,18.3 14,18.4 15.2,21.6 17.2,21 19.3,20.3 20,15.5 22,12.2 \
    24,9 26,7 28.8,5.6)" \
  -stroke none -fill '#2060c0' \
  'rectangle 7,22 10,28' 'rectangle 13,19 16,28' 'rectangle 19,16 22,28' 'rectangle 25,11 28,28'

# Blue arrowheads that show and hide the side panel.
draw mw_lshow 11 24 none -fill '#203080' 'polygon 2,2 2.5,2 9.9,12.5 2.5,23 2,23'
draw mw_lshow_back 11 24 none -fill '#203080' 'polygon 10,2 9.5,2 2.1,12.5 9.5,23 10,23'

# A sheet of paper with three lines of writing and a green plus: adds a record.
draw inp_record 24 24 none \
  -fill '#60606010' 'rectangle 19,2 20,22' 'rectangle 3,22 19,23' \
  -fill '#606060' 'rectangle 3,2 19,22' \
  -fill '#eae7c1' 'rectangle 4,3 18,21' \
  -fill '#f4f0c8' 'rectangle 5,4 17,21' \
  -fill '#ece9c3' 'rectangle 6,8 16,9' 'rectangle 16,7 17,8' 'rectangle 6,12 16,13' \
  'rectangle 16,11 17,12' 'rectangle 6,16 13,17' 'rectangle 13,15 14,16' \
  -fill '#808080' 'rectangle 6,7 16,8' 'rectangle 6,11 16,12' 'rectangle 6,15 13,16' \
  -fill '#20a020' 'rectangle 17,12 21,21' 'rectangle 15,14 24,18'

# A white tick on the record window's button.
draw inp_ok 24 14 none -fill none -stroke white \
  'stroke-width 2.12 stroke-linejoin round polyline 6,7 10.5,11.5 19,3'

# The chart window's pictures: a white tick with a notched end, and the
# legend, a dark card with one stripe in each of the first five line colours.
draw graf_ok 16 16 none -fill white \
  'polygon 3.3,7 1,9.3 6.6,15 14.1,6.6 16,4.6 15.7,3.8 12.3,5.8 14.2,2.2 13.8,1.9 6.43,10.13'
draw graf_legend 32 32 none \
  -fill '#00000c10' 'rectangle 31,3 32,29' 'rectangle 1,29 31,30' \
  -fill '#00000c' 'rectangle 1,3 31,29' \
  -fill '#050505' 'rectangle 2,4 30,28' \
  -fill red 'rectangle 5,7 27,9' -fill lime 'rectangle 5,11 27,13' \
  -fill blue 'rectangle 5,15 27,17' -fill magenta 'rectangle 5,19 27,21' \
  -fill cyan 'rectangle 5,23 27,25'
