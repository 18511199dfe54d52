#!/bin/sh
# Holds pacchetti_nominati.sh to taking the project's files as the project's whatever path
# reaches them. From a checkout reached through a symbolic link CMake names the project's files
# by the linked path, and the build folder may be reached through a link of its own. A small
# build folder stands in for the real one: its compiler files name files of the source and build
# trees by their linked and physical paths, a system header, and one file of no package outside
# the project, which alone must be reported.
#
#   prova_pacchetti_nominati.sh
set -u

sorgente=$(cd "$(dirname "$0")/.." && pwd -P)
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
ln -s "$sorgente" "$tmp/collegata"
mkdir -p "$tmp/vera/CMakeFiles/prova.dir" "$tmp/altrove"
ln -s vera "$tmp/build"
: >"$tmp/altrove/Estraneo.h"
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_CACHEFILE_DIR:INTERNAL=%s\n' "$tmp/collegata" "$tmp/build" \
    >"$tmp/vera/CMakeCache.txt"
cat >"$tmp/vera/CMakeFiles/prova.dir/Prova.cpp.o.d" <<FINE
CMakeFiles/prova.dir/Prova.cpp.o: $tmp/collegata/src/platform/FileTesto.cpp \\
 $tmp/collegata/src/platform/FileTesto.h $sorgente/src/platform/FileRegolare.h \\
 $tmp/build/generated/VersioneBuild.h $tmp/vera/generated/VersioneBuild.h \\
 $tmp/collegata/build/../src/platform/FileProprio.h \\
 /usr/include/stdio.h $tmp/altrove/Estraneo.h
FINE

# Every installed package is named, so only files of no package are reported; the fonts are
# those of a fresh home, as in make test.
pacchetti=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 ~ /^ii/ { print $2 }')
mkdir "$tmp/casa"
# From the linked checkout, as make test runs it there.
cd "$tmp/collegata" || exit 2
# shellcheck disable=SC2086
HOME=$tmp/casa XDG_CONFIG_HOME=$tmp/casa/.config XDG_CACHE_HOME=$tmp/casa/.cache XDG_DATA_HOME=$tmp/casa/.local/share \
    sh tools/pacchetti_nominati.sh "$tmp/build" $pacchetti >"$tmp/uscita" 2>&1
codice=$?
cat "$tmp/uscita"
atteso="pacchetti_nominati: header $tmp/altrove/Estraneo.h belongs to no package"
segnalati=$(grep -c 'belongs to' "$tmp/uscita")
if [ "$codice" -ne 1 ] || [ "$segnalati" -ne 1 ] || ! grep -qxF "$atteso" "$tmp/uscita"; then
    echo "prova_pacchetti_nominati: the check should fail for the one file of no package, and for it alone (exit code $codice, $segnalati reported)"
    exit 1
fi
echo "prova_pacchetti_nominati: only the file of no package outside the project was reported"
