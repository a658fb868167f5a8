# Shared by scripts/play and scripts/test: the project root and the dependency check.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 4)"
"$ROOT/scripts/install-deps"
