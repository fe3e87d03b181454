#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into dist/: a release build with Debian's hardening flags, packed by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
folder=build-package
# Given on every run: CMake reads the environment's flags only when it first configures a folder.
# Installing needs only the program and its documents, not the tests.
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPINWERK_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$folder" --parallel "$(nproc)" --target pinwerk pinwerk_documents
rm -rf "$folder/cpack"
cpack --config "$folder/CPackConfig.cmake" -B "$folder/cpack"
mkdir -p dist
cp "$folder"/cpack/*.deb dist/
ls dist/*.deb
