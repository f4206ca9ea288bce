#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# only when one of them is missing, so that a ready machine pays nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev
  libcli11-dev libutfcpp-dev
  fonts-dejavu-core fonts-liberation2
  clang libclang-rt-14-dev
  xvfb xauth
  desktop-file-utils appstream
  fortunes fortunes-ru libutfcpp-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
