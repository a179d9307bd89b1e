# The common start of the command-line test scripts, sourced by each: the program under test
# (the script's first argument), a work folder removed on exit, and the pass and fail counts.
set -u
cli="$(realpath "$1")"
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
passed=0
failed=0
