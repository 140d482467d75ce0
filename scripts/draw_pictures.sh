# Drawing pictures with ImageMagick at their size and, as NAME@2x.png, at
# twice it for screens that scale by two. Sourced by the programs' draw.sh.
#
# Coordinates are the picture's own, with (0,0) the top left corner of the
# picture and (1,1) the bottom right corner of its first pixel. Each picture is
# drawn sharp-edged at sixteen times the size wanted and then shrunk, so that an
# edge on a pixel boundary stays sharp and a slanted one is smoothed evenly.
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
