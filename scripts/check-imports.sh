#!/usr/bin/env bash
# Checks what a plug-in DLL imports and exports: exactly the eight host
# functions from ScriptHookV.dll under the host's exported names, otherwise
# only DLLs that Windows itself ships (KERNEL32, USER32 and the system C
# runtime), and no export of its own.
# Usage: check-imports.sh OBJDUMP FILE
set -euo pipefail
objdump=${1:?usage: check-imports.sh OBJDUMP FILE}
dll=${2:?usage: check-imports.sh OBJDUMP FILE}

dump=$("$objdump" -p "$dll")

dlls=$(sed -n 's/^[ \t]*DLL Name: //p' <<<"$dump" | tr '[:upper:]' '[:lower:]' | sort)
host=$(awk '
    /^[ \t]*DLL Name:/ { inHost = ($3 == "ScriptHookV.dll"); next }
    inHost && NF == 0 { inHost = 0 }
    inHost && $1 ~ /^[0-9a-f]+$/ && NF == 3 { print $3 }' <<<"$dump" | sort)
# Every DLL that marks no export still has an empty export directory; what
# counts is the number of entries in its address table ("Number in:").
exports=$(awk '/^Number in:/ { numbers = 1; next }
               numbers && /Export Address Table/ { print $NF; exit }' <<<"$dump")
exports=$((16#${exports:-0}))

expected_host=$(sort <<'NAMES'
?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z
?scriptUnregister@@YAXP6AXXZ@Z
?scriptWait@@YAXK@Z
?createTexture@@YAHPEBD@Z
?drawTexture@@YAXHHHHMMMMMMMMMMMM@Z
?nativeInit@@YAX_K@Z
?nativePush64@@YAX_K@Z
?nativeCall@@YAPEA_KXZ
NAMES
)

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
