#!/bin/sh
# Fails when a test of the build's CTest runs a program of the build other than through
# tutti_eseguiti.sh, directly or with deve_fallire.sh before it: such a test would pass a test
# program that ends early with 0. The corpus replays are no GoogleTest programs, their own main
# gives the verdict; tests of scripts run no program of the build.
#
#   tutti_controllati.sh BUILD_DIR
set -u

if [ $# -ne 1 ] || [ ! -f "$1/CTestTestfile.cmake" ]; then
    echo "usage: $0 BUILD_DIR (a build folder with its tests)" >&2
    exit 2
fi
elenco=$(mktemp) || exit 2
trap 'rm -f "$elenco"' EXIT
ctest --test-dir "$1" -N -V >"$elenco" 2>&1 || {
    cat "$elenco"
    echo "tutti_controllati: ctest could not list the tests"
    exit 1
}
awk -v bin="$(cd "$1" && pwd)/bin/" '
    /^[0-9]+: Test command: / { comando = $0; sub(/^[0-9]+: Test command: /, "", comando); next }
    /^ +Test +#[0-9]+: / {
        nome = $0; sub(/^ +Test +#[0-9]+: /, "", nome); ++tutti
        if (index(comando, bin) == 0 || comando ~ /\/riproduci_[^\/"]*"/) next
        if (comando ~ /^[^ ]*sh "[^"]*\/tests\/common\/(deve_fallire\.sh" "sh" "[^"]*\/tests\/common\/)?tutti_eseguiti\.sh" /) {
            ++controllati; next
        }
        print "tutti_controllati: " nome " runs without tutti_eseguiti.sh: " comando
        ++fuori
    }
    END {
        if (fuori || !controllati) { print "tutti_controllati: " fuori + 0 " of " tutti + 0 " tests run unchecked"; exit 1 }
        print "tutti_controllati: " controllati " of " tutti " tests go through tutti_eseguiti.sh, the rest are corpus replays and scripts"
    }' "$elenco"
