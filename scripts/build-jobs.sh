#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one a core, but no more than one
# per 1.5 GB of available memory, since the reference-table tests take about 1 GB each to compile.
cores=$(nproc)
mem_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$((mem_kb / 1500000))
jobs=$((cores < by_memory ? cores : by_memory))
echo $((jobs < 1 ? 1 : jobs))
