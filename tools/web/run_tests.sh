#!/usr/bin/env bash
# Runs the web build's tests: the headless test folders compiled to wasm, under node (tests
# that cannot run there are skipped by name, each with its reason, in tests/web/node_skips.txt),
# then the browser test in Debian's chromium (tests/web/browser_test.js).
#   tools/web/run_tests.sh BUILD_WEB_DIR JOBS
set -euo pipefail
out=$1 jobs=${2:-2}
here=$(cd "$(dirname "$0")/../.." && pwd)
skips=$(grep -v '^#' "$here/tests/web/node_skips.txt" | awk 'NF {print $1}' | paste -sd: -)
echo "== web: test folders under node (skipped: ${skips:-none}) =="
logs=$out/test-logs
mkdir -p "$logs"
status=0
# Node 20 runs emscripten 3.1.6's output only without its own fetch.
ls "$out"/cmake/test_*.js | xargs -P "$jobs" -I{} sh -c \
  'name=$(basename {} .js); if node --no-experimental-fetch {} --gtest_brief=1 --gtest_filter="-'"$skips"'" \
     >"'"$logs"'/$name.log" 2>&1; then echo "$name: $(grep -o "PASSED.*" "'"$logs"'/$name.log" | tail -1)"; \
   else echo "$name: FAILED"; cat "'"$logs"'/$name.log"; exit 1; fi' || status=1
[ $status -eq 0 ] || { echo "web: node tests failed"; exit 1; }

echo "== web: browser test in chromium =="
(cd "$here/tests/web" && { [ -d node_modules/puppeteer-core ] && cmp -s package-lock.json node_modules/.package-lock.json; } ||
   npm ci --no-audit --no-fund --loglevel=error >/dev/null)
desktop=${QUARTET_DESKTOP:-$here/build/dev/quartet}
exec node "$here/tests/web/browser_test.js" "$out/site" "$desktop"
