#!/usr/bin/env bash
# Assembles Tallowmark-setup.html: the page's HTML with its style sheet and
# scripts inlined, the engine (WebAssembly), the battery images and the
# sample settings embedded as base64, so that the one file works offline.
#   assemble-page.sh OUTPUT PAGE_HTML ENGINE_WASM SAMPLE_XML VERSION IMAGE...
# Files named by @@include@@ markers are read beside PAGE_HTML.
set -euo pipefail
usage="usage: assemble-page.sh OUTPUT PAGE_HTML ENGINE_WASM SAMPLE_XML VERSION IMAGE..."
output=${1:?$usage}
html=${2:?$usage}
engine=${3:?$usage}
sample=${4:?$usage}
version=${5:?$usage}
shift 5
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
folder=$(dirname "$html")

# The images by the percentage in their names: battery-05.png is "05".
images_json="{"
separator=""
for image in "$@"; do
    percent=$(basename "$image" .png)
    percent=${percent#battery-}
    images_json+="$separator\"$percent\": \"data:image/png;base64,$(base64 -w0 "$image")\""
    separator=", "
done
images_json+="}"

# Every marker stands alone or inside one line; the files it names are
# inlined as they are.
while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
        *@@include\ *@@*)
            name=${line#*@@include }
            name=${name%%@@*}
            cat "$folder/$name"
            ;;
        *@@engine@@*) printf '%s%s%s\n' "${line%%@@engine@@*}" "$(base64 -w0 "$engine")" "${line#*@@engine@@}" ;;
        *@@images@@*) printf '%s%s%s\n' "${line%%@@images@@*}" "$images_json" "${line#*@@images@@}" ;;
        *@@sample@@*) printf '%s%s%s\n' "${line%%@@sample@@*}" "$(base64 -w0 "$sample")" "${line#*@@sample@@}" ;;
        *@@version@@*) printf '%s%s%s\n' "${line%%@@version@@*}" "$version" "${line#*@@version@@}" ;;
        *) printf '%s\n' "$line" ;;
    esac
done <"$html" >"$output.tmp"
mv "$output.tmp" "$output"
echo "setup page: $(stat -c %s "$output") bytes"
