#!/usr/bin/env bash
# Installs what the builds and tests need (Debian). As a non-root user it only says what to install.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev googletest
  libbenchmark-dev python3
  mingw-w64 g++-mingw-w64-x86-64-posix
  wine wine64 fonts-wine xvfb xdotool xclip xauth x11-utils imagemagick
  fonts-ipafont-gothic fonts-ipafont-mincho locales zip clang-format
  # The toolchains that compile or run the code of the shipped code profiles (fp-compiler: the
  # Pascal compiler and its run-time library, without the full set of units and the IDE).
  nodejs php-cli default-jdk-headless mono-mcs fp-compiler
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# Wine under a Japanese locale gives code page 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  else
    echo "Missing locale ja_JP.UTF-8. Create it with: sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8" >&2
    exit 1
  fi
fi
