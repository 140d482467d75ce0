#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick; run it in this folder. Each is
# drawn at its size and, as NAME@2x.png, at twice its size for screens that
# scale by two.
set -e

# Every primitive is drawn in the picture's own coordinates, scaled by $s.
d() { printf '%s\0' -draw "scale $s,$s $1"; }
draw() { # name width height background primitives-and-settings...
  local name=$1 w=$2 h=$3 bg=$4
  shift 4
  for s in 1 2; do
    local out=$name.png
    [ $s = 2 ] && out=$name@2x.png
    local args=() value=0
    for a in "$@"; do
      if [ $value = 1 ]; then
        args+=("$a") value=0
      elif [ "${a#-}" != "$a" ]; then
        args+=("$a") value=1
      else
        mapfile -d '' -O "${#args[@]}" args < <(d "$a")
      fi
    done
    convert -size $((w * s))x$((h * s)) "xc:$bg" "${args[@]}" "PNG32:$out"
  done
}

# The program icon: a road seen from above with a yellow dashed centre line,
# an arrow pointing left above it and one pointing right below it.
draw road 32 32 none \
  -fill '#3a8d3a' 'rectangle 0,0 31,31' \
  -fill '#5a5a5a' 'rectangle 0,11 31,20' \
  -fill '#f2d21b' 'rectangle 1,15 5,16' 'rectangle 9,15 13,16' \
  'rectangle 17,15 21,16' 'rectangle 25,15 29,16' \
  -fill white -stroke '#202020' \
  'polygon 4,5 10,1 10,3 27,3 27,7 10,7 10,9' \
  'polygon 27,26 21,22 21,24 4,24 4,28 21,28 21,30'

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

# The about window's background: a pale grey picture of a fly lying on its back.
draw fly 400 300 '#e9e9e9' \
  -stroke '#d0d0d0' -strokewidth 3 -fill none \
  'path "M 262,150 Q 280,105 300,95"' 'path "M 300,95 L 312,78"' \
  'path "M 268,168 Q 300,140 322,140"' 'path "M 322,140 L 338,126"' \
  'path "M 262,188 Q 292,200 312,182"' 'path "M 312,182 L 330,176"' \
  'path "M 240,150 Q 222,105 204,96"' 'path "M 204,96 L 192,80"' \
  'path "M 236,168 Q 204,142 182,142"' 'path "M 182,142 L 166,128"' \
  'path "M 242,188 Q 212,202 192,184"' 'path "M 192,184 L 174,178"' \
  -stroke none -fill '#dadada' \
  'ellipse 200,215 46,18 0,360' 'ellipse 304,215 46,18 0,360' \
  -fill '#cfcfcf' 'ellipse 252,175 30,46 0,360' \
  -fill '#c8c8c8' 'circle 252,240 252,218' \
  -fill '#bdbdbd' 'circle 240,248 240,240' 'circle 264,248 264,240' \
  -stroke '#c6c6c6' -strokewidth 2 -fill none \
  'line 238,160 266,160' 'line 234,176 270,176' 'line 238,192 266,192'
