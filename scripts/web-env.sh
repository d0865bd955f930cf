# Sourced: the environment that Debian's emscripten needs to build. emcc runs node with modules
# from Debian's folder (acorn); a node that is not Debian's own does not look there.
web_env_node_path() {
  if node -e "require('acorn')" >/dev/null 2>&1; then
    return
  fi
  local dir
  for dir in /usr/share/nodejs /usr/lib/nodejs; do
    if [ -d "$dir/acorn" ]; then
      export NODE_PATH="$dir${NODE_PATH:+:$NODE_PATH}"
      return
    fi
  done
  echo "web-env.sh: node finds no acorn module; emscripten will fail" >&2
}
web_env_node_path
