#!/bin/sh
# Draws the program's pictures with ImageMagick; run it in this folder.
set -e

# The program icon: a road seen from above with a yellow dashed centre line,
# an arrow pointing left above it and one pointing right below it.
convert -size 32x32 xc:none \
  -fill '#3a8d3a' -draw 'rectangle 0,0 31,31' \
  -fill '#5a5a5a' -draw 'rectangle 0,11 31,20' \
  -fill '#f2d21b' -draw 'rectangle 1,15 5,16' -draw 'rectangle 9,15 13,16' \
  -draw 'rectangle 17,15 21,16' -draw 'rectangle 25,15 29,16' \
  -fill white -stroke '#202020' -strokewidth 1 \
  -draw 'polygon 4,5 10,1 10,3 27,3 27,7 10,7 10,9' \
  -draw 'polygon 27,26 21,22 21,24 4,24 4,28 21,28 21,30' \
  PNG32:road.png

# The about window's icon: a white speech balloon with a blue letter i.
convert -size 32x32 xc:none \
  -fill white -stroke '#404040' -strokewidth 1 \
  -draw 'roundrectangle 1,1 30,23 7,7' -draw 'polygon 8,22 6,30 15,22' \
  -stroke none -fill white -draw 'rectangle 8,20 14,23' \
  -fill '#1f4fd1' -draw 'circle 16,6 16,8' -draw 'rectangle 14,10 18,19' \
  -draw 'rectangle 12,10 15,11' -draw 'rectangle 12,18 20,19' \
  PNG32:balloon.png

# Grey arrowheads for the record buttons.
convert -size 12x12 xc:none -fill '#808080' -draw 'polygon 2,6 9,1 9,11' PNG32:left.png
convert -size 12x12 xc:none -fill '#808080' -draw 'polygon 9,6 2,1 2,11' PNG32:right.png

# A pendulum clock for the clock panel.
convert -size 16x16 xc:none \
  -fill '#8b5a2b' -stroke '#4a2c0e' -draw 'rectangle 4,0 11,15' \
  -fill '#fff8e0' -stroke '#4a2c0e' -draw 'circle 7.5,4.5 7.5,1.5' \
  -stroke black -draw 'line 7.5,4.5 7.5,2.5' -draw 'line 7.5,4.5 9,4.5' \
  -stroke '#e0c060' -draw 'line 7.5,8 6,12' -fill '#e0c060' -draw 'circle 6,12.5 6,11.3' \
  PNG32:clock.png

# The about window's background: a pale grey picture of a fly lying on its back.
convert -size 400x300 xc:'#e9e9e9' \
  -stroke '#d0d0d0' -strokewidth 3 -fill none \
  -draw 'path "M 262,150 Q 280,105 300,95"' -draw 'path "M 300,95 L 312,78"' \
  -draw 'path "M 268,168 Q 300,140 322,140"' -draw 'path "M 322,140 L 338,126"' \
  -draw 'path "M 262,188 Q 292,200 312,182"' -draw 'path "M 312,182 L 330,176"' \
  -draw 'path "M 240,150 Q 222,105 204,96"' -draw 'path "M 204,96 L 192,80"' \
  -draw 'path "M 236,168 Q 204,142 182,142"' -draw 'path "M 182,142 L 166,128"' \
  -draw 'path "M 242,188 Q 212,202 192,184"' -draw 'path "M 192,184 L 174,178"' \
  -stroke none -fill '#dadada' \
  -draw 'ellipse 200,215 46,18 0,360' -draw 'ellipse 304,215 46,18 0,360' \
  -fill '#cfcfcf' -draw 'ellipse 252,175 30,46 0,360' \
  -fill '#c8c8c8' -draw 'circle 252,240 252,218' \
  -fill '#bdbdbd' -draw 'circle 240,248 240,240' -draw 'circle 264,248 264,240' \
  -stroke '#c6c6c6' -strokewidth 2 -fill none \
  -draw 'line 238,160 266,160' -draw 'line 234,176 270,176' -draw 'line 238,192 266,192' \
  PNG32:fly.png
