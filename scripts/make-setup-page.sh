#!/usr/bin/env bash
# Assembles Tallowmark-setup.html: the page's HTML with its style sheet and
# scripts inlined, the engine (WebAssembly), the eleven battery images and
# the sample settings embedded as base64, so that the one file works offline.
#   make-setup-page.sh OUTPUT ENGINE_WASM PAGE_FOLDER IMAGES_FOLDER SAMPLE_XML VERSION
set -euo pipefail
output=${1:?usage: make-setup-page.sh OUTPUT ENGINE_WASM PAGE_FOLDER IMAGES_FOLDER SAMPLE_XML VERSION}
engine=${2:?}
page=${3:?}
images=${4:?}
sample=${5:?}
version=${6:?}

images_json="{"
separator=""
for percent in 05 10 20 30 40 50 60 70 80 90 100; do
    images_json+="$separator\"$percent\": \"data:image/png;base64,$(base64 -w0 "$images/battery-$percent.png")\""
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
            cat "$page/$name"
            ;;
        *@@engine@@*) printf '%s%s%s\n' "${line%%@@engine@@*}" "$(base64 -w0 "$engine")" "${line#*@@engine@@}" ;;
        *@@images@@*) printf '%s%s%s\n' "${line%%@@images@@*}" "$images_json" "${line#*@@images@@}" ;;
        *@@sample@@*) printf '%s%s%s\n' "${line%%@@sample@@*}" "$(base64 -w0 "$sample")" "${line#*@@sample@@}" ;;
        *@@version@@*) printf '%s%s%s\n' "${line%%@@version@@*}" "$version" "${line#*@@version@@}" ;;
        *) printf '%s\n' "$line" ;;
    esac
done <"$page/page.html" >"$output.tmp"
mv "$output.tmp" "$output"
echo "setup page: $(stat -c %s "$output") bytes"
