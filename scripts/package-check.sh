#!/bin/bash
# Checks the Debian package on a fresh Debian 12 root (run it through
# ../shared/tools/fresh-debian-check --run 'bash scripts/package-check.sh', as root):
#   scripts/package-check.sh [PACKAGE.deb]   without a package, builds it (scripts/torvane.sh package)
# It then removes every build dependency again, so that `apt-get install ./torvane_*.deb` has to
# resolve the package's dependencies from Debian, and checks: the account, the folder and its
# permissions, no secret in the package or the unit, lintian without errors, systemd-analyze
# verify on the unit, the unit's server command run as torvane (systemd is not PID 1 in a
# chroot, so ExecStart is run by hand), an ordinary member of torvane reaching the server
# (tvman status, a SQL login with CONFIG.ini's settings, a report, the desk's operations through
# torvane-carga, a backup), tvman start going
# to the unit, removal and reinstallation and an upgrade keeping a stay, CONFIG.ini and the
# backups, purge keeping the data. The last line says "package check passed" or why it failed.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
export DEBIAN_FRONTEND=noninteractive

PASTA=/var/lib/torvane
UNIT=/lib/systemd/system/torvane-db.service
MEMBER=atendente
PLATE=PKG1A23

step() { echo; echo "== $*"; }
fail() { echo "package check failed: $*" >&2; exit 1; }
as_member() { runuser -u "$MEMBER" -- env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="/home/$MEMBER" "$@"; }
config_value() { sed -n "s/^$1=//p" "$PASTA/CONFIG.ini" | tr -d '\r' | head -n 1; }
# SQL as the ordinary member, with the server, port and password read from CONFIG.ini by that
# member (an option file of its own, never a command line).
member_sql() {
  as_member bash -c '
    set -e
    options=$(mktemp); trap "rm -f $options" EXIT
    { echo "[client]"; sed -n "s/^\(HOST\|PORT\|PASS\)=/\1=/p" '"$PASTA"'/CONFIG.ini | tr -d "\r" |
        sed "s/^HOST=/host=/; s/^PORT=/port=/; s/^PASS=/password=/; s/^host=localhost$/host=127.0.0.1/"; echo user=root; } >"$options"
    mariadb --defaults-extra-file="$options" -N -B torvane -e "$1"' _ "$1"
}
server_pid() { cat "$PASTA/database/mariadbd.pid" 2>/dev/null || true; }
# The unit's ExecStart, run by hand as torvane with the unit's umask, detached.
start_server_as_unit_would() {
  local command
  command=$(sed -n 's/^ExecStart=//p' "$UNIT")
  [[ -n "$command" ]] || fail "no ExecStart in $UNIT"
  echo "running as torvane: $command"
  setsid runuser -u torvane -- bash -c "umask 0027; exec $command" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 300); do
    if as_member tvman status >/dev/null 2>&1; then
      local pid owner
      pid=$(server_pid); owner=$(ps -o user= -p "$pid" | tr -d ' ')
      [[ "$owner" == torvane ]] || fail "the server runs as '$owner', not torvane"
      echo "server pid $pid runs as $owner"
      return 0
    fi
    sleep 0.2
  done
  tail -n 20 "$PASTA/database/mariadbd.err" || true
  fail "the unit's server command did not bring the server up"
}
stop_server() {
  local pid
  pid=$(server_pid)
  [[ -n "$pid" ]] && kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
  fail "the server did not stop"
}
stay_present() { [[ "$(member_sql "SELECT COUNT(*) FROM movimentos WHERE Placa='$PLATE'")" == 1 ]]; }

# Services of the packages installed for the build stay down in this root.
printf '#!/bin/sh\nexit 101\n' >/usr/sbin/policy-rc.d
chmod 755 /usr/sbin/policy-rc.d

