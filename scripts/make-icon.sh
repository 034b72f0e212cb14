#!/usr/bin/env bash
# Draws the application icon (ui/res/quillbox.ico) with ImageMagick: a clipboard with a sheet of
# text lines and a quill. Run it again only to change the picture; the .ico is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 256x256 xc:none \
  -fill '#2f6db5' -draw 'roundrectangle 36,24 220,244 22,22' \
  -fill white -draw 'rectangle 56,58 200,226' \
  -fill '#8795a3' -draw 'roundrectangle 92,10 164,52 12,12' \
  -fill '#b0b8c0' -draw 'rectangle 72,84 184,94' -draw 'rectangle 72,112 184,122' \
  -draw 'rectangle 72,140 150,150' -draw 'rectangle 72,168 134,178' \
  -fill '#e8862a' -draw 'polygon 236,70 246,82 148,206 130,214 136,196' \
  -fill '#7a3e0c' -draw 'polygon 130,214 136,196 148,206' \
  "$work/icon.png"
for size in 16 20 24 32 40 48 64; do
  convert "$work/icon.png" -resize ${size}x${size} "$work/icon-$size.png"
done
convert "$work"/icon-{16,20,24,32,40,48,64}.png "$work/icon.png" ui/res/quillbox.ico
