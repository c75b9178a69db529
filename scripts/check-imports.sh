#!/usr/bin/env bash
# Checks what Tallowmark.asi imports: exactly the eight host functions from
# ScriptHookV.dll under the host's exported names, and otherwise only DLLs
# that Windows itself ships (KERNEL32, USER32 and the system C runtime).
set -euo pipefail
asi=${1:?usage: check-imports.sh Tallowmark.asi}
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

dump=$("$objdump" -p "$asi")

dlls=$(printf '%s\n' "$dump" | sed -n 's/^[ \t]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort)
host=$(printf '%s\n' "$dump" | awk '
    /^[ \t]*DLL Name:/ { inHost = ($3 == "ScriptHookV.dll"); next }
    inHost && NF == 0 { inHost = 0 }
    inHost && $1 ~ /^[0-9a-f]+$/ && NF == 3 { print $3 }' | sort)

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
for dll in $dlls; do
    case "$dll" in
        scripthookv.dll|kernel32.dll|user32.dll|msvcrt.dll) ;;
        *) echo "FAIL: imports $dll, which Windows does not ship"; failed=1 ;;
    esac
done
for dll in scripthookv.dll kernel32.dll user32.dll; do
    grep -qx "$dll" <<<"$dlls" || { echo "FAIL: no imports from $dll"; failed=1; }
done
if printf '%s\n' "$dump" | grep -q 'Export Address Table'; then
    echo "FAIL: the plug-in exports functions; it should export none"
    failed=1
fi
if [ "$failed" -eq 0 ]; then
    echo "imports of $(basename "$asi"): ok ($(printf '%s\n' "$dlls" | tr '\n' ' '))"
fi
exit "$failed"
