#!/usr/bin/env python3
"""Prints the mpmath reference rows written into the special-function tests (run by hand).

BesselZerosTest.cpp: the ExactZero table; OrthplTest.cpp: the LaguerreCase table. The tests
never call this script: its output was pasted into them.

Usage: python3 reference_values.py  (needs mpmath 1.3)
"""
import mpmath

mpmath.mp.dps = 30
ZEROS = [(0.7, 50, 0), (0, 1, 0), (0, 1000, 0), (2.5, 7, 0), (50, 3, 0), (0.7, 1000, 0),
         (2, 2, 1), (0.7, 50, 1), (10.3, 100, 1)]
for nu, k, derivative in ZEROS:
    zero = mpmath.besseljzero(nu, k, derivative=derivative)
    flag = "true" if derivative else "false"
    print(f"ExactZero{{{nu}, {k}, {flag}, {mpmath.nstr(zero, 25)}L}},")

mpmath.mp.dps = 40
for x in ["1e-9", "1e-6", "1e-4", "1e-3", "0.01"]:
    value = mpmath.laguerre(10000, 0, mpmath.mpf(x))
    print(f"LaguerreCase{{{x}L, {mpmath.nstr(value, 25)}L}},")
