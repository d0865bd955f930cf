#!/bin/sh
# Runs the test command given, or reports it skipped (exit status 77, the SKIP_RETURN_CODE of every
# display test) when there is no X display to run it on. Listing a program's tests needs none.
case " $* " in
  *" --gtest_list_tests "*) exec "$@" ;;
esac
if [ -z "${DISPLAY:-}" ]; then
  echo "skipped: this test needs an X display and DISPLAY is not set"
  exit 77
fi
exec "$@"
