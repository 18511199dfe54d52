#!/bin/sh
# Runs a command and passes only when it fails as it should: a non-zero exit code, and a line of
# its output that matches the extended regular expression in DEVE_DIRE. It holds the test
# runner (tutti_eseguiti.sh) to failing a test program that ends early. Without DEVE_DIRE, a
# listing (--gtest_list_tests, as test discovery asks) is run as it is.
#
#   DEVE_DIRE=REGEX deve_fallire.sh COMMAND [ARG...]
set -u

if [ -z "${DEVE_DIRE:-}" ]; then
    for arg in "$@"; do
        [ "$arg" = --gtest_list_tests ] && exec "$@"
    done
fi
if [ $# -lt 1 ] || [ -z "${DEVE_DIRE:-}" ]; then
    echo "usage: DEVE_DIRE=REGEX $0 COMMAND [ARG...]" >&2
    exit 2
fi

uscita=$(mktemp) || exit 2
trap 'rm -f "$uscita"' EXIT
{
    "$@"
    echo "deve_fallire: exit code $?"
} 2>&1 | tee "$uscita"
codice=$(sed -n 's/^deve_fallire: exit code \([0-9]*\)$/\1/p' "$uscita" | tail -n 1)
if [ "${codice:-0}" -eq 0 ]; then
    echo "deve_fallire: the command passed, and it should have failed"
    exit 1
fi
if ! grep -Eq -e "$DEVE_DIRE" "$uscita"; then
    echo "deve_fallire: the command failed, but no line of its output says: $DEVE_DIRE"
    exit 1
fi
echo "deve_fallire: failed as it should"
exit 0
