# The common start of the command-line test scripts, sourced by each: the program under test
# (the script's first argument), a work folder removed on exit, and the pass and fail counts.
set -u
cli="$(realpath "$1")"
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
passed=0
failed=0

# check_case STATUS PATTERN LABEL COMMAND…: runs COMMAND in the work folder and counts a pass
# when it exits with STATUS and its output (stdout and stderr together) matches PATTERN.
check_case() {
  local status=$1 pattern=$2 label=$3
  shift 3
  local output actual
  output=$(cd "$workdir" && "$@" 2>&1)
  actual=$?
  if [[ $actual -eq $status ]] && grep -Eq -- "$pattern" <<<"$output"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $label"
    echo "  expected status $status and /$pattern/, got status $actual:"
    sed 's/^/    /' <<<"$output" | head -20
  fi
}