if [[ $# -ge 1 ]]; then
  DEB=$(realpath "$1")
  UPGRADE=""
else
  step "building the package"
  bash scripts/torvane.sh package
  DEB=$(ls "$ROOT"/build-package/torvane_*_amd64.deb | head -n 1)
  # The same programs under a higher version, for the upgrade.
  (cd build-package && cpack -G DEB -D CPACK_PACKAGE_VERSION=1.0.99 -B "$ROOT/build-upgrade" >/dev/null)
  UPGRADE=$(ls "$ROOT"/build-upgrade/torvane_1.0.99_amd64.deb)
  step "removing the build dependencies again"
  source <(sed -n '/^PACKAGES=(/,/^)/p; /^PACKAGING=/p' scripts/torvane.sh)
  apt-get purge -y -q --auto-remove "${PACKAGES[@]}" "${PACKAGING[@]}" >/dev/null
  for gone in libqt6core6 mariadb-server-core libzip4; do
    ! dpkg-query -W -f='${Status}' "$gone" 2>/dev/null | grep -q "install ok installed" || fail "$gone is still installed"
  done
fi
cp "$DEB" /root/
cd /root
DEB=/root/$(basename "$DEB")
echo "package: $DEB"
dpkg-deb -I "$DEB" | sed -n '/Package:/,$p'

step "installing with apt-get install ./$(basename "$DEB")"
apt-get update -q >/dev/null
apt-get install -y -q "./$(basename "$DEB")"

step "the account, the folder and its permissions"
getent passwd torvane
getent group torvane
id -u torvane | awk '$1 >= 1000 { exit 1 }' || fail "torvane is no system account"
stat -c '%A %U:%G %n' "$PASTA" "$PASTA/CONFIG.ini" "$PASTA/database" "$PASTA/logs" "$PASTA/backups"
[[ "$(stat -c '%a %U:%G' "$PASTA/CONFIG.ini")" == "640 root:torvane" ]] || fail "CONFIG.ini is not 0640 root:torvane"
[[ "$(stat -c '%U' "$PASTA/database/data")" == torvane ]] || fail "the data directory is not torvane's"
[[ -n "$(config_value PASS)" ]] || fail "CONFIG.ini has no password"
[[ "$(config_value PORT)" == 6306 ]] || fail "CONFIG.ini has no port 6306"
[[ -L /etc/systemd/system/multi-user.target.wants/torvane-db.service ]] || fail "the unit is not enabled"
[[ -z "$(server_pid)" ]] || ! kill -0 "$(server_pid)" 2>/dev/null || fail "the installation left a server running outside the unit"

# An attendant: an ordinary user, member of the group torvane.
useradd -m -s /bin/bash -G torvane "$MEMBER"
id "$MEMBER"

step "no secret in the package, the unit or a world-readable file"
PASS=$(config_value PASS)
extract=$(mktemp -d)
dpkg-deb -R "$DEB" "$extract"
grep -rlF -- "$PASS" "$extract" /lib/systemd/system /etc/systemd /etc/xdg && fail "the password is in a shipped file"
grep -qE '^(Environment|EnvironmentFile)=' "$UNIT" && fail "the unit has an environment"
while IFS= read -r -d '' file; do
  grep -qF -- "$PASS" "$file" && fail "the password is in the world-readable $file"
done < <(find "$PASTA" /etc /lib/systemd -type f -perm -o=r -print0 2>/dev/null)
as_member cat "$PASTA/CONFIG.ini" >/dev/null || fail "a member of torvane cannot read CONFIG.ini"
rm -rf "$extract"
echo "the password is only in CONFIG.ini (0640 root:torvane) and the server's own data"

step "lintian"
apt-get install -y -q --no-install-recommends lintian >/dev/null
lintian --tag-display-limit 0 "$DEB" | tee /root/lintian.txt || true
grep -q '^E: ' /root/lintian.txt && fail "lintian reports errors"
echo "lintian: $(grep -c '^W: ' /root/lintian.txt) warnings, no errors"

step "systemd-analyze verify"
apt-get install -y -q --no-install-recommends systemd >/dev/null
cat "$UNIT"
systemd-analyze verify "$UNIT" || fail "systemd-analyze verify failed"
echo "the unit verifies"

step "an ordinary member of torvane"
set +e; as_member tvman status; status=$?; set -e
[[ $status == 3 ]] || fail "tvman status as a member before the server runs: $status (3: stopped)"
# tvman drives the unit: without systemd running here, systemctl says so and tvman fails.
set +e; out=$(as_member tvman start 2>&1); status=$?; set -e
echo "$out"
[[ $status == 1 && "$out" == *"systemctl start torvane-db.service"* ]] || fail "tvman start did not go to the unit"

step "the unit's server command, run as torvane"
start_server_as_unit_would
as_member tvman status
member_sql "SELECT CONCAT('connected as ', CURRENT_USER(), ' to ', DATABASE(), ', ', COUNT(*), ' users') FROM usuarios"
member_sql "INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Placa, Entrada) VALUES (9001, 1, '$PLATE', NOW())"
stay_present || fail "the stay was not entered"
echo "a stay of $PLATE entered"
# The suite's own connection, from CONFIG.ini of the program folder the package names.
set +e; as_member torvane-relatorio movimentacao --formato html --saida "/home/$MEMBER/movimento.html"; status=$?; set -e
[[ $status == 0 ]] || fail "torvane-relatorio as a member: $status"
grep -q "$PLATE" "/home/$MEMBER/movimento.html" || fail "the report does not show the stay"
echo "torvane-relatorio, run by the member, lists the stay"
# The desk's own operations (its login's schema upgrade, entries, exits, cash) as the member, on a
# database of their own beside the lot's, with the server and password of CONFIG.ini.
set +e; verdict=$(as_member torvane-carga --desks 2 --cycles 40 --seed 7); status=$?; set -e
echo "$verdict"
[[ $status == 0 ]] || fail "the desk's operations as a member: torvane-carga exited with $status"
member_sql "DROP DATABASE torvane_carga"
as_member tvman backup || fail "tvman backup as a member"
ls -l "$PASTA/backups"
BACKUPS=$(ls "$PASTA/backups" | sort)
CONFIG_SUM=$(sha256sum "$PASTA/CONFIG.ini")

step "removal keeps the data"
apt-get remove -y -q torvane
[[ -z "$(server_pid)" ]] || ! kill -0 "$(server_pid)" 2>/dev/null || fail "the removal left the server running"
[[ -f "$PASTA/CONFIG.ini" && -d "$PASTA/database/data/torvane" ]] || fail "the removal took the data"
[[ "$(readlink /etc/systemd/system/torvane-db.service)" == /dev/null ]] || fail "the removed unit is not masked"
echo "removed: server stopped, unit masked, data in $PASTA kept"

step "reinstallation"
apt-get install -y -q "./$(basename "$DEB")"
[[ "$(sha256sum "$PASTA/CONFIG.ini")" == "$CONFIG_SUM" ]] || fail "the reinstallation changed CONFIG.ini"
[[ -L /etc/systemd/system/multi-user.target.wants/torvane-db.service && ! -e /etc/systemd/system/torvane-db.service ]] ||
  fail "the reinstalled unit is not enabled again"
start_server_as_unit_would
stay_present || fail "the stay is gone after the reinstallation"
echo "the stay of $PLATE is still there"

if [[ -n "$UPGRADE" ]]; then
  step "upgrade to $(basename "$UPGRADE")"
  cp "$UPGRADE" /root/
  apt-get install -y -q "./$(basename "$UPGRADE")"
  dpkg-query -W torvane
  [[ "$(sha256sum "$PASTA/CONFIG.ini")" == "$CONFIG_SUM" ]] || fail "the upgrade changed CONFIG.ini"
  [[ "$(ls "$PASTA/backups" | sort)" == "$BACKUPS" ]] || fail "the upgrade changed the backups"
  stay_present || fail "the stay is gone after the upgrade"
  echo "upgraded: CONFIG.ini, the backups and the stay kept"
fi

step "purge"
apt-get purge -y -q torvane
[[ -f "$PASTA/CONFIG.ini" && -d "$PASTA/database/data/torvane" ]] || fail "the purge took the data"
echo "purged: the data stay in $PASTA"
stop_server

echo
echo "package check passed: $(basename "$DEB")"
