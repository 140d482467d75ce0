#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes to stdout an SVG of a picture given as draw_pictures.sh draws it:
SIZE BACKGROUND, then ImageMagick settings (-fill C, -stroke C, -strokewidth N)
and -draw primitives in the picture's own coordinates, where (0,0) is the top
left corner of the picture and (1,1) the bottom right corner of its first
pixel, the coordinates SVG uses too."""
import math
import re
import sys


def points(tokens):
    return [tuple(float(v) for v in t.split(",")) for t in tokens]


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def main(argv):
    size, bg, args = argv[0], argv[1], argv[2:]
    style = {"fill": "black", "stroke": "none", "stroke-width": "1"}
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">']
    if bg != "none":
        out.append(f'  <rect width="{size}" height="{size}" fill="{bg}"/>')
    i = 0
    while i < len(args):
        a = args[i]
        if a.startswith("-"):
            key = {"-fill": "fill", "-stroke": "stroke", "-strokewidth": "stroke-width"}[a]
            style[key] = args[i + 1]
            i += 2
            continue
        i += 1
        local = dict(style)
        tokens = re.findall(r'"[^"]*"|\S+', a)
        while tokens and tokens[0] in ("stroke-width", "stroke-linecap", "stroke-linejoin"):
            local[tokens[0]] = tokens[1]
            tokens = tokens[2:]
        kind, rest = tokens[0], tokens[1:]
        attrs = " ".join(f'{k}="{v}"' for k, v in local.items())
        if kind in ("rectangle", "roundrectangle"):
            (x0, y0), (x1, y1) = points(rest[:2])
            corner = ""
            if kind == "roundrectangle":
                rx, ry = points(rest[2:3])[0]
                corner = f' rx="{fmt(rx)}" ry="{fmt(ry)}"'
            out.append(f'  <rect x="{fmt(x0)}" y="{fmt(y0)}" width="{fmt(x1 - x0)}" '
                       f'height="{fmt(y1 - y0)}"{corner} {attrs}/>')
        elif kind in ("polygon", "polyline"):
            pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points(rest))
            out.append(f'  <{kind} points="{pts}" {attrs}/>')
        elif kind == "line":
            (x0, y0), (x1, y1) = points(rest)
            out.append(f'  <line x1="{fmt(x0)}" y1="{fmt(y0)}" x2="{fmt(x1)}" y2="{fmt(y1)}" {attrs}/>')
        elif kind == "circle":
            (cx, cy), (px, py) = points(rest)
            r = math.hypot(px - cx, py - cy)
            out.append(f'  <circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs}/>')
        elif kind == "path":
            out.append(f'  <path d={rest[0]} {attrs}/>')
        else:
            raise SystemExit(f"svg_icon: no SVG for {kind}")
    out.append("</svg>")
    print("\n".join(out))


main(sys.argv[1:])
