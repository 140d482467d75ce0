#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick; run it in this folder. Each is
# drawn at its size and, as NAME@2x.png, at twice its size for screens that
# scale by two.
set -e

# Coordinates are the picture's own, with (0,0) the top left corner of the
# picture and (1,1) the bottom right corner of its first pixel. Each picture is
# drawn sharp-edged at sixteen times the size wanted and then shrunk, so that
# edges on pixel boundaries stay sharp.
k=16
d() { printf '%s\0' -draw "translate -0.5,-0.5 scale $((s * k)),$((s * k)) $1"; }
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
    convert -size $((w * s * k))x$((h * s * k)) "xc:$bg" +antialias -stroke none \
      "${args[@]}" -scale $((w * s))x$((h * s))'!' "PNG32:$out"
  done
}

# The window icon: grey bars in a navy frame, the tallest of them red.
draw pellix 32 32 '#000080' \
  -fill '#e1e1e9' 'rectangle 1,1 31,31' \
  -fill '#f0f0f0' 'rectangle 2,2 30,31' \
  -fill '#808080' 'rectangle 3,18 9,30' 'rectangle 11,12 17,30' 'rectangle 27,16 30,30' \
  -fill '#787880' 'rectangle 30,16 31,30' \
  -fill '#d02020' 'rectangle 19,3 25,30'
