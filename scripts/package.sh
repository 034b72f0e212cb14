#!/usr/bin/env bash
# Makes the release package: a zip for 64-bit Windows with both exes, the help page, README and
# LICENSE, plus its SHA-256 checksum file, in build/package/. Fails when an exe imports a DLL that
# is not part of Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh windows

version=$(sed -n 's/^project(Quillbox VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=build/package
stage=$out/quillbox-$version-win64
rm -rf "$out"
mkdir -p "$stage"

exe=build/windows/app/quillbox.exe
cli=build/windows/cli/quillbox-cli.exe
help=$(dirname "$exe")/quillbox.html
for f in "$exe" "$cli" "$help"; do
  [ -f "$f" ] || { echo "package: missing $f" >&2; exit 1; }
done
x86_64-w64-mingw32-strip -o "$stage/quillbox.exe" "$exe"
x86_64-w64-mingw32-strip -o "$stage/quillbox-cli.exe" "$cli"
cp "$help" README.md LICENSE "$stage/"
cp -r docs "$stage/"

# Windows' own DLLs only: no MinGW runtime, no C++ runtime, nothing that would have to ship beside.
allowed='^(kernel32|user32|gdi32|comctl32|shell32|shlwapi|advapi32|ole32|oleaut32|comdlg32|uxtheme|imm32|version|msvcrt|ntdll|api-ms-win-[a-z0-9-]+)\.dll$'
for f in "$stage"/*.exe; do
  while read -r dll; do
    lower=$(printf '%s' "$dll" | tr 'A-Z' 'a-z')
    if ! [[ $lower =~ $allowed ]]; then
      echo "package: $(basename "$f") imports $dll, which is not part of Windows" >&2
      exit 1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p')
done

size=$(stat -c %s "$stage/quillbox.exe")
echo "quillbox.exe: $size bytes stripped"
if [ "$size" -ge 1048576 ]; then
  echo "package: quillbox.exe is $size bytes, over the 1 MB limit" >&2
  exit 1
fi

(cd "$out" && zip -qr "quillbox-$version-win64.zip" "quillbox-$version-win64" &&
  sha256sum "quillbox-$version-win64.zip" >"quillbox-$version-win64.zip.sha256")
echo "package: $out/quillbox-$version-win64.zip"
cat "$out/quillbox-$version-win64.zip.sha256"
