#!/bin/sh
# Runs a GoogleTest program for CTest and passes only when every test it was to run ran and
# passed. A program that ends early with 0 (an _exit of code under test, a forced end) must not
# read as a pass, whatever the program's own main does:
# - GoogleTest removes the file named by TEST_PREMATURE_EXIT_FILE when its run ends normally. The
#   file is made here before the start, so it is left behind also by a program that never got to
#   its tests.
# - The tests that ended ("[       OK ]", "[  FAILED  ]", "[  SKIPPED ]") are counted against the
#   tests the filter selects (a name, or the program's own listing) times --gtest_repeat. A child
#   copy of the program that ends normally removes the same file; the count still sees the parent.
#
#   tutti_eseguiti.sh PROGRAM [ARG...]
#
# The program's output passes through as it comes. A listing (--gtest_list_tests, as test
# discovery asks) gets only the first check, and its output is left as it is.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARG...]" >&2
    exit 2
fi
nome=${1##*/}

cartella=$(mktemp -d) || exit 2
trap 'rm -rf "$cartella"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
TEST_PREMATURE_EXIT_FILE=$cartella/uscita_prematura
export TEST_PREMATURE_EXIT_FILE
# The count needs the time beside each ended test.
GTEST_PRINT_TIME=1
export GTEST_PRINT_TIME

elenco=0
filtro=${GTEST_FILTER:-*}
giri=${GTEST_REPEAT:-1}
disabilitati=${GTEST_ALSO_RUN_DISABLED_TESTS:-0}
for arg in "$@"; do
    case $arg in
        --gtest_list_tests) elenco=1 ;;
        --gtest_filter=*) filtro=${arg#--gtest_filter=} ;;
        --gtest_repeat=*) giri=${arg#--gtest_repeat=} ;;
        --gtest_also_run_disabled_tests | --gtest_also_run_disabled_tests=1) disabilitati=1 ;;
        --gtest_also_run_disabled_tests=0) disabilitati=0 ;;
    esac
done

# Says why the program's end is not a pass, and gives the exit code to end with.
codice_di() {
    if [ "$1" -gt 128 ]; then
        echo "tutti_eseguiti: $nome was ended by signal $(($1 - 128))"
    fi
    [ "$1" -ne 0 ] && return "$1"
    return 1
}

: >"$TEST_PREMATURE_EXIT_FILE" || exit 2
if [ "$elenco" -eq 1 ]; then
    "$@"
    codice=$?
    if [ -e "$TEST_PREMATURE_EXIT_FILE" ]; then
        echo "tutti_eseguiti: $nome ended (exit code $codice) before it listed its tests" >&2
        [ "$codice" -ne 0 ] && exit "$codice"
        exit 1
    fi
    exit "$codice"
fi

case $giri in
    '' | *[!0-9]* | 0)
        echo "tutti_eseguiti: $nome: a run of --gtest_repeat=$giri cannot be checked"
        exit 2
        ;;
esac

# The tests the filter selects, "Suite.Name" a line. A filter that names one test needs no listing.
case $filtro in
    *[*?:-]* | '')
        "$1" --gtest_list_tests --gtest_filter="$filtro" >"$cartella/elenco"
        codice=$?
        if [ "$codice" -ne 0 ] || [ -e "$TEST_PREMATURE_EXIT_FILE" ]; then
            echo "tutti_eseguiti: $nome could not list its tests (exit code $codice)"
            cat "$cartella/elenco"
            [ "$codice" -ne 0 ] && exit "$codice"
            exit 1
        fi
        # A listing names the disabled tests too; they run only when asked for.
        awk -v disabilitati="$disabilitati" '
            /^[^ ]/ { suite = $1; sub(/\.$/, "", suite); next }
            /^  [^ ]/ {
                if (!disabilitati && (suite ~ /(^|\/)DISABLED_/ || $1 ~ /(^|\/)DISABLED_/)) next
                print suite "." $1
            }' "$cartella/elenco" >"$cartella/attesi"
        : >"$TEST_PREMATURE_EXIT_FILE" || exit 2
        ;;
    *)
        echo "$filtro" >"$cartella/attesi"
        ;;
esac
attesi=$(($(wc -l <"$cartella/attesi") * giri))

# The output is read as it passes, so a run that ctest stops for its time still shows it all.
{
    "$@"
    echo $? >"$cartella/codice"
} 2>&1 | tee "$cartella/uscita"
codice=$(cat "$cartella/codice" 2>/dev/null) || codice=1

# Only the ends of the tests that were to run count: a child's output quoted in a failure names
# other tests. The last one that started and never ended is the one that was running.
# A line of the program's may run into one of GoogleTest's: its marks are looked for anywhere.
esito=$(awk '
    FILENAME == ARGV[1] { atteso[$0] = 1; next }
    match($0, /\[ RUN      \] [^ ]+$/) { corrente = substr($0, RSTART + 13); next }
    match($0, /\[ +(OK|FAILED|SKIPPED) +\] [^ ,]+(, where .*)? \([0-9]+ ms\)$/) {
        nome = substr($0, RSTART + 13); sub(/[ ,].*/, "", nome)
        if (nome in atteso) ++finiti
        if (nome == corrente) corrente = ""
    }
    END { print finiti + 0, corrente }' "$cartella/attesi" "$cartella/uscita")
finiti=${esito%% *}
inCorso=${esito#* }

errore=0
if [ -e "$TEST_PREMATURE_EXIT_FILE" ]; then
    echo "tutti_eseguiti: $nome ended (exit code $codice) before its tests were done"
    errore=1
fi
if [ "$finiti" -ne "$attesi" ]; then
    echo "tutti_eseguiti: $nome ran $finiti of the $attesi tests it was to run (exit code $codice)"
    errore=1
fi
if [ -n "$inCorso" ]; then
    echo "tutti_eseguiti: the test running at the end: $inCorso"
fi
if [ "$errore" -ne 0 ] || [ "$codice" -ne 0 ]; then
    codice_di "$codice"
    exit $?
fi
exit 0
