#!/bin/sh
# Fails when the build or the tests lean on a Debian package that the Makefile's PACKAGES does not
# name: such a file is on this machine only because something else pulled it in, and a fresh
# Debian 12 that installs PACKAGES alone cannot build or pass without it.
#
#   pacchetti_nominati.sh BUILD_DIR PACKAGE...
#
# Run after the build, in the environment the tests run in (their HOME and XDG folders), since the
# user's font configuration can change which font file a family gives.
#
# What is checked, and whose package must be named (dpkg -S says whose a file is; a symlink and the
# file it leads to are both checked):
# - headers: every header the compiler read from outside the source and build trees (the compiler's
#   dependency files), that is every header folder of the CMake cache as far as the build uses it.
#   The package must be named; only the compiler's own headers (C and C++ libraries, kernel headers:
#   what g++ depends on) count as g++. A folder the cache records but no compile reads (FindX11 keeps
#   every X extension the machine has) is not used and not checked.
# - libraries: every library on a link line, which covers each library of the cache the build links
#   and the ones Qt's targets bring. The package must be named or be a direct dependency of a named
#   one (Qt's libGLX.so is in libglx-dev, which qt6-base-dev depends on; libXi.so for XTest in
#   libxi-dev, which libxtst-dev depends on); the file a development symlink leads to may also be in
#   a package the symlink's package depends on (libpng.so -> libpng16.so.16 of libpng16-16).
# - fonts: the file fontconfig gives for each family the windows, the renderer and the tests ask for,
#   in its four styles, and for the generic families it falls back to for an unknown family or a
#   missing glyph (an italic that falls back to DejaVu Sans takes DejaVu Sans Oblique, which only
#   fonts-dejavu-extra has; without it the upright face is slanted and every pixel moves). The
#   package must be named.
# - programs: the ones the tests start (ffmpeg, Xvfb, openbox, mount) and fc-match. The package
#   must be named.
set -u

if [ $# -lt 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR PACKAGE... (after the build: BUILD_DIR/CMakeCache.txt)" >&2
    exit 2
fi
build=$(cd "$1" && pwd -P)
cache=$build/CMakeCache.txt
# The project's own trees by every path that reaches them: the compiler's files name them as
# CMake was given them, which may go through a symbolic link (a linked home or checkout), and
# the same files by their physical path are the project's too.
radici=$(
    for radice in "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")" \
        "$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")" \
        "$(cd "$1" && pwd)" "$build" "$(cd "$(dirname "$0")/.." && pwd)"; do
        [ -n "$radice" ] || continue
        echo "$radice"
        realpath -m "$radice"
    done | sort -u
)
shift
nominati=" $(echo "$*" | tr -s ' \t' '  ' | sed 's/:[a-z0-9]*//g') "

# The families asked for: the project's default text font and the windows' fonts with the
# substitutes the controls install, the families the tests name, and fontconfig's generic ones.
famiglie='Arial
Calibri
Verdana
Tahoma
Courier New
Carlito
Liberation Sans
Liberation Mono
DejaVu Sans
DejaVu Sans Mono
DejaVu Serif
sans-serif
serif
monospace'
stili=': :bold :italic :bold:italic'
# The programs the tests start, and this check's own.
programmi='ffmpeg ffprobe Xvfb openbox mount fc-match'

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Installed packages and their dependencies: a line "package dep dep ..." each, versions,
# architectures and the "|" of alternatives taken away (every alternative counts).
dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\n' |
    awk -F'\t' '$2 ~ /^ii/ {
        n = split($3, d, /[,|]/); riga = $1
        for (i = 1; i <= n; i++) {
            p = d[i]; sub(/^ +/, "", p); sub(/[ (].*/, "", p); sub(/:.*/, "", p)
            if (p != "") riga = riga " " p
        }
        print riga
    }' >"$tmp/dipendenze"

# The named packages and their direct dependencies (for libraries); the compiler's own packages,
# everything g++ depends on (for headers).
awk -v nominati="$nominati" '
    BEGIN { n = split(nominati, v, " "); for (i = 1; i <= n; i++) nom[v[i]] = 1 }
    { dip[$1] = $0 }
    END {
        for (p in nom) {
            print p > "'"$tmp"'/librerie"
            if (p in dip) { m = split(dip[p], d, " "); for (i = 2; i <= m; i++) print d[i] > "'"$tmp"'/librerie" }
        }
        n = 0
        if ("g++" in nom) { coda[1] = "g++"; visto["g++"] = 1; n = 1 }
        for (k = 1; k <= n; k++) {
            if (!(coda[k] in dip)) continue
            m = split(dip[coda[k]], d, " ")
            for (i = 2; i <= m; i++) if ((d[i] in dip) && !(d[i] in visto)) { visto[d[i]] = 1; coda[++n] = d[i] }
        }
        for (k = 1; k <= n; k++) print coda[k] > "'"$tmp"'/compilatore"
    }' "$tmp/dipendenze"
touch "$tmp/librerie" "$tmp/compilatore"

# The files to check, "kind<TAB>path" a line.
dep=$(find "$build" -name '*.o.d' | head -n 1)
if [ -z "$dep" ]; then
    echo "pacchetti_nominati: no dependency file of the compiler in $build: build first" >&2
    exit 2
