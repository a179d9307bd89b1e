#!/usr/bin/env python3
"""Writes orvelta.svg, the application icon: a square wave and its five-term sine series,
the picture of the About window drawn on a 128-unit card. Run it again after changing the
drawing; the PNG sizes are rendered from the SVG at build time."""
import math
import pathlib

SIZE = 128
MARGIN = 14          # the curves' horizontal inset from the card's edge
AMPLITUDE = 34       # the square wave's height above the axis, in units
TERMS = (1, 3, 5, 7, 9)
SAMPLES = 160


def to_y(value):
    return SIZE / 2 - value * AMPLITUDE


def partial_sum(t):
    # Square wave of period 1: (4/pi) * sum over odd k of sin(2 pi k t) / k.
    return sum(4 / (math.pi * k) * math.sin(2 * math.pi * k * t) for k in TERMS)


def series_path():
    width = SIZE - 2 * MARGIN
    points = []
    for i in range(SAMPLES + 1):
        t = i / SAMPLES
        points.append(f"{MARGIN + t * width:.2f},{to_y(partial_sum(t)):.2f}")
    return "M" + " L".join(points)


def square_path():
    mid = SIZE / 2
    left, right = MARGIN, SIZE - MARGIN
    return (f"M{left},{to_y(1):.2f} H{mid} V{to_y(-1):.2f} H{right}")


def main():
    svg = f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Made by make-icon.py: a square wave and its five-term sine series. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <rect x="4" y="4" width="{SIZE - 8}" height="{SIZE - 8}" rx="18" ry="18"
        fill="#ffffff" stroke="#9aa4b1" stroke-width="4"/>
  <path d="M{MARGIN - 4},{SIZE // 2} H{SIZE - MARGIN + 4}" stroke="#b8bec7" stroke-width="3"
        fill="none"/>
  <path d="{square_path()}" stroke="#d62828" stroke-width="8" fill="none"
        stroke-linejoin="round" stroke-linecap="round"/>
  <path d="{series_path()}" stroke="#1a8f2e" stroke-width="4.5" fill="none"
        stroke-linejoin="round" stroke-linecap="round"/>
</svg>
"""
    out = pathlib.Path(__file__).with_name("orvelta.svg")
    out.write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
