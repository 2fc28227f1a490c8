#!/usr/bin/env bash
# Debian's own checks over the package: lintian (no error and no warning; notes and overrides
# shown), the desktop entry with desktop-file-validate, the AppStream metainfo with appstreamcli.
#
#   check-package.sh PACKAGE.deb
#
# Exit 77 (skipped) when one of the tools is missing.
set -euo pipefail

deb=${1:?usage: check-package.sh PACKAGE.deb}
for tool in dpkg-deb lintian desktop-file-validate appstreamcli; do
    command -v "$tool" > /dev/null ||
        { echo "skipped: $tool is not installed (bash scripts/install-deps.sh installs it)" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

status=0
fault() { echo "FAULT: $*"; status=1; }

echo "== lintian $(lintian --version | sed 's/^Lintian v//')"
lintian --fail-on error,warning --display-info "$deb" > "$work/lintian.txt" 2>&1 ||
    fault "expected lintian to find no error and no warning"
grep -v '^running with root privileges' "$work/lintian.txt" || true
# Shown only: lintian counts a shown override as a failure.
echo "-- tags the package overrides, with its reasons:"
lintian --show-overrides "$deb" 2>&1 | grep -E '^(O|N):' || true

desktop=("$work"/root/usr/share/applications/*.desktop)
metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
[ -f "${desktop[0]}" ] || fault "expected a desktop entry in usr/share/applications, saw none"
[ -f "${metainfo[0]}" ] || fault "expected AppStream metainfo in usr/share/metainfo, saw none"
for file in "${desktop[@]}"; do
    echo "== desktop-file-validate ${file#"$work/root"}"
    desktop-file-validate "$file" || fault "expected ${file#"$work/root"} to be a valid desktop entry"
done
for file in "${metainfo[@]}"; do
    echo "== appstreamcli validate ${file#"$work/root"}"
    appstreamcli validate --no-net "$file" || fault "expected ${file#"$work/root"} to validate"
done

echo "check-package: $([ $status = 0 ] && echo passed || echo FAILED)"
exit $status