fi
echo "$radici" >"$tmp/radici"
# Leaves out the paths under one of the project's trees.
fuori_dal_progetto() {
    awk -v radici="$tmp/radici" '
        BEGIN { while ((getline r <radici) > 0) if (r != "") radice[++n] = r "/" }
        { for (i = 1; i <= n; i++) if (index($0, radice[i]) == 1) next; print }'
}
find "$build" -name '*.o.d' -exec cat {} + | tr ' \\' '\n\n' | grep '^/' | sed 's/:$//' |
    fuori_dal_progetto | sort -u | sed 's/^/header\t/' >"$tmp/file"
find "$build" -name link.txt -exec cat {} + | tr ' ' '\n' | grep -E '^/.*\.(so|a)(\.[0-9]+)*$' |
    fuori_dal_progetto | sort -u | sed 's/^/library\t/' >>"$tmp/file"
errori=0
for programma in $programmi; do
    percorso=$(command -v "$programma") || {
        echo "pacchetti_nominati: program $programma is missing"
        errori=$((errori + 1))
        continue
    }
    printf 'program\t%s\n' "$percorso" >>"$tmp/file"
done
[ "$errori" -eq 0 ] || exit 1
echo "$famiglie" | while IFS= read -r famiglia; do
    for stile in $stili; do
        stile=${stile#:}
        fc-match -f '%{file}\n' "$famiglia${stile:+:$stile}"
    done
done | sort -u | sed 's/^/font\t/' >>"$tmp/file"

# Each file by its plain path (a header may be named through "..") and the file it leads to.
cut -f1 "$tmp/file" >"$tmp/tipi"
cut -f2 "$tmp/file" | xargs realpath -s -m >"$tmp/semplici"
xargs realpath -m <"$tmp/semplici" | paste "$tmp/tipi" "$tmp/semplici" - >"$tmp/coppie"

# Whose each file is, in one query: "path<TAB>package,package" a line. dpkg knows a file of the
# merged /usr by the path its package installed it under, so the other spelling is asked too.
cut -f2,3 "$tmp/coppie" | tr '\t' '\n' | sort -u | awk '
    { print }
    /^\/usr\/(s?bin|lib(32|64|x32)?)\// { print substr($0, 5) }
    /^\/(s?bin|lib(32|64|x32)?)\// { print "/usr" $0 }' >"$tmp/domande"
xargs dpkg-query -S <"$tmp/domande" 2>/dev/null | grep -v '^diversion by' |
    awk '{ i = index($0, ": /"); print substr($0, i + 2) "\t" substr($0, 1, i - 1) }' |
    sed 's/:[a-z0-9]*,/,/g; s/:[a-z0-9]*$//; s/, /,/g' >"$tmp/proprietari"

for p in $nominati; do echo "$p"; done >"$tmp/nominati"
awk -F'\t' -v t="$tmp" '
    function proprietari(f,    a) {
        if (f in pr) return pr[f]
        if (f ~ /^\/usr\/(s?bin|lib(32|64|x32)?)\//) a = substr(f, 5)
        else if (f ~ /^\/(s?bin|lib(32|64|x32)?)\//) a = "/usr" f
        return (a in pr) ? pr[a] : ""
    }
    # True when one of the owners is in the set s ("header", "library", "font") or, given, a
    # dependency of one of the packages in da.
    function ammesso(chi, s, da,    n, v, i, m, w, j) {
        n = split(chi, v, ",")
        for (i = 1; i <= n; i++) {
            if ((s, v[i]) in ok) return 1
            if (da != "") {
                m = split(da, w, ",")
                for (j = 1; j <= m; j++) if (index(" " dip[w[j]] " ", " " v[i] " ")) return 1
            }
        }
        return 0
    }
    function esamina(tipo, cosa, chi, da) {
        if (chi == "") { print "pacchetti_nominati: " tipo " " cosa " belongs to no package"; return 1 }
        if (ammesso(chi, tipo, da)) return 0
        print "pacchetti_nominati: " tipo " " cosa " belongs to " chi ", which PACKAGES does not name"
        return 1
    }
    FILENAME == t "/proprietari" { pr[$1] = $2; next }
    FILENAME == t "/dipendenze" { k = $0; sub(/ .*/, "", k); d = $0; sub(/^[^ ]*/, "", d); dip[k] = d; next }
    FILENAME == t "/nominati" { ok["header", $1] = ok["library", $1] = ok["font", $1] = ok["program", $1] = 1; next }
    FILENAME == t "/librerie" { ok["library", $1] = 1; next }
    FILENAME == t "/compilatore" { ok["header", $1] = 1; next }
    {
        tipo = $1; file = $2; vero = $3; chi = proprietari(file)
        sbagliato = esamina(tipo, file, chi, "")
        errori += sbagliato
        # A development symlink may lead to the runtime package it depends on.
        if (vero != file && !sbagliato)
            errori += esamina(tipo, file " (leads to " vero ")", proprietari(vero), tipo == "library" ? chi : "")
        ++visti
    }
    END {
        if (errori) { print "pacchetti_nominati: " errori " file(s) from packages the Makefile'"'"'s PACKAGES does not name"; exit 1 }
        print "pacchetti_nominati: " visti " headers, libraries, fonts and programs, all from named packages"
    }' "$tmp/proprietari" "$tmp/dipendenze" "$tmp/nominati" "$tmp/librerie" "$tmp/compilatore" "$tmp/coppie"
