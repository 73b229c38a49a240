#!/usr/bin/env bash
# Installs every Debian package the project needs. Skips apt when all are present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qtbase5-dev qtbase5-private-dev qttools5-dev qttools5-dev-tools
  libqt5serialport5-dev libqt5svg5-dev libqt5charts5-dev qtmultimedia5-dev libqt5multimedia5-plugins
  libqscintilla2-qt5-dev libhidapi-dev zlib1g-dev libfontconfig-dev
  pybind11-dev python3-dev
  fonts-noto-cjk fonts-dejavu-core xvfb xauth libxml2-utils
  gcc-arm-none-eabi libnewlib-arm-none-eabi qemu-system-arm gdb-multiarch
  socat openssl lrzsz imagemagick e2fsprogs mount xdotool xclip openbox
  clang libclang-rt-14-dev lld
  dbus-daemon python3-dbusmock
  qttranslations5-l10n
)

# One query for all of them: a start of the IDE on a complete machine costs no more.
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null | awk '/install ok installed/ { print $1 }')" || true
missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! grep -qx "$pkg" <<<"$installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
