#!/usr/bin/env bash
# Signs the stand-in installer with a test certificate and makes the test Wine
# prefix (and only it) trust that certificate, so the tests can see a signed
# installer accepted. Run after the build, before the tests; quick when done.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${DEVMGR_BUILD:-$root/build}}
prefix=${DEVMGR_WINEPREFIX:-$build/wineprefix}
keys=$build/test-signing
stub=$build/sim-bin/InstallerStub.exe
signed=$build/sim-bin/InstallerStubSigned.exe

mkdir -p "$keys"
if [ ! -f "$keys/cert.der" ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Device Manager Test Signing" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$keys/key.pem" -out "$keys/cert.pem" 2>/dev/null
  openssl x509 -in "$keys/cert.pem" -outform DER -out "$keys/cert.der"
fi
if [ ! -f "$signed" ] || [ "$stub" -nt "$signed" ]; then
  rm -f "$signed"
  osslsigncode sign -certs "$keys/cert.pem" -key "$keys/key.pem" -h sha256 -in "$stub" -out "$signed" >/dev/null
fi

# A trusted root is a registry value: the certificate as a serialized
# property (id 32) under its SHA-1 thumbprint.
thumbprint=$(openssl x509 -in "$keys/cert.pem" -noout -fingerprint -sha1 | sed 's/.*=//; s/://g')
python3 - "$keys/cert.der" "$thumbprint" > "$keys/trust.reg" <<'PY'
import struct, sys
der = open(sys.argv[1], 'rb').read()
blob = struct.pack('<III', 32, 1, len(der)) + der
print('REGEDIT4\n')
print('[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\%s]' % sys.argv[2])
print('"Blob"=hex:' + ','.join('%02x' % b for b in blob) + '\n')
PY
DEVMGR_WINEPREFIX=$prefix "$root/tools/wine-run.sh" regedit /S "Z:$(printf '%s' "$keys/trust.reg" | tr / '\\')" >/dev/null 2>&1
