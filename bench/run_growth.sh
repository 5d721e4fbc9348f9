#!/usr/bin/env bash
# Growth benchmark of the whole program: builds the release program, generates
# watersheds of 1,000, 5,000 and 20,000 HRUs (daily and 60-minute sub-daily)
# from the sample watershed, runs each and prints the instructions per
# HRU-day (callgrind) and the simulated last-level misses per HRU-day (its
# cache simulation with a fixed 2 MiB last level), HRU-days per second, peak
# memory per HRU and the growth exponents of time and memory against the number of HRUs, the share
# of start-up, and checks the budgets of the whole model (growth.py); exit
# status 1 when one is missed.  --history bench/history.md keeps the report.
#   bench/run_growth.sh [--sizes 1000,5000,20000] [--years 3] [--repeats 3] [--cpu C]
#                       [--shapes side,chain,few] [--no-instructions] [--no-misses]
# Each case is the best of the repeats, taken in rounds over the sizes; --cpu
# keeps every run on one processor.
# The start-up of day-late command orders (the add and route commands
# reversed) against list order: python3 bench/growth.py startup
# build/release/okavsim build/growth [--sizes 1000,4000] [--shapes side,chain].
# Not part of the test suite: it takes a while (callgrind with its cache
# simulation about 150 times a run; the instruction and miss counts do not vary
# with the machine's load, the times do).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -DOKAV_VARIANT=release -DOKAV_TESTS=OFF > /dev/null
cmake --build build/release -j3 --target okavsim > /dev/null
python3 bench/growth.py run build/release/okavsim build/growth "$@"
