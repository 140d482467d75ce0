# SPDX-License-Identifier: GPL-3.0-or-later
# Drawing pictures with ImageMagick at their size and, as NAME@2x.png, at
# twice it for screens that scale by two. Sourced by the programs' draw.sh.
#
# Coordinates are the picture's own, with (0,0) the top left corner of the
# picture and (1,1) the bottom right corner of its first pixel. Each picture is
# drawn sharp-edged at sixteen times the size wanted and then shrunk, so that an
# edge on a pixel boundary stays sharp and a slanted one is smoothed evenly.
k=16
d() { printf '%s\0' -draw "translate -0.5,-0.5 scale $sk,$sk $1"; }

render() { # out width height pixels-per-unit-before-shrinking background primitives-and-settings...
  local out=$1 w=$2 h=$3 bg=$5
  sk=$4
  shift 5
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
  convert -size $((w * sk))x$((h * sk)) "xc:$bg" +antialias -stroke none \
    "${args[@]}" -scale $((w * sk / k))x$((h * sk / k))'!' -define png:exclude-chunks=date,time "PNG32:$out"
}

draw() { # name width height background primitives-and-settings...
  local name=$1 w=$2 h=$3 bg=$4
  shift 4
  render "$name.png" "$w" "$h" $k "$bg" "$@"
  render "$name@2x.png" "$w" "$h" $((2 * k)) "$bg" "$@"
  # The programs hold them as PAM files, which they show with no decoding;
  # pam=no keeps a large picture that no first window shows as PNG alone.
  [ "${pam:-yes}" = no ] && return
  convert "$name.png" "PAM:$name.pam"
  convert "$name@2x.png" "PAM:$name@2x.pam"
}

# A program's window icon, drawn as above, and the same picture for the
# desktop in desktop/icons/: ID-SIZE.png at each size a desktop asks for, and
# ID.svg drawn from the same primitives for any other size.
program_icon() { # desktop-id name size background primitives-and-settings...
  local id=$1 name=$2 size=$3 bg=$4
  shift 4
  draw "$name" "$size" "$size" "$bg" "$@"
  local here icons
  here=$(dirname "${BASH_SOURCE[0]}")
  icons=$here/../desktop/icons
  for px in 16 24 32 48 64 128 256; do
    render "$icons/$id-$px.png" "$size" "$size" $((px * k / size)) "$bg" "$@"
  done
  python3 "$here/svg_icon.py" "$size" "$bg" "$@" >"$icons/$id.svg"
}
