#!/usr/bin/env bash
# Checks what a plug-in DLL imports and exports: exactly the eight host
# functions from ScriptHookV.dll under the host's exported names, otherwise
# only DLLs that Windows itself ships (KERNEL32, USER32 and the system C
# runtime), and no export of its own. The host's names are read from the
# .def that makes the plug-in's import library (lines "symbol == exported
# name"), so they are written in one place only.
# Usage: check-imports.sh OBJDUMP HOST_DEF FILE
set -euo pipefail
usage="usage: check-imports.sh OBJDUMP HOST_DEF FILE"
objdump=${1:?$usage}
def=${2:?$usage}
dll=${3:?$usage}

expected_host=$(sed -n 's/^[[:space:]]*[A-Za-z_][A-Za-z0-9_]*[[:space:]]*==[[:space:]]*\([^[:space:]]*\).*$/\1/p' "$def" | sort)
if [ -z "$expected_host" ]; then
    echo "FAIL: $def names no host function (\"symbol == exported name\")"
    exit 1
fi

dump=$("$objdump" -p "$dll")

dlls=$(sed -n 's/^[ \t]*DLL Name: //p' <<<"$dump" | tr '[:upper:]' '[:lower:]' | sort)
host=$(awk '
    /^[ \t]*DLL Name:/ { inHost = ($3 == "ScriptHookV.dll"); next }
    inHost && NF == 0 { inHost = 0 }
    inHost && $1 ~ /^[0-9a-f]+$/ && NF == 3 { print $3 }' <<<"$dump" | sort)
# What counts is the entries of the export address table that lead somewhere,
# which objdump lists one a line ("[ n] +base[ m] RVA"): GNU ld gives a DLL
# that marks no export an empty table, and lld starts the table at ordinal 0
# with an unused first slot, so the table's size ("Number in:") would count
# one export too many.
exports=$(awk '/^Export Address Table -- Ordinal Base/ { table = 1; next }
               table && NF == 0 { exit }
               table && /\+base\[/ { count++ }
               END { print count + 0 }' <<<"$dump")

failed=0
if [ "$host" != "$expected_host" ]; then
    echo "FAIL: ScriptHookV.dll imports differ from the host's eight exports:"
    diff <(printf '%s\n' "$expected_host") <(printf '%s\n' "$host") || true
    failed=1
fi
for name in $dlls; do
    case "$name" in
        scripthookv.dll|kernel32.dll|user32.dll|msvcrt.dll) ;;
        *) echo "FAIL: imports $name, which Windows does not ship"; failed=1 ;;
    esac
done
for name in scripthookv.dll kernel32.dll user32.dll; do
    grep -qx "$name" <<<"$dlls" || { echo "FAIL: no imports from $name"; failed=1; }
done
if [ "$exports" -ne 0 ]; then
    echo "FAIL: exports $exports functions; a plug-in exports none"
    failed=1
fi
if [ "$failed" -eq 0 ]; then
    echo "imports of $(basename "$dll"): ok ($(tr '\n' ' ' <<<"$dlls")), no exports"
fi
exit "$failed"
